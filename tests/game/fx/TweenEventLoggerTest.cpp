// tests/game/fx/TweenEventLoggerTest.cpp
// A tween's start and end in the log.
#include "game/fx/TweenEventLogger.h"

#include <gtest/gtest.h>

#include "platform/tween/Tween.h"
#include "tests/support/TestScene.h"

namespace {

// Puts the logger and a half-second tween on one object, passes the tween's start and end on to
// the logger through callbacks, and counts the log lines during the tween and after it.
TEST(TweenEventLogger, LogsTheStartAndTheEndOfATween) {
    test::TestScene scene(0.05);
    engine::SceneObject& sign = scene.addObject("Sign");
    auto& logger = sign.addComponent<game::TweenEventLogger>();
    sign.addComponent<platform::Tween>([&logger](platform::Tween& t) {
        t.config.duration = 0.5f;
        t.config.playOnEnable = true;
        t.onStart.push_back([&logger](platform::TweenDirection) { logger.OnStartEvent(); });
        t.onComplete.push_back([&logger](platform::TweenDirection) { logger.OnCompleteEvent(); });
    });
    scene.advance(0.1);
    EXPECT_EQ(scene.log().count("Tween Started!"), 1);
    EXPECT_EQ(scene.log().count("Tween Completed!"), 0);
    // 0.7 s in all, past the 0.5 s duration; a count of one also rules out a repeated end.
    scene.advance(0.6);
    EXPECT_EQ(scene.log().count("Tween Completed!"), 1);
}

}  // namespace
