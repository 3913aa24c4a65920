// tests/scenes/level/CockpitSteeringTest.cpp
// The steering wheel of the car's cockpit turns with the car's steering, the same frame: right
// turns it clockwise, a full lock 120 degrees, and straight ahead (or no car) leaves it upright.
#include "game/ui/CockpitSteering.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

float wheelTurn(const engine::SceneObject& wheel) {  // degrees, counter-clockwise
    const glm::vec3 angles = wheel.transform().localEulerAngles();
    return angles.z > 180.0f ? angles.z - 360.0f : angles.z;
}

TEST(CockpitSteering, TheWheelPictureTurnsWithTheCarsSteering) {
    struct Case {
        const char* why;
        float steer;     ///< the driver's, -1 left to 1 right
        float expected;  ///< degrees, counter-clockwise
    };
    const Case cases[] = {
        {"full right: clockwise", 1.0f, -120.0f},
        {"half left: counter-clockwise", -0.5f, 60.0f},
        {"straight ahead: upright", 0.0f, 0.0f},
    };
    test::DrivingScene driving;
    engine::SceneObject& wheel = driving.scene.addObject("Steering");
    wheel.addComponent<game::CockpitSteering>();
    driving.scene.runFrames(1);
    EXPECT_FLOAT_EQ(wheelTurn(wheel), 0.0f) << "no car yet";
    platform::VehicleController& car = driving.car(*test::shippedVehicles().find("sedan"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        car.commands.steer = c.steer;
        driving.scene.advance(1.0);  // the car's steering settles on the driver's
        EXPECT_NEAR(car.steerInput(), c.steer, 1e-3f);
        EXPECT_NEAR(wheelTurn(wheel), c.expected, 0.2f);
    }
    platform::PlayerVehicles::destroyActive();
}

}  // namespace
