// tests/engine/anim/AnimationTest.cpp
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include "tests/support/TestScene.h"

namespace {

// Steps a test scene at a fixed frame time and checks what a playing clip writes to its object's
// transform. Two clip builders feed a rig that puts both clips on one panel. The playback tests
// make their own scene and rig, call play or stop, advance the clock and read scale, position or
// angles back. Expected values come from straight-line interpolation between neighbouring keys,
// with the last key held once a track runs out.
constexpr double kFrame = 0.05;  // s per test frame: keys fall on whole frames

// A panel "zoom": scale 1 -> 2 over 0.5 s, then back to 1.5 by 1 s; position untouched.
engine::AnimationClip zoomClip() {
    engine::AnimationClip clip;
    clip.name = "zoom";
    clip.scale = {{0.0f, glm::vec3(1.0f)}, {0.5f, glm::vec3(2.0f)}, {1.0f, glm::vec3(1.5f)}};
    return clip;
}

// A turn and a slide, keys given out of time order as hand-written data may give them.
engine::AnimationClip slideClip() {
    engine::AnimationClip clip;
    clip.name = "slide";
    // The last entry listed is the key at 0 s, so taking final entries as track ends would give a
    // length of 1 s, from the rotation track, instead of 2 s.
    clip.position = {{2.0f, glm::vec3(10.0f, 0.0f, 0.0f)}, {0.0f, glm::vec3(0.0f)}};
    clip.rotation = {{0.0f, glm::vec3(0.0f)}, {1.0f, glm::vec3(0.0f, 90.0f, 0.0f)}};
    return clip;
}

// Puts an Animation with both clips on a panel in the given scene. The scene owns the component
// and the rig only points at it, so the rig must not be used after its scene has gone.
struct Rig {
    engine::Animation* anim = nullptr;
    explicit Rig(test::TestScene& scene, bool playAutomatically = false) {
        engine::SceneObject& object = scene.addObject("Panel");
        // The height is non-zero so that a clip resetting a track it does not have would show up
        // as a move to the origin.
        object.transform().setLocalPosition(glm::vec3(0.0f, 3.0f, 0.0f));
        anim = &object.addComponent<engine::Animation>([&](engine::Animation& a) {
            // The fields are filled in the setup callback because automatic play needs the clips
            // and the default name by the time the component is first enabled.
            a.clips = {zoomClip(), slideClip()};
            a.defaultClip = "zoom";
            a.playAutomatically = playAutomatically;
        });
    }
    engine::Transform& transform() const { return anim->transform(); }
};

TEST(Animation, ClipLengthIsItsLatestKeyOnAnyTrack) {
    EXPECT_FLOAT_EQ(zoomClip().length(), 1.0f);
    EXPECT_FLOAT_EQ(slideClip().length(), 2.0f);
    EXPECT_FLOAT_EQ(engine::AnimationClip{}.length(), 0.0f);
}

struct SampleCase {
    const char* why;
    double seconds;  // after play, of real time at scale `timeScale`
    float timeScale;
    float scale;  // expected uniform local scale
    bool playing;
};

// At 0.75 s the clip is halfway from 2 to 1.5, hence 1.75. In the paused row 3 s at scale 0.001 is
// 0.003 s of clip time, 0.006 of the first 0.5 s leg, hence 1.006.
const SampleCase kZoomCases[] = {
    {"the first key at once", 0.0, 1.0f, 1.0f, true},
    {"halfway up the first leg", 0.25, 1.0f, 1.5f, true},
    {"on the middle key", 0.5, 1.0f, 2.0f, true},
    {"halfway down the second leg", 0.75, 1.0f, 1.75f, true},
    {"after the end the last key holds", 3.0, 1.0f, 1.5f, false},
    {"scaled time: half speed is half way", 0.5, 0.5f, 1.5f, true},
    {"paused: it barely moves", 3.0, 0.001f, 1.006f, true},
};

TEST(Animation, PlaysTheNamedClipOnScaledTimeAndHoldsTheLastKey) {
    for (const SampleCase& c : kZoomCases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene(kFrame);
        Rig rig(scene);
        scene.setTimeScale(c.timeScale);
        ASSERT_TRUE(rig.anim->play("zoom"));
        scene.advance(c.seconds);
        EXPECT_NEAR(rig.transform().localScale().x, c.scale, 1e-3f);
        EXPECT_NEAR(rig.transform().localScale().z, c.scale, 1e-3f);
        EXPECT_EQ(rig.anim->isPlaying(), c.playing);
        EXPECT_EQ(rig.anim->isPlaying("zoom"), c.playing);
        EXPECT_EQ(rig.transform().localPosition(), glm::vec3(0.0f, 3.0f, 0.0f))
            << "a clip without a position track leaves the position alone";
    }
}

TEST(Animation, KeysArePlayedInTimeOrderWhateverTheirOrderInTheClip) {
    test::TestScene scene(kFrame);
    Rig rig(scene);
    ASSERT_TRUE(rig.anim->play("slide"));
    scene.advance(0.5);
    // The slide covers 10 units in 2 s, so 0.5 s gives 2.5 and 1.5 s gives 7.5. The turn takes 1
    // s, so it is at 45 degrees here and held at 90 by the second reading.
    EXPECT_NEAR(rig.transform().localPosition().x, 2.5f, 1e-3f);
    EXPECT_NEAR(rig.transform().localEulerAngles().y, 45.0f, 1e-2f);
    scene.advance(1.0);
    EXPECT_NEAR(rig.transform().localPosition().x, 7.5f, 1e-3f);
    EXPECT_NEAR(rig.transform().localEulerAngles().y, 90.0f, 1e-2f) << "rotation track ended";
    // The clip plays until its longest track ends at 2 s, even though the rotation finished at 1
    // s.
    EXPECT_TRUE(rig.anim->isPlaying("slide"));
    EXPECT_FALSE(rig.anim->isPlaying("zoom"));
}

TEST(Animation, PlayingAgainRestartsFromTheBeginning) {
    test::TestScene scene(kFrame);
    Rig rig(scene);
    rig.anim->play("zoom");
    scene.advance(0.5);
    ASSERT_NEAR(rig.transform().localScale().x, 2.0f, 1e-3f);
    rig.anim->play("zoom");
    // No frame runs between the second play and this reading, so play itself must write the first
    // key.
    EXPECT_NEAR(rig.transform().localScale().x, 1.0f, 1e-3f);
    scene.advance(0.25);
    EXPECT_NEAR(rig.transform().localScale().x, 1.5f, 1e-3f);
}

TEST(Animation, StopLeavesThePoseWhereItWas) {
    test::TestScene scene(kFrame);
    Rig rig(scene);
    rig.anim->play();  // the default clip
    scene.advance(0.25);
    rig.anim->stop();
    scene.advance(1.0);
    EXPECT_FALSE(rig.anim->isPlaying());
    // A quarter second is halfway to the middle key, so the scale stays at 1.5; a stop that
    // rewound the pose would read 1.
    EXPECT_NEAR(rig.transform().localScale().x, 1.5f, 1e-3f);
}

TEST(Animation, AnUnknownClipWarnsAndKeepsWhatWasPlaying) {
    test::TestScene scene(kFrame);
    Rig rig(scene);
    rig.anim->play("zoom");
    EXPECT_FALSE(rig.anim->play("spin"));
    // The message holds the object name given in Rig, so renaming the panel there breaks this
    // match.
    EXPECT_EQ(scene.log().count("Animation: no clip \"spin\" on Panel"), 1);
    EXPECT_TRUE(rig.anim->isPlaying("zoom"));
    EXPECT_EQ(rig.anim->clip("spin"), nullptr);
    ASSERT_NE(rig.anim->clip("slide"), nullptr);
    EXPECT_FLOAT_EQ(rig.anim->clip("slide")->length(), 2.0f);
}

TEST(Animation, PlayAutomaticallyStartsTheDefaultClipAtEveryEnable) {
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "plays automatically" : "waits to be told");
        test::TestScene scene(kFrame);
        Rig rig(scene, automatic);
        EXPECT_EQ(rig.anim->isPlaying("zoom"), automatic);
        // Three seconds take the 1 s clip well past its end, so playing again below must come from
        // the enable and not from the first run.
        scene.advance(3.0);
        rig.anim->owner().setActive(false);
        rig.anim->owner().setActive(true);
        EXPECT_EQ(rig.anim->isPlaying("zoom"), automatic);
        // With automatic play this shows the restart, since the clip had ended at 1.5. Without it
        // the scale never left 1.
        EXPECT_NEAR(rig.transform().localScale().x, 1.0f, 1e-3f) << "back at the first key";
        scene.advance(0.5);
        EXPECT_NEAR(rig.transform().localScale().x, automatic ? 2.0f : 1.0f, 1e-3f);
    }
}

}  // namespace
