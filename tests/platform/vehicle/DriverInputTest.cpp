// tests/platform/vehicle/DriverInputTest.cpp
// Keyboard, pad and each on-screen scheme turned into pedals, steering and gear presses.
#include "platform/vehicle/DriverInput.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "tests/support/TestScene.h"

namespace {

using engine::Input;
using platform::MobileController;

// Feeds keys, a pad and on-screen widgets into the input layer, runs a frame and checks the
// command that DriverInput::read makes of them. Keys, pads and the chosen scheme are set through
// static calls, so what one test leaves behind could reach the next. The InputSystem has to be in
// the world while frames run, and it is taken out again before it is destroyed, which happens
// ahead of the scene.
TEST(DriverInput, OnScreenSchemesSetWhatTheirWidgetsSay) {
    struct Case {
        const char* why;
        MobileController scheme;
        float expectSteer, expectThrottle, expectBrake;
    };
    // The widgets all hold something; each scheme listens to its own.
    const Case cases[] = {
        {"touch buttons: right minus left", MobileController::TOUCH_BUTTONS, 0.75f, 0.5f, 0.0f},
        {"tilt: the tilt value", MobileController::TILT, -0.4f, 0.5f, 0.0f},
        {"steering wheel: the wheel's value", MobileController::STEERING_WHEEL, 0.3f, 0.5f, 0.0f},
        {"joystick: X steers, Y below centre brakes", MobileController::JOYSTICK, -0.6f, 0.5f,
         0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene;
        engine::InputSystem input;
        scene.world().addSystem(input);
        auto& m = scene.add<platform::MobileDriveInput>("Controls");
        m.gasInput = 0.5f;
        // Right minus left gives 0.75. The other steering widgets hold different values, so
        // reading the wrong one fails. These raw values come through unchanged only while the
        // shared steering sensitivity is 1.
        m.rightInput = 1.0f;
        m.leftInput = 0.25f;
        m.tiltInput = -0.4f;
        m.steeringWheelInput = 0.3f;
        // Y at 0.8 below centre becomes a brake of 0.8. The other schemes expect a brake of 0, so
        // they must ignore the stick.
        m.joystickInput = {-0.6f, -0.8f};
        scene.runFrames(1);
        const auto cmd =
            platform::DriverInput::read(c.scheme, platform::MobileDriveInput::instance);
        EXPECT_FLOAT_EQ(cmd.steer, c.expectSteer);
        EXPECT_FLOAT_EQ(cmd.throttle, c.expectThrottle);
        EXPECT_FLOAT_EQ(cmd.brake, c.expectBrake);
        scene.world().removeSystem(input);
    }
}

TEST(DriverInput, KeyboardAndPadDriveAndShiftOncePerPress) {
    test::TestScene scene;
    engine::InputSystem input;
    scene.world().addSystem(input);
    Input::pressKey(engine::Key::W);
    Input::pressKey(engine::Key::A);
    Input::pressKey(engine::Key::SPACE);
    Input::pressKey(engine::Key::E);
    scene.runFrames(1);
    auto cmd = platform::DriverInput::read(MobileController::STEERING_WHEEL, nullptr);
    EXPECT_EQ(cmd.throttle, 1.0f);
    EXPECT_EQ(cmd.steer, -1.0f);
    EXPECT_EQ(cmd.handbrake, 1.0f);
    EXPECT_TRUE(cmd.gearUp);
    // A second frame with E still down: the press counts in the first frame only, or one press
    // would run through the gears.
    scene.runFrames(1);
    EXPECT_FALSE(platform::DriverInput::read(MobileController::STEERING_WHEEL, nullptr).gearUp)
        << "held, not pressed again";
    // Lets go of W, or the throttle would not be 0 in the pad's half of the test.
    Input::releaseAll();
    Input::connectPad(7);
    Input::setPadAxis(7, engine::PadAxis::LEFT_TRIGGER, 0.6f);
    Input::setPadButton(7, engine::PadButton::LEFT_SHOULDER, true);
    scene.runFrames(1);
    cmd = platform::DriverInput::read(MobileController::TILT, nullptr);
    EXPECT_FLOAT_EQ(cmd.brake, 0.6f);
    EXPECT_EQ(cmd.throttle, 0.0f);
    EXPECT_TRUE(cmd.gearDown);
    scene.world().removeSystem(input);
}

TEST(DriverInput, AnUnknownSchemeNumberChangesNothing) {
    // Sets a known scheme first, so that the last check can tell a refused number from one that
    // was stored.
    ASSERT_TRUE(platform::VehicleSettings::setMobileController(3));
    EXPECT_FALSE(platform::VehicleSettings::setMobileController(4));
    EXPECT_FALSE(platform::VehicleSettings::setMobileController(-1));
    EXPECT_EQ(platform::VehicleSettings::mobileController(), MobileController::JOYSTICK);
    platform::VehicleSettings::setMobileController(2);
}

}  // namespace
