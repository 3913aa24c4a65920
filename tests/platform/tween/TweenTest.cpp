// tests/platform/tween/TweenTest.cpp
// A tween moving its object: exact ends both ways, playing back from part-way, loop styles and
// counts, delays, the game's pause, completion listeners, disabled and destroyed objects.
#include "platform/tween/Tween.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/TestScene.h"

namespace {

using platform::Tween;
using platform::TweenConfig;
using platform::TweenDirection;
using platform::TweenKind;
using platform::TweenLoop;

constexpr double kFrame = 0.05;  // s per test frame

/// The default test tween: 1 s, linear, straight up from the origin to 2 m.
TweenConfig lift(TweenLoop loop = TweenLoop::ONCE, int loops = 1) {
    TweenConfig c;
    c.to = {0.0f, 2.0f, 0.0f};
    c.loop = loop;
    c.loops = loops;
    return c;
}

// The config is written inside the callback given to addComponent. The play-on-enable test makes
// no play call of its own, so it depends on the flag arriving this way. The object is always named
// "Lift", which the destruction test uses to look for leftovers.
Tween& addTween(test::TestScene& scene, const TweenConfig& config,
                engine::SceneObject* parent = nullptr) {
    return scene.addObject("Lift", parent).addComponent<Tween>([&](Tween& t) {
        t.config = config;
    });
}

/// What the listeners heard, in order.
struct Heard {
    std::vector<TweenDirection> started, completed;
    explicit Heard(Tween& t) {
        t.onStart.push_back([this](TweenDirection d) { started.push_back(d); });
        t.onComplete.push_back([this](TweenDirection d) { completed.push_back(d); });
    }
};

// Local height, so it equals the tween's own value only for local position tweens like those from
// lift.
float height(const Tween& t) {
    return t.transform().localPosition().y;
}

struct EndCase {
    const char* why;
    TweenKind kind;
    platform::Ease ease;
};

TEST(Tween, FinishedPlaysStandExactlyOnTheirEndValueForwardAndBackward) {
    const EndCase cases[] = {
        {"position, a curve past its end", TweenKind::POSITION, platform::Ease::ELASTIC_OUT},
        {"rotation, eased both ends", TweenKind::ROTATION, platform::Ease::QUAD_IN_OUT},
        {"scale, bouncing", TweenKind::SCALE, platform::Ease::BOUNCE_OUT},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh scene for each case, so no earlier tween is still running in it.
        test::TestScene scene(kFrame);
        TweenConfig config;
        config.kind = c.kind;
        config.ease = c.ease;
        config.from = {0.1f, 0.3f, -0.7f};  // values that blend with rounding on the way
        config.to = {1.3f, 2.9f, 0.2f};
        config.duration = 0.7f;
        Tween& tween = addTween(scene, config);
        // Flattens whichever property the case animates into floats, so one comparison serves all
        // three kinds. Vector equality is exact, and for a rotation it also demands the same
        // quaternion sign, although q and -q turn an object alike.
        const auto pose = [&tween, &c] {
            const engine::Transform& t = tween.transform();
            return c.kind == TweenKind::POSITION
                       ? std::vector<float>{t.localPosition().x, t.localPosition().y,
                                            t.localPosition().z}
                   : c.kind == TweenKind::SCALE
                       ? std::vector<float>{t.localScale().x, t.localScale().y, t.localScale().z}
                       : std::vector<float>{t.localRotation().w, t.localRotation().x,
                                            t.localRotation().y, t.localRotation().z};
        };
        // A second object whose rotation is set directly. Both sides of the comparison then go
        // through the transform's own conversion from angles, and exact equality is a fair demand.
        engine::Transform& set = scene.addObject("Set by hand").transform();
        const auto expected = [&c, &set](const glm::vec3& v) {
            if (c.kind != TweenKind::ROTATION) {
                return std::vector<float>{v.x, v.y, v.z};
            }
            set.setLocalEulerAngles(v);  // the angles themselves, as a scene would set them
            const glm::quat q = set.localRotation();
            return std::vector<float>{q.w, q.x, q.y, q.z};
        };
        std::vector<std::vector<float>> atCompletion;
        // The pose is copied during the callback, which proves that the end value is written
        // before listeners are called and not just by the end of the frame.
        tween.onComplete.push_back([&](TweenDirection) { atCompletion.push_back(pose()); });

        tween.playForward();
        // 0.7 s is 14 frames and 0.8 s is 16, so the play ends with two frames to spare and must
        // then hold still.
        scene.advance(0.8);
        EXPECT_EQ(pose(), expected(config.to));
        tween.playBackward();
        scene.advance(0.8);
        EXPECT_EQ(pose(), expected(config.from));
        // Stops the test here if a completion is missing, since the next lines index both entries.
        ASSERT_EQ(atCompletion.size(), 2u);
        EXPECT_EQ(atCompletion[0], expected(config.to)) << "listeners see the end value";
        EXPECT_EQ(atCompletion[1], expected(config.from));
    }
}

TEST(Tween, WorldPositionsEndOnTheWorldValueUnderAMovedParent) {
    test::TestScene scene(kFrame);
    engine::SceneObject& parent = scene.addObject("Platform");
    // The parent is both shifted and turned, so world and local values differ. Written as a local
    // position, the target's height of 2 would end up at 3, on top of the parent's 1 m.
    parent.transform().setLocalPosition({10.0f, 1.0f, 0.0f});
    parent.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    TweenConfig config = lift();
    config.space = platform::TweenSpace::WORLD;
    config.to = {3.0f, 2.0f, -4.0f};
    Tween& tween = addTween(scene, config, &parent);
    tween.playForward();
    scene.advance(1.1);
    const glm::vec3 p = tween.transform().position();
    // A tolerance is needed here because the world value passes through the parent's turn and
    // back, which rounds.
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, -4.0f, 1e-5f);
}

