// tests/scenes/level/CarLookTest.cpp
// The model of a catalog car as a level spawns it follows its wheels: each wheel rolls as far as
// the car travels and the front ones turn the way the car steers.
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/level/PlayerCars.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

struct LookingCar {
    test::DrivingScene driving;
    platform::VehicleController* car = nullptr;
    scenes::CarLook* look = nullptr;

    LookingCar() {
        const engine::Template sedan = scenes::playerCarTemplates(test::shippedVehicles()).at(1);
        car = platform::PlayerVehicles::spawn(sedan, {0, 0, 0}, glm::quat(1, 0, 0, 0));
        car->useDriverInput = false;
        look = car->owner().getComponent<scenes::CarLook>();
        driving.scene.advance(1.5);
    }
    ~LookingCar() { platform::PlayerVehicles::destroyActive(); }

    /// The drawn wheel's turn in the car's frame.
    glm::quat wheel(content::WheelIndex i) const {
        return glm::inverse(car->transform().rotation()) *
               look->model.wheelPivots[i]->transform().rotation();
    }
};

// Degrees about the car's X the wheel has rolled since `before`, forward positive.
float rolledSince(const glm::quat& before, const glm::quat& now) {
    const glm::vec3 up = glm::inverse(before) * now * glm::vec3(0, 1, 0);
    return glm::degrees(std::atan2(up.z, up.y));
}

TEST(CarLook, EachWheelRollsAsFarAsTheCarTravels) {
    LookingCar s;
    ASSERT_NE(s.look, nullptr);
    s.car->commands.throttle = 0.6f;
    const glm::vec3 start = s.car->transform().position();
    float rolled = 0.0f;  // degrees, summed frame by frame
    glm::quat last = s.wheel(content::REAR_LEFT);
    for (int frame = 0; frame < 150; ++frame) {
        s.driving.scene.runFrames(1);
        rolled += rolledSince(last, s.wheel(content::REAR_LEFT));
        last = s.wheel(content::REAR_LEFT);
    }
    const float travelled = glm::distance(s.car->transform().position(), start);  // m
    ASSERT_GT(travelled, 3.0f);
    const float expected = glm::degrees(travelled / s.car->vehicleData.wheels.radius);
    EXPECT_NEAR(rolled, expected, expected * 0.1f) << "forward, as far as the road went by";
}

TEST(CarLook, TheFrontWheelsTurnTheWayTheCarSteers) {
    for (const float steer : {1.0f, -1.0f}) {
        SCOPED_TRACE(steer);
        LookingCar s;
        s.car->commands.steer = steer;
        s.driving.scene.advance(1.0);
        for (const content::WheelIndex i : {content::FRONT_LEFT, content::FRONT_RIGHT}) {
            const glm::vec3 ahead = s.wheel(i) * glm::vec3(0, 0, 1);
            const float yaw = glm::degrees(std::atan2(ahead.x, ahead.z));  // + to the right
            EXPECT_NEAR(yaw, steer * s.car->currentSteerLock(), 1.0f);
            EXPECT_GT(std::fabs(yaw), 20.0f);
        }
        const glm::vec3 rearAhead = s.wheel(content::REAR_RIGHT) * glm::vec3(0, 0, 1);
        EXPECT_NEAR(rearAhead.x, 0.0f, 1e-3f) << "the rear wheels keep straight";
    }
}

}  // namespace
