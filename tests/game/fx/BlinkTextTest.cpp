// tests/game/fx/BlinkTextTest.cpp
// A blinking label whose component is switched off and on.
#include "game/fx/BlinkText.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/support/TestScene.h"

namespace {

TEST(BlinkText, EnabledAgainItRunsOneLoop) {
    test::TestScene scene(0.05);
    auto& label = scene.add<engine::Text>("Hint");
    auto& blink = label.owner().addComponent<game::BlinkText>(
        [&label](game::BlinkText& b) { b.flashingText = &label; });
    scene.advance(0.1);
    blink.setEnabled(false);
    blink.setEnabled(true);
    EXPECT_EQ(scene.world().routines().runningCount(), 1);
}

}  // namespace
