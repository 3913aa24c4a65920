// tests/platform/vehicle/VehicleHandlingTest.cpp
// Handling a player would call right, for every shipped car on flat ground unless said:
// standing still, pulling away, braking in lane, turning circle, reverse, rolling to a stop once
// let go, the steering's return, a kerb, wheelspin on ice, sliding in a hard turn, a dead engine
// and a car not under the player's control.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using platform::VehicleController;

// The wheels the engine turns, as plain pointers the car still owns; they must not outlive it. AWD
// leaves the switch and takes the final return with all four.
std::vector<engine::WheelCollider*> drivenWheels(const VehicleController& car) {
    switch (car.vehicleData.drive) {
        case platform::DriveType::FWD:
            return {car.frontLeft.get(), car.frontRight.get()};
        case platform::DriveType::RWD:
            return {car.rearLeft.get(), car.rearRight.get()};
        case platform::DriveType::AWD:
            break;
    }
    return {car.frontLeft.get(), car.frontRight.get(), car.rearLeft.get(), car.rearRight.get()};
}

/// Seconds of full throttle to `kmh`, or -1 if not within `limit` s.
float accelerateTo(test::DrivingScene& d, VehicleController& car, float kmh, float limit = 20.0f) {
    car.commands.throttle = 1.0f;
    // Time is counted in steps of 0.02 s, which must match the frame length of DrivingScene. Speed
    // is checked before each step, so a car already fast enough returns 0, and the default limit
    // allows about 1000 steps.
    for (int step = 0; step * 0.02f < limit; ++step) {
        if (car.speed() >= kmh) {
            car.commands.throttle = 0.0f;
            return step * 0.02f;
        }
        d.scene.runFrames(1);
    }
    // The throttle is released on this way out too, so the caller gets a coasting car whether or
    // not it reached the speed.
    car.commands.throttle = 0.0f;
    return -1.0f;
}

// The start position is taken after the 2 s of settling in d.car, so the drop onto the springs
// does not count as movement.
TEST(VehicleHandling, StandingWithTheEngineRunningNeitherCreepsNorJitters) {
    for (const platform::VehicleData& vehicleData : test::shippedVehicles().vehicles()) {
        SCOPED_TRACE(vehicleData.id);
        test::DrivingScene d;
        VehicleController& car = d.car(vehicleData);
        ASSERT_TRUE(car.engineRunning());
        const glm::vec3 start = test::position(car);
        // Kept apart from the total drift, because a car that shakes back and forth can end where
        // it began. The limit of 0.001 m in a 0.02 s step is 0.05 m/s.
        float largestStep = 0.0f;
        glm::vec3 last = start;
        for (int i = 0; i < 500; ++i) {  // 10 s
            d.scene.runFrames(1);
            largestStep = std::max(largestStep, glm::length(test::position(car) - last));
            last = test::position(car);
        }
        EXPECT_LT(glm::length(last - start), 0.01f) << "m moved in 10 s";
        EXPECT_LT(largestStep, 0.001f) << "m in one step: no jitter";
        EXPECT_NEAR(start.y, 0.0f, 0.03f) << "stands on its wheels at the rest height";
        EXPECT_GT(car.transform().up().y, 0.999f);
    }
}

// A car that never reaches 50 returns -1 and fails the lower limit. From 50 km/h, or 13.9 m/s,
// stopping in 10 to 20 m means slowing at roughly 9.6 to 4.8 m/s².
TEST(VehicleHandling, PullsAwayTo50In3To8SecondsAndBrakesInLaneWithin10To20Metres) {
    for (const platform::VehicleData& vehicleData : test::shippedVehicles().vehicles()) {
        SCOPED_TRACE(vehicleData.id);
        test::DrivingScene d;
        VehicleController& car = d.car(vehicleData);
        const float seconds = accelerateTo(d, car, 50.0f);
        EXPECT_GE(seconds, 3.0f);
        EXPECT_LE(seconds, 8.0f);
        const glm::vec3 from = test::position(car);
        car.commands.brake = 1.0f;
        float offLane = 0.0f;
        // Speed is signed, so the loop also ends if the car starts to move backwards; the step
        // count caps it at 20 s.
        for (int i = 0; i < 1000 && car.speed() > 0.05f; ++i) {
            // Taken before the step. Near a standstill a held brake pedal turns into the drive
            // pedal for reverse, so the brake reading is only checked while the car is clearly
            // rolling forwards.
            const bool moving = car.speed() > 1.0f;
            d.scene.runFrames(1);
            // The car faces +Z, so a change in x is purely sideways. The largest value is kept, as
            // a swerve that comes back still counts.
            offLane = std::max(offLane, std::fabs(test::position(car).x - from.x));
            if (moving) {
                EXPECT_GT(car.brakeInput(), 0.99f);
            }
        }
        const float distance = glm::length(test::position(car) - from);
        EXPECT_GE(distance, 10.0f);
        EXPECT_LE(distance, 20.0f);
        EXPECT_LT(offLane, 0.5f) << "m sideways while braking";
    }
}

