// tests/engine/system/ScreenTest.cpp
#include "engine/system/Screen.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using engine::Screen;
using engine::ScreenOrientation;

TEST(Screen, OrientationListenersHearRealChanges) {
    std::vector<ScreenOrientation> heard;
    // The listener writes to a local vector, so it is removed below before that vector goes away.
    const int id =
        Screen::onOrientationChanged([&heard](ScreenOrientation o) { heard.push_back(o); });
    const ScreenOrientation before = Screen::orientation();
    Screen::setOrientation(before);  // no change
    // Counts as a change only if the test did not start in PORTRAIT. Going back to the earlier
    // orientation is the second change heard and also restores the shared state.
    Screen::setOrientation(ScreenOrientation::PORTRAIT);
    Screen::setOrientation(before);
    Screen::removeOnOrientationChanged(id);
    EXPECT_EQ(heard, (std::vector<ScreenOrientation>{ScreenOrientation::PORTRAIT, before}));
}

struct SizeCase {
    const char* why;
    int width, height;
    // False means that the old size stays and one warning is logged.
    bool applied;
};

TEST(Screen, ASizeWithoutAreaIsIgnoredWithAWarning) {
    const SizeCase cases[] = {
        {"a resized window", 1920, 1080, true},
        {"minimised: no width", 0, 1080, false},
        {"minimised: no height", 800, 0, false},
        {"nonsense from the window system", -5, -5, false},
        {"a tiny window is still a window", 1, 1, true},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Gives each row a known size to fall back on, so an ignored request shows as 640 by 480.
        // It comes before the capture, which then sees only the call under test.
        Screen::setSize(640, 480);
        engine::LogCapture log;
        Screen::setSize(c.width, c.height);
        EXPECT_EQ(Screen::width(), c.applied ? c.width : 640);
        EXPECT_EQ(Screen::height(), c.applied ? c.height : 480);
        EXPECT_EQ(log.countContaining("Screen: ignored the size"), c.applied ? 0 : 1);
    }
    // The size is shared by the whole process, so the default is put back for later tests.
    Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