TEST(Tween, RotationBlendsAngleByAngleSoAFullTurnSpins) {
    test::TestScene scene(kFrame);
    TweenConfig config;
    config.kind = TweenKind::ROTATION;
    // 0 and 360 degrees are the same orientation, so a blend between the two quaternions would not
    // move at all. Blending the angle gives 180 degrees after 1 s of the 2 s.
    config.to = {0.0f, 360.0f, 0.0f};
    config.duration = 2.0f;
    Tween& tween = addTween(scene, config);
    tween.playForward();
    scene.advance(1.0);
    const float facing =
        glm::dot(tween.transform().localRotation(), engine::quatFromEuler({0.0f, 180.0f, 0.0f}));
    // The absolute value is taken because a quaternion and its negative are the same rotation, so
    // a dot product of -1 is as good a match as 1.
    EXPECT_NEAR(std::abs(facing), 1.0f, 1e-5f) << "half way round: facing backwards";
}

TEST(Tween, PlayingBackFromTheMiddleTakesTheTimeSpentGettingThere) {
    test::TestScene scene(kFrame);
    TweenConfig config = lift();
    // 4 m in 2 s is 2 m/s: 1 s up reaches 2 m, and 0.9 s back down leaves 0.2 m.
    config.duration = 2.0f;
    config.to = {0.0f, 4.0f, 0.0f};
    Tween& tween = addTween(scene, config);
    Heard heard(tween);
    tween.playForward();
    scene.advance(1.0);
    EXPECT_NEAR(height(tween), 2.0f, 1e-4f);
    EXPECT_NEAR(tween.progress(), 0.5f, 1e-4f);

    tween.playBackward();
    scene.advance(0.9);
    EXPECT_TRUE(tween.isPlaying());
    EXPECT_NEAR(height(tween), 0.2f, 1e-4f);
    // 1.05 s on the way back in all, just past the 1 s that was spent going up.
    scene.advance(0.15);
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_EQ(height(tween), 0.0f);
    EXPECT_EQ(tween.progress(), 0.0f);
    EXPECT_EQ(heard.completed, std::vector<TweenDirection>{TweenDirection::BACKWARD})
        << "the forward play was cut short, so it never finished";
}

