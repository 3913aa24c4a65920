// tests/game/fx/animoffTest.cpp
// The animation that plays 2 s after each showing.
#include "game/fx/animoff.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "tests/support/TestScene.h"

namespace {

// Hides the object once before and once after the switch-off, then checks that the animation is on
// again and gets two full seconds from the new showing.
TEST(animoff, HiddenBeforeOrAfterItsTwoSecondsTheAnimationIsOnForTheNextShowing) {
    for (const double shownFor : {1.0, 3.0}) {
        SCOPED_TRACE(shownFor);
        test::TestScene scene(0.05);
        auto& animation = scene.add<engine::Animation>("Hand");
        animation.owner().addComponent<game::animoff>();
        scene.advance(shownFor);
        animation.owner().setActive(false);
        EXPECT_TRUE(animation.enabled());
        scene.advance(2.0);
        animation.owner().setActive(true);
        // Looks at 1.9 s and then at 2.1 s, either side of the switch-off.
        scene.advance(1.9);
        EXPECT_TRUE(animation.enabled()) << "a full 2 s of play on the new showing";
        scene.advance(0.2);
        EXPECT_FALSE(animation.enabled());
    }
}

}  // namespace
