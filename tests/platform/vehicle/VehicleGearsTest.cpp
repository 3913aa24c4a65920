// tests/platform/vehicle/VehicleGearsTest.cpp
// Gear-change requests and their time, the semi-automatic box after a level's start, the pedals
// choosing the direction at a standstill, the gear keys and the dashboard's drive/reverse toggle,
// and a brake torque raised from outside.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using platform::GearMode;

// Follows one car through reverse, first and top gear, so each stage starts from the gear the last
// one left.
TEST(VehicleGears, ARequestTakesTheShiftTimeWithoutDrive) {
    test::DrivingScene d;
    auto& car = d.car(*test::shippedVehicles().find("sedan"));
    car.gearMode = GearMode::SEMI_AUTOMATIC;
    // Neutral stays set throughout the change into reverse: currentGear reports the gear chosen in
    // the box whether or not neutral is on.
    car.neutralGear = true;
    car.changeGear(-1);
    // The old gear is reported until the change is complete. The two checks, at 0.1 s and 0.3 s,
    // bracket the shift time without fixing its exact value.
    d.scene.runFrames(5);  // 0.1 s
    EXPECT_TRUE(car.changingGear());
    EXPECT_EQ(car.currentGear(), 0);
    d.scene.advance(0.2);
    EXPECT_FALSE(car.changingGear());
    EXPECT_EQ(car.currentGear(), -1);
    // As a level starts: semi-automatic, first gear, neutral cleared, and away it goes.
    car.changeGear(0);
    // Neutral is cleared and the throttle opened without waiting for the shift, so the 2 s cover
    // both the change into first and pulling away.
    car.neutralGear = false;
    car.commands.throttle = 1.0f;
    d.scene.advance(2.0);
    EXPECT_EQ(car.currentGear(), 0);
    EXPECT_GT(car.speed(), 10.0f);
    // Gears count from 0, so the top one is gearCount() - 1. A request out of range is clamped,
    // not ignored.
    car.changeGear(42);
    d.scene.advance(0.5);
    EXPECT_EQ(car.currentGear(), car.gearCount() - 1) << "a request past the top is the top";
}

// UP becomes the throttle command and DOWN the brake command, whichever gear is in.
enum class Pedal { NONE, UP, DOWN, BOTH };

struct DirectionCase {
    const char* why;
    int gear;        // at the start: -1 reverse or 0 first
    float speed;     // km/h along the car's forward at the start
    Pedal pedal;     // held from then on
    double seconds;  // held this long
    int expected;    // gear afterwards
};

// The times tell a stab from a hold: 0.1 s of Down at rest leaves first in, 0.6 s brings reverse.
// The rolling rows depend on speed as well: 30 km/h is 8.3 m/s, too much to lose in 0.4 s, while
// 15 km/h is gone well within 2 s and leaves time for the change.
const DirectionCase kDirectionCases[] = {
    {"Down at a standstill engages reverse", 0, 0.0f, Pedal::DOWN, 0.6, -1},
    {"a short stab of Down at a standstill only brakes", 0, 0.0f, Pedal::DOWN, 0.1, 0},
    {"Down while rolling forwards brakes first", 0, 30.0f, Pedal::DOWN, 0.4, 0},
    {"held on, Down brakes to a stop and then reverses", 0, 15.0f, Pedal::DOWN, 2.0, -1},
    {"Up at a standstill in reverse engages first", -1, 0.0f, Pedal::UP, 0.6, 0},
    {"Up while rolling backwards brakes first", -1, -12.0f, Pedal::UP, 0.2, -1},
    {"Down in reverse drives on backwards", -1, 0.0f, Pedal::DOWN, 1.5, -1},
    {"Up in first drives on", 0, 0.0f, Pedal::UP, 1.5, 0},
    {"both pedals at a standstill change nothing", 0, 0.0f, Pedal::BOTH, 1.0, 0},
    {"both pedals in reverse change nothing", -1, 0.0f, Pedal::BOTH, 1.0, -1},
    {"no pedal leaves reverse in", -1, 0.0f, Pedal::NONE, 1.0, -1},
};

