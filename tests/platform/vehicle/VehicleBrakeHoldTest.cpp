// tests/platform/vehicle/VehicleBrakeHoldTest.cpp
// The held brake of a car taken from the driver: a finish stops the car with it, forwards or in
// reverse, and it never overrides a driver who still has control.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

struct HoldCase {
    const char* why;
    bool reverse;     // the car rolls backwards in reverse gear (automatic box swaps the pedals)
    bool canControl;  // after the run-up
    float brakeHold;
    float appliedBrake;  // brakeInput() once held
    bool stops;          // under 1 km/h 3 s later
};

const HoldCase kCases[] = {
    {"taken from the driver without a hold: coasts", false, false, 0.0f, 0.0f, false},
    {"a finish holds the car", false, false, 1.0f, 1.0f, true},
    {"the hold brakes in reverse too, where the pedals are swapped", true, false, 1.0f, 1.0f, true},
    {"a driver with control is not braked by a leftover hold", false, true, 1.0f, 0.0f, false},
};

TEST(VehicleBrakeHold, StopsTheCarOnlyWhileItIsTakenFromTheDriver) {
    for (const HoldCase& c : kCases) {
        SCOPED_TRACE(c.why);
        test::DrivingScene d;
        auto& car = d.car(*test::shippedVehicles().find("sedan"));
        if (c.reverse) {
            car.commands.brake = 1.0f;  // backward pedal at a standstill: reverse
        } else {
            car.commands.throttle = 1.0f;
        }
        d.scene.advance(c.reverse ? 2.5 : 2.0);
        ASSERT_GT(std::fabs(car.speed()), 8.0f) << "the run-up got the car moving";
        car.commands = {};
        if (c.canControl) {
            car.commands.throttle = 0.3f;  // the driver keeps it rolling
        }
        car.canControl = c.canControl;
        car.brakeHold = c.brakeHold;
        d.scene.advance(3.0);
        EXPECT_FLOAT_EQ(car.brakeInput(), c.appliedBrake);
        EXPECT_EQ(std::fabs(car.speed()) < 1.0f, c.stops) << "speed " << car.speed() << " km/h";
    }
}

}  // namespace
