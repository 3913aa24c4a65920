// tests/game/fx/ShowHideBehavioursTest.cpp
// What the behaviours that answer to showing and hiding do the second time round: the pop starts
// from the built size, the animation is back on, a message hidden early is not cut short later,
// a blink restarted by its component runs once, and the relays and the tween logger.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/fx/BlinkText.h"
#include "game/fx/EnableDisableEvent.h"
#include "game/fx/ScaleSample.h"
#include "game/fx/SelfDecativator.h"
#include "game/fx/TweenEventLogger.h"
#include "game/fx/animoff.h"
#include "platform/tween/Tween.h"
#include "tests/support/TestScene.h"

namespace {

// Hides and shows an object with no frame between, so a test can see what the handlers alone leave
// behind. The tests build their own scene, run it in small steps and compare the second showing
// with the first. Where a delay is involved, they look just before and just after the moment it
// should run out, counted from the latest showing. The last test instead counts the log lines of a
// single tween.
void showAgain(engine::SceneObject& object) {
    object.setActive(false);
    object.setActive(true);
}

TEST(ScaleSample, EveryShowingPopsFromTheBuiltSize) {
    test::TestScene scene(0.02);
    engine::SceneObject& button = scene.addObject("Button");
    // Three different factors tell the axes apart and would expose a pop that starts from a scale
    // of one.
    button.transform().setLocalScale({2.0f, 1.0f, 3.0f});
    button.addComponent<game::ScaleSample>();
    // Repeating exposes growth carried over: a second pop starting from 2.1 instead of 2.0 would
    // reach 2.205.
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        scene.advance(0.2);
        const glm::vec3 scale = button.transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, 2.0f * 1.05f);
        EXPECT_FLOAT_EQ(scale.y, 1.05f);
        EXPECT_FLOAT_EQ(scale.z, 3.0f) << "depth is left alone";
        showAgain(button);
        EXPECT_FLOAT_EQ(button.transform().localScale().x, 2.0f);
    }
}

TEST(animoff, HiddenBeforeOrAfterItsTwoSecondsTheAnimationIsOnForTheNextShowing) {
    // 1 s hides it while the switch-off is still pending, 3 s after it has already happened.
    for (const double shownFor : {1.0, 3.0}) {
        SCOPED_TRACE(shownFor);
        test::TestScene scene(0.05);
        auto& animation = scene.add<engine::Animation>("Hand");
        animation.owner().addComponent<game::animoff>();
        scene.advance(shownFor);
        animation.owner().setActive(false);
        EXPECT_TRUE(animation.enabled());
        // Long enough for a switch-off left over from the 1 s showing to fall due while the object
        // is hidden.
        scene.advance(2.0);
        animation.owner().setActive(true);
        scene.advance(1.9);
        EXPECT_TRUE(animation.enabled()) << "a full 2 s of play on the new showing";
        scene.advance(0.2);
        EXPECT_FALSE(animation.enabled());
    }
}

TEST(SelfDecativator, HiddenEarlyAndShownAgainItStaysItsWholeTime) {
    test::TestScene scene(0.05);
    auto& message = scene.add<game::SelfDecativator>("Message");
    message.deactiveTime = 1.0f;
    scene.advance(0.6);
    message.owner().setActive(false);
    message.owner().setActive(true);
    // A call left from the first showing would have fallen due 0.4 s into this second one.
    scene.advance(0.9);
    EXPECT_TRUE(message.owner().activeSelf()) << "the first showing's call is gone";
    scene.advance(0.2);
    EXPECT_FALSE(message.owner().activeSelf());
}

TEST(BlinkText, EnabledAgainItRunsOneLoop) {
    test::TestScene scene(0.05);
    auto& label = scene.add<engine::Text>("Hint");
    auto& blink = label.owner().addComponent<game::BlinkText>(
        [&label](game::BlinkText& b) { b.flashingText = &label; });
    scene.advance(0.1);
    blink.setEnabled(false);
    blink.setEnabled(true);
    // The count covers the whole world, so a loop that outlived the disabling would make it two.
    EXPECT_EQ(scene.world().routines().runningCount(), 1);
}

TEST(EnableDisableEvent, TellsItsListenersOfEachShowingAndHiding) {
    test::TestScene scene;
    engine::SceneObject& panel = scene.addObject("Panel");
    // Hidden before the component is added, so the listeners are in place before the first showing
    // is counted.
    panel.setActive(false);
    int shown = 0, hidden = 0;
    panel.addComponent<game::EnableDisableEvent>([&](game::EnableDisableEvent& e) {
        e.OnEnableEvent.add([&shown] { ++shown; });
        e.OnDisableEvent.add([&hidden] { ++hidden; });
    });
    panel.setActive(true);
    // Adds one hiding and one showing to the showing above: two shown, one hidden.
    showAgain(panel);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 1);
}

TEST(TweenEventLogger, LogsTheStartAndTheEndOfATween) {
    test::TestScene scene(0.05);
    engine::SceneObject& sign = scene.addObject("Sign");
    // Added before the tween, whose callbacks hold a reference to it.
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
    scene.advance(0.6);
    EXPECT_EQ(scene.log().count("Tween Completed!"), 1);
}

}  // namespace
