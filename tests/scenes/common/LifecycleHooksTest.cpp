// tests/scenes/common/LifecycleHooksTest.cpp
#include "scenes/common/LifecycleHooks.h"

#include <gtest/gtest.h>

#include "tests/support/TestScene.h"

namespace {

// The callback is assigned after the component has been added, which works only because start
// waits for the first frame.
TEST(LifecycleHooks, StartRunsOnceBeforeTheFirstFrame) {
    test::TestScene scene;
    int starts = 0;
    scene.add<scenes::LifecycleHooks>("Hooks").runAtStart = [&] { ++starts; };
    EXPECT_EQ(starts, 0);  // not while the builder is still adding objects
    scene.runFrames(3);
    EXPECT_EQ(starts, 1);
}

// No frame runs between a switch and its check, so the callback must fire inside setActive,
// including when the switch is on the parent.
TEST(LifecycleHooks, DisableRunsEachTimeTheObjectOrAParentIsSwitchedOff) {
    test::TestScene scene;
    engine::SceneObject& popup = scene.addObject("Popup");
    engine::SceneObject& body = scene.addObject("Body", &popup);
    int closings = 0;
    body.addComponent<scenes::LifecycleHooks>().runOnDisable = [&] { ++closings; };
    scene.runFrames(1);
    popup.setActive(false);
    EXPECT_EQ(closings, 1);
    // Makes the child active again. Without it, switching the child off would change nothing, as
    // its parent would still be off.
    popup.setActive(true);
    body.setActive(false);
    EXPECT_EQ(closings, 2);
}

struct AfterCase {
    const char* why;
    float timeScale;
    double realSeconds;
    bool ran;
};

// The paused row runs 10 real seconds at a scale of 0.001, which is only 0.01 scaled seconds
// against a delay of 2.
const AfterCase kAfterCases[] = {
    {"before its time", 1.0f, 1.9, false},
    {"once its time has passed", 1.0f, 2.1, true},
    {"paused: scaled time crawls", 0.001f, 10.0, false},
};

TEST(LifecycleHooks, AfterRunsOnceItsScaledSecondsHavePassed) {
    for (const AfterCase& c : kAfterCases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene;
        int runs = 0;
        auto& hooks = scene.add<scenes::LifecycleHooks>("Mission");
        hooks.afterSeconds = 2.0f;
        hooks.runAfter = [&] { ++runs; };
        scene.setTimeScale(c.timeScale);
        scene.advance(c.realSeconds);
        EXPECT_EQ(runs, c.ran ? 1 : 0);
        scene.setTimeScale(1.0f);
        // Rows that have fired run on for 5 s, more than twice the delay, so a repeating timer
        // would be caught.
        scene.advance(c.ran ? 5.0 : 0.0);
        EXPECT_LE(runs, 1);  // never again
    }
}

}  // namespace