// Both modes must give the same gear for a row. A new scene each time keeps speed and pedal state
// from passing between rows.
TEST(VehicleGears, ThePedalsPickTheDirectionAtAStandstillInBothModes) {
    for (const GearMode mode : {GearMode::AUTOMATIC, GearMode::SEMI_AUTOMATIC}) {
        for (const DirectionCase& c : kDirectionCases) {
            SCOPED_TRACE(std::string(mode == GearMode::AUTOMATIC ? "automatic: " : "semi: ") +
                         c.why);
            test::DrivingScene d;
            auto& car = d.car(*test::shippedVehicles().find("sedan"));
            car.gearMode = mode;
            car.changeGear(c.gear);
            // Longer than the shift, so the starting gear is in before the pedals are touched. The
            // check after it stops a row that would begin in the wrong gear.
            d.scene.advance(0.5);
            ASSERT_EQ(car.currentGear(), c.gear);
            // Set after the wait, or the car would have slowed before the test began. Dividing by
            // 3.6 gives m/s: -12 km/h becomes -3.33 m/s, rolling backwards.
            car.body()->setVelocity(car.transform().forward() * (c.speed / 3.6f));
            car.commands.throttle = c.pedal == Pedal::UP || c.pedal == Pedal::BOTH ? 1.0f : 0.0f;
            car.commands.brake = c.pedal == Pedal::DOWN || c.pedal == Pedal::BOTH ? 1.0f : 0.0f;
            d.scene.advance(c.seconds);
            EXPECT_EQ(car.currentGear(), c.expected) << "at " << car.speed() << " km/h";
        }
    }
}

// Uses the gearDown command directly, with both pedals untouched, so a change of gear cannot come
// from the standstill rule.
TEST(VehicleGears, OnlyTheSemiAutomaticBoxObeysTheGearKeys) {
    for (const GearMode mode : {GearMode::AUTOMATIC, GearMode::SEMI_AUTOMATIC}) {
        SCOPED_TRACE(mode == GearMode::AUTOMATIC ? "automatic" : "semi-automatic");
        test::DrivingScene d;
        auto& car = d.car(*test::shippedVehicles().find("sedan"));
        car.gearMode = mode;
        car.commands.gearDown = true;
        d.scene.advance(0.5);
        EXPECT_EQ(car.currentGear(), mode == GearMode::AUTOMATIC ? 0 : -1);
    }
}

// Sends real key events through the input system, unlike the tests that set commands directly;
// useDriverInput has to be turned on because the test scene spawns cars with it off.
TEST(VehicleGears, GearKeysAndTheDashboardToggleChooseTheDirection) {
    test::DrivingScene d;
    engine::InputSystem input;
    d.scene.world().addSystem(input);
    auto& dashboard = d.scene.add<platform::MobileDriveInput>("Dashboard");
    auto& car = d.car(*test::shippedVehicles().find("hatchback"));
    car.useDriverInput = true;
    car.gearMode = GearMode::SEMI_AUTOMATIC;
    // Held for a single frame, so it counts as one press; the wait after the release gives the
    // shift time to finish.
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
    // The input system is declared after the scene and so is destroyed first. It has to leave the
    // world before that, or the world would keep a dangling reference.
    d.scene.world().removeSystem(input);
}

TEST(VehicleGears, AHugeBrakeTorqueHoldsTheCarAgainstFullThrottle) {
    test::DrivingScene d;
    auto& car = d.car(*test::shippedVehicles().find("pickup"));
    // Set on the spawned car, not in its data, so the controller has to use the value as it is now
    // and not one copied at spawn.
    car.brakeTorque = 50000.0f;
    car.commands.brake = 1.0f;
    car.commands.throttle = 1.0f;
    d.scene.advance(3.0);
    // The car starts at the origin, so the length of its position is the distance it moved.
    EXPECT_LT(glm::length(test::position(car)), 0.05f);
}

}  // namespace
