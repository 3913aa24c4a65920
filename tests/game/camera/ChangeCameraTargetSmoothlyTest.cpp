// tests/game/camera/ChangeCameraTargetSmoothlyTest.cpp
// The follow camera glides to its standard offset along its curve when the target changes: on
// time, and without ever jumping, even when the target changes again mid-glide.
#include "game/camera/ChangeCameraTargetSmoothly.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestScene.h"

namespace {

using game::ChangeCameraTargetSmoothly;

const glm::vec3 kStandard{0.0f, 6.0f, -10.0f};  // camera minus the first target

struct FollowScene {
    test::TestScene scene;
    engine::SceneObject& first = piece("First", {0.0f, 0.0f, 0.0f});
    engine::SceneObject& second = piece("Second", {20.0f, 0.0f, 0.0f});
    engine::SceneObject& third = piece("Third", {20.0f, 0.0f, 30.0f});
    ChangeCameraTargetSmoothly* camera = nullptr;

    explicit FollowScene(bool withFirstTarget = true) {
        engine::SceneObject& object = scene.addObject("FollowCamera");
        object.transform().setPosition(kStandard);
        camera = &object.addComponent<ChangeCameraTargetSmoothly>([&](auto& c) {
            c.reframeTime = 1.0f;
            c.reframeCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
            if (withFirstTarget) {
                c.target = first;
            }
        });
        scene.runFrames(1);
    }
    engine::SceneObject& piece(const char* name, glm::vec3 at) {
        engine::SceneObject& o = scene.addObject(name);
        o.transform().setPosition(at);
        return o;
    }
    glm::vec3 at() const { return camera->transform().position(); }
};

TEST(ChangeCameraTargetSmoothly, ALinearGlideIsHalfwayAtHalfItsTimeAndExactAtItsEnd) {
    FollowScene s;
    EXPECT_EQ(ChangeCameraTargetSmoothly::instance, s.camera);
    EXPECT_EQ(s.camera->targetOffset, kStandard);
    EXPECT_EQ(s.at(), kStandard) << "it keeps its place behind the first target";
    s.camera->SetTarget(s.second);
    const glm::vec3 start = kStandard - s.second.transform().position();
    EXPECT_EQ(s.camera->currentOffSet, start) << "it starts where the camera stands";
    s.scene.advance(0.5);
    const glm::vec3 half = start + (kStandard - start) * 0.5f;
    EXPECT_NEAR(glm::distance(s.camera->currentOffSet, half), 0.0f, 1e-3f);
    s.scene.advance(0.5);
    EXPECT_EQ(s.camera->currentOffSet, kStandard) << "exactly, once the second is over";
    s.scene.runFrames(1);
    EXPECT_EQ(s.at(), s.second.transform().position() + kStandard);
}

// The second glide starts from wherever the first had brought the camera.
TEST(ChangeCameraTargetSmoothly, ANewTargetMidGlideNeverMakesTheCameraJump) {
    FollowScene s;
    s.camera->SetTarget(s.second);
    float longestStep = 0.0f;  // m the camera moved in one frame
    glm::vec3 last = s.at();
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 24) {
            s.camera->SetTarget(s.third);
        }
        s.scene.runFrames(1);
        longestStep = std::max(longestStep, glm::distance(s.at(), last));
        last = s.at();
    }
    // The farthest glide (from about 12 m off the third target's standard place, over 1 s)
    // moves about 0.5 m a frame; a jump to a target would be tens of metres.
    EXPECT_LT(longestStep, 0.8f);
    EXPECT_EQ(s.at(), s.third.transform().position() + kStandard);
}

TEST(ChangeCameraTargetSmoothly, WithoutATargetStaysAndTakesItsOffsetFromTheFirstOneGiven) {
    FollowScene s(false);
    s.scene.advance(0.5);
    EXPECT_EQ(s.at(), kStandard) << "nothing to follow: it stays where it is";
    // No standard offset was taken before the first frame: the first target's present one is
    // kept, rather than the camera gliding into the piece itself.
    s.camera->SetTarget(s.second);
    s.scene.advance(1.5);
    EXPECT_EQ(s.at(), kStandard);
    EXPECT_EQ(s.camera->targetOffset, kStandard - s.second.transform().position());
}

TEST(ChangeCameraTargetSmoothly, AGlideOfNoLengthArrivesInTheNextFrame) {
    FollowScene s;
    s.camera->reframeTime = 0.0f;
    s.camera->SetTarget(s.second);
    s.scene.runFrames(1);
    EXPECT_EQ(s.camera->currentOffSet, kStandard);
}

}  // namespace