// Measures the circle as the spread of x over at least one lap, which needs no knowledge of where
// its centre lies.
TEST(VehicleHandling, FullLockAtWalkingPaceDrivesA9To13MetreCircle) {
    for (const platform::VehicleData& vehicleData : test::shippedVehicles().vehicles()) {
        SCOPED_TRACE(vehicleData.id);
        test::DrivingScene d;
        VehicleController& car = d.car(vehicleData);
        car.commands.steer = 1.0f;
        // Starting the limits the wrong way round makes the first sample set both.
        float minX = 1e9f, maxX = -1e9f;
        for (int i = 0; i < 1500; ++i) {  // 30 s at about 6 km/h: more than a lap
            // Throttle on below 6 km/h and off above it holds a walking pace without a speed
            // controller.
            car.commands.throttle = car.speed() < 6.0f ? 0.4f : 0.0f;
            d.scene.runFrames(1);
            // Leaves out the first 5 s, while the car gets up to speed and the steering winds on.
            // The remaining 25 s at 1.67 m/s cover about 41 m, just enough for one lap of a 13 m
            // circle, so a shorter run or a lower speed could under-measure it.
            if (i > 250) {
                minX = std::min(minX, test::position(car).x);
                maxX = std::max(maxX, test::position(car).x);
            }
        }
        EXPECT_GT(minX, -1.0f) << "a right turn circles on the right";
        EXPECT_GE(maxX - minX, 9.0f);
        EXPECT_LE(maxX - minX, 13.0f);
    }
}

// The brake command is the backward pedal in both modes. Speed is negative in reverse, so the two
// limits mean between 10 and 25 km/h backwards.
TEST(VehicleHandling, ReverseDrivesBackwardsInBothGearModes) {
    for (const platform::GearMode mode :
         {platform::GearMode::AUTOMATIC, platform::GearMode::SEMI_AUTOMATIC}) {
        SCOPED_TRACE(mode == platform::GearMode::AUTOMATIC
                         ? "automatic: hold the backward pedal"
                         : "semi-automatic: ask for reverse, then the backward pedal");
        test::DrivingScene d;
        VehicleController& car = d.car(*test::shippedVehicles().find("sedan"));
        car.gearMode = mode;
        if (mode == platform::GearMode::SEMI_AUTOMATIC) {
            car.changeGear(-1);
        }
        car.commands.brake = 1.0f;
        d.scene.advance(4.0);
        EXPECT_EQ(car.currentGear(), -1);
        EXPECT_LT(car.speed(), -10.0f);
        EXPECT_GT(car.speed(), -25.0f) << "reverse stays slow";
        EXPECT_LT(test::position(car).z, -5.0f);
    }
}

