// tests/game/ui/GearSpeedDisplayTest.cpp
// The HUD's gear and speed follow the player's car: the gear in use, as the box names it, and
// the speed either way in whole km/h.
#include "game/ui/GearSpeedDisplay.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using platform::GearMode;

// Checks the two label functions first on their own and then through the display component that
// writes them into two Text objects. Each row of the gear table gets its own driving scene, where
// a car is put into a gear, simulated for half a second and asked for its label. The display test
// follows one car from a standstill into reverse. Gears count from zero, with -1 for reverse, so
// gear 2 reads "3".
struct GearCase {
    const char* why;
    GearMode mode;
    int gear;
    bool neutral;
    const char* label;
};

const GearCase kGearCases[] = {
    {"semi-automatic first gear", GearMode::SEMI_AUTOMATIC, 0, false, "1"},
    {"semi-automatic third gear", GearMode::SEMI_AUTOMATIC, 2, false, "3"},
    {"reverse under either box", GearMode::SEMI_AUTOMATIC, -1, false, "R"},
    {"the automatic box driving", GearMode::AUTOMATIC, 1, false, "D"},
    {"the automatic box in reverse", GearMode::AUTOMATIC, -1, false, "R"},
    {"neutral, whatever gear is chosen", GearMode::SEMI_AUTOMATIC, -1, true, "N"},
};

TEST(GearSpeedDisplay, NamesTheGearInUse) {
    for (const GearCase& c : kGearCases) {
        SCOPED_TRACE(c.why);
        test::DrivingScene d;
        auto& car = d.car(*test::shippedVehicles().find("sedan"), false);
        car.gearMode = c.mode;
        car.neutralGear = c.neutral;
        car.changeGear(c.gear);
        d.scene.advance(0.5);
        // ASSERT ends the whole test, later rows included: a label read while the car is in some
        // other gear would prove nothing.
        ASSERT_EQ(car.currentGear(), c.gear);
        EXPECT_EQ(game::gearLabel(car), c.label);
    }
}

TEST(GearSpeedDisplay, ShowsThePlayersCarAsItDrives) {
    test::DrivingScene d;
    auto& gear = d.scene.add<engine::Text>("Gear");
    auto& speed = d.scene.add<engine::Text>("Speed");
    auto& display = d.scene.add<game::GearSpeedDisplay>("Display");
    display.gearText = gear;
    display.speedText = speed;
    auto& car = d.car(*test::shippedVehicles().find("hatchback"));
    car.gearMode = GearMode::SEMI_AUTOMATIC;
    d.scene.runFrames(1);
    EXPECT_EQ(gear.text, "1");
    EXPECT_EQ(speed.text, "0 km/h");
    car.commands.brake = 1.0f;  // held at a standstill: reverse, then backwards
    d.scene.advance(3.0);
    EXPECT_EQ(gear.text, "R");
    // The speed reached depends on the simulation, so the expected text comes from the car itself.
    // The two checks below add what this one cannot show: the speed is not zero and has no minus
    // sign.
    EXPECT_EQ(speed.text, game::speedLabel(car.speed()));
    EXPECT_NE(speed.text, "0 km/h") << "backwards reads as a speed, without a minus";
    EXPECT_EQ(speed.text.find('-'), std::string::npos);
}

TEST(GearSpeedDisplay, RoundsTheSpeedToWholeKilometresAnHour) {
    EXPECT_EQ(game::speedLabel(0.4f), "0 km/h");
    // A half rounds up, 12.5 to 13. Below, -7.6 loses its sign and rounds to 8.
    EXPECT_EQ(game::speedLabel(12.5f), "13 km/h");
    EXPECT_EQ(game::speedLabel(-7.6f), "8 km/h");
}

}  // namespace
