// tests/game/vehicle/LightsControllerTest.cpp
// The brake lights follow the brakes as applied in each physics step: the slightest brake turns
// them on, and only a brake of exactly nothing turns them off.
#include "game/vehicle/LightsController.h"

#include <gtest/gtest.h>

#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

TEST(LightsController, OnAtAnyBrakeAboveZeroAndOffOnlyAtExactlyZero) {
    test::DrivingScene d;
    platform::VehicleController& car = d.car(*test::shippedVehicles().find("sedan"));
    // The brake as applied, without the pedals' direction logic: the car is held, as at a finish.
    car.canControl = false;
    engine::SceneObject& glow = d.scene.addObject("BrakeGlow", &car.owner());
    auto& lights = d.scene.addObject("Lights", &car.owner())
                       .addComponent<game::LightsController>(
                           [&](game::LightsController& l) { l.Lights = {glow}; });
    d.scene.runFrames(1);
    EXPECT_FALSE(glow.activeSelf()) << "off before the first frame";
    struct Step {
        const char* why;
        float brake;
        bool on;
    };
    const Step steps[] = {
        {"no brake", 0.0f, false},         {"a touch of 0.01 is braking", 0.01f, true},
        {"full brake", 1.0f, true},        {"almost let go is still braking", 1e-6f, true},
        {"exactly 0 is off", 0.0f, false}, {"on again", 0.5f, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        car.brakeHold = step.brake;
        d.scene.runFrames(1);  // one physics step
        EXPECT_EQ(glow.activeSelf(), step.on);
        EXPECT_EQ(lights.isLightOn, step.on);
    }
}

}  // namespace
