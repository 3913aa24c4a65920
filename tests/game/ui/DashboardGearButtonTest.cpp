// tests/game/ui/DashboardGearButtonTest.cpp
// The dashboard's drive/reverse button shows the direction the player's car is really in,
// whichever control changed it, and a press always asks for the other one.
#include "game/ui/DashboardGearButton.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using platform::GearMode;

// A car, the on-screen controls and the button in one driving scene. The pointers refer to objects
// that d owns and stay valid as long as the Dashboard does.
struct Dashboard {
    Dashboard() {
        input = &d.scene.add<platform::MobileDriveInput>("Controls");
        text = &d.scene.add<engine::Text>("Direction");
        button = &d.scene.add<game::DashboardGearButton>("GearButton");
        button->directionText = *text;
        car = &d.car(*test::shippedVehicles().find("sedan"));
        car->useDriverInput = true;  // the on-screen controls drive it, as in a level
        // Lets the car settle at a standstill, the state the brake cases start from.
        d.scene.advance(0.5);
    }
    void press() {
        button->toggle();
        // The press is a request to the gearbox, and the label follows the gear really engaged, so
        // both need time before they are read.
        d.scene.advance(1.0);
    }

    test::DrivingScene d;
    platform::MobileDriveInput* input = nullptr;
    engine::Text* text = nullptr;
    game::DashboardGearButton* button = nullptr;
    platform::VehicleController* car = nullptr;
};

TEST(DashboardGearButton, ShowsTheDirectionTheCarIsReallyIn) {
    struct Case {
        const char* why;
        GearMode mode;
        std::function<void(Dashboard&)> act;
        bool reverse;  ///< the car ends in reverse
    };
    const Case cases[] = {
        {"a press in drive asks for reverse", GearMode::SEMI_AUTOMATIC,
         [](Dashboard& t) { t.press(); }, true},
        {"a second press asks for drive again", GearMode::SEMI_AUTOMATIC,
         [](Dashboard& t) {
             t.press();
             t.press();
         },
         false},
        {"the brake held at a standstill engages reverse: the button follows",
         GearMode::SEMI_AUTOMATIC,
         [](Dashboard& t) {
             t.input->brakeInput = 1.0f;
             t.d.scene.advance(1.0);
             t.input->brakeInput = 0.0f;
             t.d.scene.advance(0.5);
         },
         true},
        {"after the brake chose reverse, one press is enough for drive", GearMode::SEMI_AUTOMATIC,
         [](Dashboard& t) {
             // Here the car went into reverse without the button. A button that just counted its
             // own presses would ask for reverse now and leave the car there; this one must ask
             // for drive.
             t.input->brakeInput = 1.0f;
             t.d.scene.advance(1.0);
             t.input->brakeInput = 0.0f;
             t.press();
         },
         false},
        {"the automatic box takes no request: the button stays on drive", GearMode::AUTOMATIC,
         [](Dashboard& t) { t.press(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new scene for each case, so no gear or held brake carries over.
        Dashboard t;
        t.car->gearMode = c.mode;
        c.act(t);
        // A negative gear is reverse. The label, showsDrive() and the input's toggle are then
        // checked against that same direction, so none of them can drift from the car unnoticed.
        EXPECT_EQ(t.car->currentGear() < 0, c.reverse);
        EXPECT_EQ(t.text->text, c.reverse ? "R" : "D");
        EXPECT_EQ(t.button->showsDrive(), !c.reverse);
        EXPECT_EQ(t.input->gearToggleOn, !c.reverse) << "the toggle stands for the same direction";
    }
}

}  // namespace