TEST(VehicleHandling, LetGoAtParkingSpeedsTheCarStopsWithinTwoSeconds) {
    for (const platform::VehicleData& vehicleData : test::shippedVehicles().vehicles()) {
        for (const bool reverse : {false, true}) {
            SCOPED_TRACE(vehicleData.id + (reverse ? ", backwards" : ", forwards"));
            test::DrivingScene d;
            VehicleController& car = d.car(vehicleData);
            // A reference to the pedal for this direction, so the one pressed is the one released
            // below.
            float& pedal = reverse ? car.commands.brake : car.commands.throttle;
            pedal = 1.0f;
            for (int i = 0; i < 500 && std::fabs(car.speed()) < 15.0f; ++i) {
                d.scene.runFrames(1);
            }
            // The loop above also ends after 10 s, so this stops a car that never reached the
            // speed from being timed from a slower start.
            ASSERT_GE(std::fabs(car.speed()), 15.0f);
            pedal = 0.0f;
            int steps = 0;
            // The cap of 5 s is well past the 2 s allowed, so a car that rolls on fails the time
            // check instead of looping for ever.
            for (; steps < 250 && std::fabs(car.speed()) > 0.3f; ++steps) {
                d.scene.runFrames(1);
            }
            EXPECT_LE(steps * 0.02f, 2.0f) << "s to a stop from 15 km/h";
            // The two limits frame the coasting drag: losing 15 km/h, or 4.17 m/s, in 2 s is about
            // 2.1 m/s², and in 0.8 s about 5.2 m/s².
            EXPECT_GE(steps * 0.02f, 0.8f) << "s: rolls to a stop, no handbrake jolt";
            const glm::vec3 stopped = test::position(car);
            // At 0.3 km/h a car that kept rolling would cover 0.25 m in these 3 s, so the 0.02 m
            // limit shows that it really comes to rest.
            d.scene.advance(3.0);
            EXPECT_LT(glm::length(test::position(car) - stopped), 0.02f) << "m crept after";
        }
    }
}

TEST(VehicleHandling, SteeringReturnsToTheCentreWhenReleased) {
    test::DrivingScene d;
    engine::InputSystem input;
    d.scene.world().addSystem(input);
    VehicleController& car = d.car(*test::shippedVehicles().find("hatchback"));
    car.useDriverInput = true;
    // Stays down until the end, so the steering has to centre while the car is being driven and
    // the heading is checked on the move.
    engine::Input::pressKey(engine::Key::W);
    engine::Input::pressKey(engine::Key::D);
    d.scene.advance(1.5);
    EXPECT_GT(car.steerInput(), 0.99f);
    EXPECT_GT(car.frontLeft->steerAngle, 5.0f) << "degrees";
    engine::Input::releaseKey(engine::Key::D);
    d.scene.advance(0.3);
    // Compared exactly: the input has to arrive at zero within 0.3 s, not just approach it, or the
    // car would keep a slight curve.
    EXPECT_EQ(car.steerInput(), 0.0f);
    EXPECT_EQ(car.frontLeft->steerAngle, 0.0f);
    d.scene.advance(1.0);  // the body settles out of the turn
    const glm::vec3 heading = car.transform().forward();
    d.scene.advance(2.0);
    EXPECT_GT(glm::dot(car.transform().forward(), heading), 0.999f) << "then drives straight on";
    engine::Input::releaseKey(engine::Key::W);
    d.scene.world().removeSystem(input);
}

TEST(VehicleHandling, ClimbsATenCentimetreKerbAtWalkingPace) {
    for (const platform::VehicleData& vehicleData : test::shippedVehicles().vehicles()) {
        SCOPED_TRACE(vehicleData.id);
        test::DrivingScene d;
        auto& kerb = d.scene.addObject("Kerb");
        // Half of the 0.1 m height puts the top at y 0.1 with the bottom on the ground. With a
        // depth of 6 the kerb runs from z 7 to z 13.
        kerb.transform().setPosition({0, 0.05f, 10.0f});
        kerb.addComponent<engine::BoxCollider>([](auto& b) { b.size = {20, 0.1f, 6}; });
        VehicleController& car = d.car(vehicleData);
        float fastest = 0.0f;
        // At z 11 the car is 4 m past the front edge and 2 m short of the far one, so it is
        // measured on top. A car that gets stuck ends the loop after 30 s.
        for (int i = 0; i < 1500 && test::position(car).z < 11.0f; ++i) {
            car.commands.throttle = car.speed() < 5.0f ? 0.6f : 0.0f;
            d.scene.runFrames(1);
            fastest = std::max(fastest, car.speed());
        }
        EXPECT_GE(test::position(car).z, 11.0f) << "up on the kerb";
        EXPECT_NEAR(test::position(car).y, 0.1f, 0.04f) << "all four wheels on top";
        EXPECT_LT(fastest, 12.0f) << "km/h: slowly";
        EXPECT_GT(car.transform().up().y, 0.98f);
    }
}

