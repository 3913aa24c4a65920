// tests/platform/vehicle/VehicleGearsTest.cpp
// Gear-change requests and their time, the semi-automatic box after a level's start, the gear
// keys and the dashboard's drive/reverse toggle, and a brake torque raised from outside.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using platform::GearMode;

TEST(VehicleGears, ARequestTakesTheShiftTimeWithoutDrive) {
    test::DrivingScene d;
    auto& car = d.car(*test::shippedVehicles().find("sedan"));
    car.gearMode = GearMode::SEMI_AUTOMATIC;
    car.neutralGear = true;
    car.changeGear(-1);
    d.scene.runFrames(5);  // 0.1 s
    EXPECT_TRUE(car.changingGear());
    EXPECT_EQ(car.currentGear(), 0);
    d.scene.advance(0.2);
    EXPECT_FALSE(car.changingGear());
    EXPECT_EQ(car.currentGear(), -1);
    // As a level starts: semi-automatic, first gear, neutral cleared, and away it goes.
    car.changeGear(0);
    car.neutralGear = false;
    car.commands.throttle = 1.0f;
    d.scene.advance(2.0);
    EXPECT_EQ(car.currentGear(), 0);
    EXPECT_GT(car.speed(), 10.0f);
    car.changeGear(42);
    d.scene.advance(0.5);
    EXPECT_EQ(car.currentGear(), car.gearCount() - 1) << "a request past the top is the top";
}

TEST(VehicleGears, GearKeysAndTheDashboardToggleChooseTheDirection) {
    test::DrivingScene d;
    engine::InputSystem input;
    d.scene.world().addSystem(input);
    auto& dashboard = d.scene.add<platform::MobileDriveInput>("Dashboard");
    auto& car = d.car(*test::shippedVehicles().find("hatchback"));
    car.useDriverInput = true;
    car.gearMode = GearMode::SEMI_AUTOMATIC;
    engine::Input::pressKey(engine::Key::Q);
    d.scene.runFrames(1);
    engine::Input::releaseKey(engine::Key::Q);
    d.scene.advance(0.5);
    EXPECT_EQ(car.currentGear(), -1) << "Q: down from first into reverse";
    dashboard.gearToggleOn = true;
    d.scene.advance(0.5);
    EXPECT_EQ(car.currentGear(), 0) << "toggle on: drive";
    dashboard.gearToggleOn = false;
    d.scene.advance(0.5);
    EXPECT_EQ(car.currentGear(), -1) << "toggle off: reverse";
    d.scene.world().removeSystem(input);
}

TEST(VehicleGears, AHugeBrakeTorqueHoldsTheCarAgainstFullThrottle) {
    test::DrivingScene d;
    auto& car = d.car(*test::shippedVehicles().find("pickup"));
    car.brakeTorque = 50000.0f;
    car.commands.brake = 1.0f;
    car.commands.throttle = 1.0f;
    d.scene.advance(3.0);
    EXPECT_LT(glm::length(test::position(car)), 0.05f);
}

}  // namespace