TEST(Tween, LoopStylesRepeatTheirLegsAndFinishOnTheLastOne) {
    struct Case {
        const char* why;
        TweenLoop loop;
        // Counts single legs, not round trips: a ping-pong of 2 goes up once and down once and
        // ends at 0 after 2 s. A negative count never ends.
        int loops;
        double sampleAt;  // s after the play began
        float heightThen;
        double endsAt;  // s; 0: never
        float finalHeight;
    };
    // Each leg takes 1 s over 2 m, so a quarter of a leg is 0.5 m. At 1.25 s a loop is 0.25 s into
    // its second climb, at 0.5 m, while a ping-pong is 0.25 s into its descent, at 1.5 m. At 5.25
    // s five legs are done and the sixth runs, which for a ping-pong is again a descent.
    const Case cases[] = {
        {"once", TweenLoop::ONCE, 1, 0.5, 1.0f, 1.0, 2.0f},
        {"loop: each leg starts again at the bottom", TweenLoop::LOOP, 3, 1.25, 0.5f, 3.0, 2.0f},
        {"ping-pong, there and back", TweenLoop::PING_PONG, 2, 1.25, 1.5f, 2.0, 0.0f},
        {"ping-pong, an odd count ends at the top", TweenLoop::PING_PONG, 3, 2.25, 0.5f, 3.0, 2.0f},
        {"endless loop", TweenLoop::LOOP, -1, 5.25, 0.5f, 0.0, 0.0f},
        {"endless ping-pong", TweenLoop::PING_PONG, -1, 5.25, 1.5f, 0.0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene(kFrame);
        Tween& tween = addTween(scene, lift(c.loop, c.loops));
        Heard heard(tween);
        tween.playForward();
        scene.advance(c.sampleAt);
        EXPECT_NEAR(height(tween), c.heightThen, 1e-4f);
        // Endless cases have no end to check, so their finalHeight is not read. Another 30 s must
        // bring neither a stop nor a completion.
        if (c.endsAt == 0.0) {
            scene.advance(30.0);
            EXPECT_TRUE(tween.isPlaying());
            EXPECT_TRUE(heard.completed.empty());
            continue;
        }
        // Brings the clock to 0.1 s before the end, whatever the sample time was. The next step
        // then goes 0.05 s past it.
        scene.advance(c.endsAt - c.sampleAt - 0.1);
        EXPECT_TRUE(tween.isPlaying()) << "not finished 0.1 s early";
        scene.advance(0.15);
        EXPECT_FALSE(tween.isPlaying());
        EXPECT_EQ(height(tween), c.finalHeight);
        // One completion for the whole play, not one per leg.
        EXPECT_EQ(heard.completed.size(), 1u);
    }
}

TEST(Tween, APingPongLegBackRetracesTheLegOut) {
    test::TestScene scene(kFrame);
    TweenConfig config = lift(TweenLoop::PING_PONG, 2);
    config.ease = platform::Ease::QUAD_IN;  // slow out of the bottom, fast into the top
    Tween& tween = addTween(scene, config);
    tween.playForward();
    // Three quarters of the way up, QUAD_IN gives 0.75 squared, 0.5625, of 2 m: 1.125 m. At 1.25 s
    // the leg back has a quarter behind it and must stand at the same height. An ease begun afresh
    // on the way down would have covered just a sixteenth and stand at 1.875 m.
    scene.advance(0.75);
    const float goingUp = height(tween);
    scene.advance(0.5);  // as far past the top as that was before it
    EXPECT_NEAR(goingUp, 1.125f, 1e-4f);
    EXPECT_NEAR(height(tween), goingUp, 1e-4f) << "fast out of the top, slow into the bottom";
}

TEST(Tween, EndlessPlaysFinishBackwardWithinOneCycle) {
    test::TestScene scene(kFrame);
    Tween& tween = addTween(scene, lift(TweenLoop::PING_PONG, -1));
    Heard heard(tween);
    tween.playForward();
    scene.advance(600.5);  // ten minutes, half way up its 301st leg
    // 600 legs are an even number, so the tween is climbing again, and half a leg is 1 m. The
    // tolerance is wider than elsewhere because some 12000 frame times have been added up.
    EXPECT_NEAR(height(tween), 1.0f, 1e-3f);
    tween.playBackward();
    // Half a leg back down needs 0.5 s, and one more frame covers rounding.
    scene.advance(0.55);
    EXPECT_FALSE(tween.isPlaying()) << "back down the way it came, not 600 s of legs";
    EXPECT_EQ(height(tween), 0.0f);
    EXPECT_EQ(heard.completed, std::vector<TweenDirection>{TweenDirection::BACKWARD});
}

TEST(Tween, DelayHoldsEveryPlayBeforeItMoves) {
    test::TestScene scene(kFrame);
    TweenConfig config = lift();
    config.delay = 0.5f;
    Tween& tween = addTween(scene, config);
    // Somewhere off the tween's path, so that writing the start value during the delay would show.
    tween.transform().setLocalPosition({5.0f, 5.0f, 5.0f});
    Heard heard(tween);
    tween.playForward();
    scene.advance(0.4);
    EXPECT_TRUE(tween.isPlaying());
    EXPECT_EQ(tween.transform().localPosition(), glm::vec3(5.0f)) << "untouched while waiting";
    // The start listener belongs to the first movement and not to the call that asked for the
    // play.
    EXPECT_TRUE(heard.started.empty());
    scene.advance(0.6);  // 0.5 s of moving
    EXPECT_NEAR(height(tween), 1.0f, 1e-4f);
    EXPECT_EQ(heard.started, std::vector<TweenDirection>{TweenDirection::FORWARD});
    // 1.55 s since the call: 0.5 s of delay, 1 s of moving and one frame over.
    scene.advance(0.55);
    EXPECT_EQ(height(tween), 2.0f);

    tween.playBackward();
    // Still 0.05 s short of the delay's end. The next 1.1 s cover the rest of it and the whole 1 s
    // descent.
    scene.advance(0.45);
    EXPECT_EQ(height(tween), 2.0f) << "the way back waits too";
    scene.advance(1.1);
    EXPECT_EQ(height(tween), 0.0f);
    EXPECT_EQ(heard.completed,
              (std::vector<TweenDirection>{TweenDirection::FORWARD, TweenDirection::BACKWARD}));
}

TEST(Tween, UnscaledTweensIgnoreThePauseWhileScaledOnesNearlyStop) {
    test::TestScene scene(kFrame);
    scene.setTimeScale(0.001f);  // the game's pause
    TweenConfig real = lift();
    real.unscaled = true;
    Tween& menu = addTween(scene, real);
    Tween& level = addTween(scene, lift());
    menu.playForward();
    level.playForward();
    // Enough for the unscaled tween's 1 s. The scaled one gets a thousandth of it, a progress of
    // about 0.001, which lies between the two bounds below.
    scene.advance(1.05);
    EXPECT_FALSE(menu.isPlaying());
    EXPECT_EQ(height(menu), 2.0f);
    EXPECT_TRUE(level.isPlaying());
    EXPECT_LT(level.progress(), 0.01f);
    EXPECT_GT(level.progress(), 0.0f) << "crawling, not frozen";
}

TEST(Tween, CompletionIsHeardOncePerFinishedPlay) {
    test::TestScene scene(kFrame);
    Tween& tween = addTween(scene, lift());
    Heard heard(tween);
    tween.playForward();
    scene.advance(1.1);
    // A play asked for at the end it already stands on still reports its completion, so a caller
    // waiting for the listener is not left hanging.
    tween.playForward();  // while finished: a new play, which ends at once
    scene.advance(2.0);
    EXPECT_EQ(heard.completed,
              (std::vector<TweenDirection>{TweenDirection::FORWARD, TweenDirection::FORWARD}));
    EXPECT_EQ(height(tween), 2.0f);

    // Forgets what was heard so far; the listeners themselves stay attached.
    heard.completed.clear();
    tween.playBackward();
    scene.advance(0.5);
    // Repeating the direction of a running play must neither restart it nor add a second
    // completion.
    tween.playBackward();  // already on its way back: still the same play
    scene.advance(3.0);
    EXPECT_EQ(heard.completed, std::vector<TweenDirection>{TweenDirection::BACKWARD});
}

TEST(Tween, AListenerCanStartTheNextPlay) {
    test::TestScene scene(kFrame);
    Tween& tween = addTween(scene, lift());
    Heard heard(tween);
    tween.onComplete.push_back([&tween](TweenDirection d) {
        // Without this check the end of the backward play would ask for yet another backward play,
        // which would complete again.
        if (d == TweenDirection::FORWARD) {
            tween.playBackward();
        }
    });
    tween.playForward();
    // Two legs of 1 s and 0.2 s to spare, with no call from the test between them.
    scene.advance(2.2);
    EXPECT_EQ(heard.completed,
              (std::vector<TweenDirection>{TweenDirection::FORWARD, TweenDirection::BACKWARD}));
    EXPECT_EQ(height(tween), 0.0f);
}

TEST(Tween, StopHoldsWhereItIsAndResetGoesBackToTheStart) {
    test::TestScene scene(kFrame);
    Tween& tween = addTween(scene, lift());
    Heard heard(tween);
    tween.playForward();
    scene.advance(0.5);
    // A stop keeps the progress, so 0.3 s more after it make 0.8 of the way, 1.6 m.
    tween.stop();
    scene.advance(1.0);
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_NEAR(height(tween), 1.0f, 1e-4f);
    tween.playForward();
    scene.advance(0.3);
    EXPECT_NEAR(height(tween), 1.6f, 1e-4f) << "goes on from where it stopped";
    tween.reset();
    EXPECT_EQ(height(tween), 0.0f) << "at once, without a frame";
    EXPECT_FALSE(tween.isPlaying());
    scene.advance(1.0);
    // Neither a stop nor a reset counts as finishing, so no completion may be heard.
    EXPECT_TRUE(heard.completed.empty());
}

TEST(Tween, ADisabledObjectPausesItsTween) {
    test::TestScene scene(kFrame);
    Tween& tween = addTween(scene, lift());
    Heard heard(tween);
    tween.playForward();
    scene.advance(0.5);
    // Disabling freezes the play without ending it: isPlaying stays true, and the 5 s that pass
    // are not counted towards it.
    tween.owner().setActive(false);
    scene.advance(5.0);
    EXPECT_TRUE(tween.isPlaying());
    EXPECT_NEAR(height(tween), 1.0f, 1e-4f);
    EXPECT_TRUE(heard.completed.empty());
    tween.owner().setActive(true);
    // 0.95 s of active time in all, one frame short of the end. The next 0.1 s go past it.
    scene.advance(0.45);
    EXPECT_TRUE(tween.isPlaying()) << "the half left still takes half a second";
    scene.advance(0.1);
    EXPECT_EQ(height(tween), 2.0f);
    EXPECT_EQ(heard.completed.size(), 1u);
}

TEST(Tween, PlayOnEnableStartsAgainFromTheStartEachTimeTheObjectIsShown) {
    test::TestScene scene(kFrame);
    TweenConfig config = lift();
    config.playOnEnable = true;
    Tween& tween = addTween(scene, config);
    Heard heard(tween);
    scene.advance(1.1);
    EXPECT_EQ(height(tween), 2.0f);
    // Off and on again with no frame between, and still the tween must go back to the start: 0.25
    // s later it stands at 0.5 m, not at the 2 m where it had finished.
    tween.owner().setActive(false);
    tween.owner().setActive(true);
    scene.advance(0.25);
    EXPECT_NEAR(height(tween), 0.5f, 1e-4f);
    scene.advance(1.0);
    EXPECT_EQ(heard.completed.size(), 2u) << "each play finished once";
}

TEST(Tween, DestroyingTheObjectMidPlayOrFromAListenerIsSafe) {
    test::TestScene scene(kFrame);
    Tween& cut = addTween(scene, lift());
    bool cutFinished = false;
    cut.onComplete.push_back([&](TweenDirection) { cutFinished = true; });
    cut.playForward();

    Tween& gone = addTween(scene, lift());
    int heardAfterDestroy = 0;
    // This listener comes before the counting one on purpose: it destroys the owner while the
    // tween still has a listener to call.
    gone.onComplete.push_back(
        [&scene, &gone](TweenDirection) { scene.world().destroy(gone.owner()); });
    gone.onComplete.push_back([&](TweenDirection) { ++heardAfterDestroy; });
    gone.playForward();

    scene.advance(0.5);
    // Half-way through its 1 s play, so it has no completion to report. From here on the test
    // reads its own locals and not the tweens, whose objects are destroyed.
    scene.world().destroy(cut.owner());
    scene.advance(2.0);
    EXPECT_FALSE(cutFinished);
    EXPECT_EQ(heardAfterDestroy, 1) << "every listener of the finished play is still called";
    // Both objects were named "Lift", so one search covers the two of them.
    EXPECT_EQ(scene.world().find("Lift"), nullptr);
}

}  // namespace
