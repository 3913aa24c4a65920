// tests/game/fx/SnowControllerTest.cpp
// The weather round the camera: at the camera, lifted and moved ahead along the heading of the
// frame before, turned to the camera's heading alone.
#include "game/fx/SnowController.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestScene.h"

namespace {

constexpr float kHeight = 12.0f;
constexpr float kAhead = 5.0f;

glm::quat yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

void expectNear(const glm::vec3& got, const glm::vec3& want, const char* why) {
    EXPECT_NEAR(glm::distance(got, want), 0.0f, 1e-3f)
        << why << ": got (" << got.x << ", " << got.y << ", " << got.z << ")";
}

TEST(SnowController, TheOffsetFollowsTheHeadingOfTheFrameBefore) {
    test::TestScene scene;
    engine::SceneObject& camera = scene.addObject("Camera");
    engine::SceneObject& rain = scene.addObject("Rain");
    auto& weather = scene.add<game::SnowController>("Weather");
    weather.Camera = camera;
    weather.RainFallParticleSystem = rain;
    weather.RainHeight = kHeight;
    weather.RainForwardOffset = kAhead;

    // The camera faces +X and looks down; the rain still faces +Z, as it was built.
    camera.transform().setPosition({10.0f, 3.0f, 0.0f});
    camera.transform().setRotation(
        yaw(90.0f) * glm::angleAxis(glm::radians(30.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    scene.runFrames(1);
    expectNear(rain.transform().position(), {10.0f, 3.0f + kHeight, kAhead},
               "first frame: ahead along the rain's own +Z");
    expectNear(rain.transform().forward(), {1.0f, 0.0f, 0.0f}, "then turned to the heading");

    scene.runFrames(1);
    expectNear(rain.transform().position(), {10.0f + kAhead, 3.0f + kHeight, 0.0f},
               "next frame: ahead along the camera's heading, its pitch left out");
}

}  // namespace