TEST(VehicleHandling, FullThrottleOnIceSpinsTheDrivenWheels) {
    for (const platform::VehicleData& vehicleData : test::shippedVehicles().vehicles()) {
        SCOPED_TRACE(vehicleData.id);
        // Lowers the grip of the ground from the default 1 to 0.15; the car's own data is
        // unchanged.
        test::DrivingScene d(0.15f);
        VehicleController& car = d.car(vehicleData);
        car.commands.throttle = 1.0f;
        d.scene.advance(1.0);
        for (engine::WheelCollider* w : drivenWheels(car)) {
            const auto hit = w->getGroundHit();
            // A wheel off the ground gives no hit, and the line below dereferences it.
            ASSERT_TRUE(hit);
            // Tested with its sign, so slip in the other direction, as from a locked wheel, does
            // not pass.
            EXPECT_GT(hit->forwardSlip, 0.5f) << w->name();
        }
        EXPECT_LT(car.speed(), 15.0f) << "and the car hardly moves";
    }
}

TEST(VehicleHandling, HardTurnAt50SlidesTheTyres) {
    for (const platform::VehicleData& vehicleData : test::shippedVehicles().vehicles()) {
        SCOPED_TRACE(vehicleData.id);
        test::DrivingScene d;
        VehicleController& car = d.car(vehicleData);
        // Must be above zero because -1 is the sign that the speed was never reached.
        ASSERT_GT(accelerateTo(d, car, 50.0f), 0.0f);
        car.commands.steer = 1.0f;
        float slip = 0.0f;
        for (int i = 0; i < 75; ++i) {
            d.scene.runFrames(1);
            // Keeps the highest sideways slip of either front wheel over 1.5 s, since the slide
            // may have eased by the end. A wheel that is briefly in the air is skipped.
            for (auto* w : {car.frontLeft.get(), car.frontRight.get()}) {
                if (const auto hit = w->getGroundHit()) {
                    slip = std::max(slip, std::fabs(hit->sidewaysSlip));
                }
            }
        }
        EXPECT_GT(slip, 0.25f);
        // An up vector with y above 0.9 means a lean of less than about 26 degrees.
        EXPECT_GT(car.transform().up().y, 0.9f) << "slides, does not roll over";
    }
}

TEST(VehicleHandling, StoppedEngineOrNeutralGivesNoDrive) {
    // Each pass blocks the drive in one way only, so neither cause can hide a failure of the
    // other.
    for (int neutral = 0; neutral < 2; ++neutral) {
        SCOPED_TRACE(neutral ? "neutral" : "engine stopped");
        test::DrivingScene d;
        VehicleController& car = d.car(*test::shippedVehicles().find("hatchback"));
        if (neutral) {
            car.neutralGear = true;
        } else {
            car.stopEngine();
        }
        car.commands.throttle = 1.0f;
        d.scene.advance(3.0);
        EXPECT_LT(std::fabs(car.speed()), 0.1f);
        EXPECT_EQ(car.frontLeft->motorTorque, 0.0f);
        // Both blocks are cleared on every pass, which undoes whichever was set. The throttle is
        // still down, so the car has to pull away without a new press.
        car.neutralGear = false;
        car.startEngine();
        d.scene.advance(1.0);
        EXPECT_GT(car.speed(), 5.0f) << "drives again once started and in gear";
    }
}

// The keys go down while control is off and stay down, so the second half shows that giving
// control back takes up held keys without a new press.
TEST(VehicleHandling, ClearedControlFlagIgnoresTheDriver) {
    test::DrivingScene d;
    engine::InputSystem input;
    d.scene.world().addSystem(input);
    VehicleController& car = d.car(*test::shippedVehicles().find("sedan"));
    car.useDriverInput = true;
    car.canControl = false;
    engine::Input::pressKey(engine::Key::W);
    engine::Input::pressKey(engine::Key::D);
    d.scene.advance(2.0);
    EXPECT_LT(glm::length(test::position(car)), 0.01f);
    EXPECT_EQ(car.steerInput(), 0.0f);
    EXPECT_EQ(car.throttleInput(), 0.0f);
    car.canControl = true;
    d.scene.advance(2.0);
    EXPECT_GT(car.speed(), 10.0f);
    EXPECT_GT(car.steerInput(), 0.9f);
    // No frame runs between the press and the release, so the car sees both in the same step. It
    // is still going forwards at more than 10 km/h, so S brakes and does not ask for reverse.
    engine::Input::pressKey(engine::Key::S);
    engine::Input::releaseKey(engine::Key::W);
    d.scene.advance(0.1);
    EXPECT_GT(car.brakeInput(), 0.99f) << "readable by the brake lights";
    d.scene.world().removeSystem(input);
}

}  // namespace
