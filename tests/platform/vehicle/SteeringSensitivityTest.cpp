// tests/platform/vehicle/SteeringSensitivityTest.cpp
// The steering sensitivity, 0.3 to 1, shapes the steering of every scheme: part-way steering
// asks for less at a calmer setting (full lock and the centre stay), and the driver's wheels swing
// in more slowly, keys included. A computer driver steers as it always does.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using engine::Input;
using platform::MobileController;
using platform::VehicleSettings;

// Checks the steering sensitivity at three levels: the response curve alone, the stored setting
// with its limits, and the steering that reaches a command or a car. The setting and the held keys
// are shared by the whole program, so tests that change them hold a SensitivityReset, whose
// destructor sets the sensitivity to 1 and releases the input even when an assertion ends the test
// early.
struct SensitivityReset {
    ~SensitivityReset() {
        VehicleSettings::setSteeringSensitivity(1.0f);
        Input::releaseAll();
    }
};

TEST(SteeringSensitivity, KeepsFullLockAndTheCentreAndCalmsWhatIsBetween) {
    struct Case {
        const char* why;
        float steer, sensitivity, expected;
    };
    // At 0.3 the curve raises the steering to the power 1.7, so 0.5 becomes about 0.31. Taking the
    // power of the size and putting the sign back keeps left and right alike, and 0 and 1 are
    // unchanged by any such power.
    const Case cases[] = {
        {"the most sensitive leaves steering as asked", 0.5f, 1.0f, 0.5f},
        {"the least: half travel steers 0.31", 0.5f, 0.3f, std::pow(0.5f, 1.7f)},
        {"the least, to the left: the sign stays", -0.5f, 0.3f, -std::pow(0.5f, 1.7f)},
        {"full lock stays full lock", 1.0f, 0.3f, 1.0f},
        {"the centre stays the centre", 0.0f, 0.3f, 0.0f},
        {"below the least counts as the least", 0.5f, 0.05f, std::pow(0.5f, 1.7f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(platform::steeringResponse(c.steer, c.sensitivity), c.expected, 1e-5f);
    }
}

TEST(SteeringSensitivity, IsKeptWithinItsRange) {
    const SensitivityReset reset;
    struct Case {
        float set, kept;
    };
    // Values outside 0.3 to 1 go to the nearer limit. NaN is neither below nor above a limit, so
    // it has a case of its own and must end as 1.
    for (const Case c :
         {Case{0.6f, 0.6f}, Case{0.1f, 0.3f}, Case{3.0f, 1.0f}, Case{std::nanf(""), 1.0f}}) {
        SCOPED_TRACE(c.set);
        VehicleSettings::setSteeringSensitivity(c.set);
        EXPECT_FLOAT_EQ(VehicleSettings::steeringSensitivity(), c.kept);
    }
}

TEST(SteeringSensitivity, ShapesEveryOnScreenSchemeAndThePad) {
    const SensitivityReset reset;
    test::TestScene scene;
    engine::InputSystem input;
    scene.world().addSystem(input);
    auto& m = scene.add<platform::MobileDriveInput>("Controls");
    // The same half travel on every widget, so one expected value serves all four schemes.
    m.rightInput = 0.5f;
    m.tiltInput = 0.5f;
    m.steeringWheelInput = 0.5f;
    m.joystickInput = {0.5f, 0.0f};
    scene.runFrames(1);
    for (const MobileController scheme :
         {MobileController::TOUCH_BUTTONS, MobileController::TILT, MobileController::STEERING_WHEEL,
          MobileController::JOYSTICK}) {
        SCOPED_TRACE(static_cast<int>(scheme));
        VehicleSettings::setSteeringSensitivity(0.3f);
        EXPECT_NEAR(platform::DriverInput::read(scheme, &m).steer, std::pow(0.5f, 1.7f), 1e-5f);
    }
    // The widgets are switched off and null is passed below, so the steering read there comes from
    // the pad.
    m.owner().setActive(false);
    Input::connectPad(0);
    Input::setPadAxis(0, engine::PadAxis::LEFT_X, 0.6f);
    scene.runFrames(1);
    VehicleSettings::setSteeringSensitivity(1.0f);
    // The reading at sensitivity 1 is the yardstick, not the raw 0.6, so the test holds whatever
    // else is done to the axis. It must be above 0, since a centred stick would pass at any
    // setting.
    const float asked = platform::DriverInput::read(MobileController::TILT, nullptr).steer;
    VehicleSettings::setSteeringSensitivity(0.3f);
    const float calmed = platform::DriverInput::read(MobileController::TILT, nullptr).steer;
    ASSERT_GT(asked, 0.0f);
    EXPECT_NEAR(calmed, platform::steeringResponse(asked, 0.3f), 1e-5f) << "the pad's stick too";
    // The reset covers the setting and held input; the pad is unplugged here.
    Input::disconnectPad(0);
    scene.world().removeSystem(input);
}

// The steering 0.1 s after full right was asked from straight ahead, by the keyboard (the
// driver) or by a computer driver setting the car's wish.
float steeringAfterATenth(bool driver, float sensitivity) {
    // Declared first and so destroyed last, after the result has been read. Each call therefore
    // leaves no key held and the sensitivity at 1 for the next.
    const SensitivityReset reset;
    test::DrivingScene d;
    engine::InputSystem input;
    d.scene.world().addSystem(input);
    auto& car = d.car(*test::shippedVehicles().find("sedan"));
    car.useDriverInput = driver;
    VehicleSettings::setSteeringSensitivity(sensitivity);
    if (driver) {
        Input::pressKey(engine::Key::RIGHT);
    } else {
        car.commands.steer = 1.0f;
    }
    d.scene.advance(0.1);
    d.scene.world().removeSystem(input);
    return car.steerInput();
}

TEST(SteeringSensitivity, TheDriversWheelsSwingInMoreSlowlyAComputerDriversDoNot) {
    const float keys = steeringAfterATenth(true, 1.0f);
    ASSERT_GT(keys, 0.2f);
    ASSERT_LT(keys, 1.0f) << "still on its way to full lock";
    // Full lock is the same at every sensitivity, so any difference comes from the speed of the
    // swing. The ratio of 0.3 shows only while the faster car is still short of full lock, which
    // the assertion above makes sure of.
    EXPECT_NEAR(steeringAfterATenth(true, 0.3f), 0.3f * keys, 1e-4f) << "0.3 of the speed";
    EXPECT_FLOAT_EQ(steeringAfterATenth(false, 0.3f), steeringAfterATenth(false, 1.0f))
        << "the player's setting is not the computer's";
}

}  // namespace
