// tests/game/fx/SelfDecativatorTest.cpp
// A short-lived message shown, hidden early and shown again.
#include "game/fx/SelfDecativator.h"

#include <gtest/gtest.h>

#include "tests/support/TestScene.h"

namespace {

// Takes a one-second message through an interrupted showing and a full one, proving that hiding
// drops the pending deactivation and that showing starts the count afresh.
TEST(SelfDecativator, HiddenEarlyAndShownAgainItStaysItsWholeTime) {
    test::TestScene scene(0.05);
    auto& message = scene.add<game::SelfDecativator>("Message");
    message.deactiveTime = 1.0f;
    scene.advance(0.6);
    message.owner().setActive(false);
    message.owner().setActive(true);
    // 1.5 s after the first showing, but only 0.9 s into the second.
    scene.advance(0.9);
    EXPECT_TRUE(message.owner().activeSelf()) << "the first showing's call is gone";
    scene.advance(0.2);
    EXPECT_FALSE(message.owner().activeSelf());
}

}  // namespace
