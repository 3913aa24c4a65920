// tests/game/camera/FinishCameraTest.cpp
// The finish camera takes over where the chase camera stood, glides without a jump to its view
// of the car, and keeps the car in the middle of the picture as it circles.
#include "game/camera/FinishCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestScene.h"

namespace {

// How far off the camera's line of sight `point` lies, in degrees.
float offAxis(const engine::Transform& camera, const glm::vec3& point) {
    const glm::vec3 to = glm::normalize(point - camera.position());
    return glm::degrees(std::acos(glm::clamp(glm::dot(to, camera.forward()), -1.0f, 1.0f)));
}

TEST(FinishCamera, GlidesFromTheChaseViewToTheCarAndKeepsItInTheMiddle) {
    test::TestScene scene(0.02);
    engine::SceneObject& car = scene.addObject("Car");
    car.transform().setPosition({10.0f, 0.0f, 20.0f});
    engine::SceneObject& chase = scene.addObject("Chase");
    chase.transform().setPosition({10.0f, 3.0f, 12.0f});
    chase.transform().lookAt({10.0f, 0.0f, 20.0f});
    engine::SceneObject& object = scene.addObject("FinishCam");
    object.setActive(false);
    auto& camera = object.addComponent<game::FinishCamera>();

    camera.showFinish(&chase.transform(), car);
    EXPECT_TRUE(object.activeSelf());
    scene.runFrames(1);
    EXPECT_LT(glm::distance(object.transform().position(), chase.transform().position()), 0.2f)
        << "no jump as it takes over";

    glm::vec3 last = object.transform().position();
    float longestStep = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {  // 3 s: the glide and a little circling
        scene.runFrames(1);
        const glm::vec3 now = object.transform().position();
        longestStep = std::max(longestStep, glm::distance(now, last));
        last = now;
    }
    EXPECT_LT(longestStep, 0.5f) << "m a frame: a smooth move";
    const glm::vec3 focus = car.transform().position() + glm::vec3(0.0f, 0.8f, 0.0f);
    EXPECT_LT(offAxis(object.transform(), focus), 1.0f) << "the car in the middle";
    EXPECT_NEAR(glm::distance(glm::vec2(last.x, last.z), glm::vec2(10.0f, 20.0f)), camera.distance,
                0.05f);
    EXPECT_NEAR(last.y, camera.height, 0.05f);
}

}  // namespace
