// tests/platform/camera/FramingCameraTest.cpp
// The framing camera keeps every target in view whatever the window's shape, and glides there.
#include "platform/camera/FramingCamera.h"

#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/TestScene.h"

namespace {

/// Whether `point` lies inside the view of a camera at `eye` with `camera`'s rotation.
bool inView(const engine::Camera& camera, const glm::vec3& eye, float aspect,
            const glm::vec3& point) {
    // The inverse rotation turns the offset from the eye into the camera's own axes, with z
    // pointing forward. Only the camera's rotation is used, so an eye can be tested where the
    // camera has not moved yet.
    const glm::vec3 local = glm::inverse(camera.transform().rotation()) * (point - eye);
    if (local.z <= 0.0f) {
        return false;  // behind
    }
    const float halfV = glm::radians(camera.fieldOfView) * 0.5f;
    // The field of view is the vertical angle, and the horizontal one follows from the aspect
    // through the tangents. At 50 degrees and 16:9, tan 25° is 0.466, times 1.778 is 0.829, a half
    // angle of just under 40 degrees.
    const float halfH = std::atan(std::tan(halfV) * aspect);
    return std::abs(local.y) <= local.z * std::tan(halfV) &&
           std::abs(local.x) <= local.z * std::tan(halfH);
}

// Members are initialised in the order they are declared, and each reference below is made from
// one above it, so the order must stay.
struct Rig {
    test::TestScene scene;
    engine::SceneObject& object = scene.addObject("Rig");
    engine::Camera& camera = object.addComponent<engine::Camera>();
    platform::FramingCamera& framing = object.addComponent<platform::FramingCamera>();

    Rig() {
        camera.fieldOfView = 50.0f;
        object.transform().setEulerAngles({55.0f, 20.0f, 0.0f});  // looking down, a little aside
        // The targets span 100 units in x and 190 in z and are not centred on the origin, so
        // aiming at the origin is not enough.
        for (const glm::vec3 p : {glm::vec3(-40.0f, 0.0f, -10.0f), glm::vec3(60.0f, 0.0f, 5.0f),
                                  glm::vec3(0.0f, 0.0f, 120.0f), glm::vec3(10.0f, 0.0f, -70.0f)}) {
            engine::SceneObject& t = scene.addObject("Target");
            t.transform().setPosition(p);
            framing.targets.emplace_back(&t);
        }
    }
};

TEST(FramingCamera, EveryTargetIsInViewAtEveryWindowShape) {
    Rig rig;
    // The vertical angle is fixed, so a narrow window squeezes the horizontal one: at 9:16 its
    // half angle is only about 15 degrees.
    for (const float aspect : {16.0f / 9.0f, 4.0f / 3.0f, 3.2f, 9.0f / 16.0f}) {
        const glm::vec3 eye = rig.framing.framedPosition(aspect);
        for (const auto& target : rig.framing.targets) {
            EXPECT_TRUE(inView(rig.camera, eye, aspect, target->transform().position()))
                << "aspect " << aspect;
        }
    }
}

TEST(FramingCamera, GlidesToItsFramingWithoutJumping) {
    Rig rig;
    rig.object.transform().setPosition({0.0f, 5.0f, 0.0f});
    // The targets stand still, so this goal holds for the whole glide.
    const glm::vec3 goal = rig.framing.framedPosition(rig.camera.aspect());
    const float start = glm::distance(rig.object.transform().position(), goal);
    rig.scene.runFrames(1);
    const float afterOne = glm::distance(rig.object.transform().position(), goal);
    EXPECT_LT(afterOne, start);
    EXPECT_GT(afterOne, start * 0.5f) << "one frame covers only a part of the way";
    rig.scene.advance(5.0);
    EXPECT_NEAR(glm::distance(rig.object.transform().position(), goal), 0.0f, 0.05f);
}

}  // namespace
