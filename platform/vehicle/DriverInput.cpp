// platform/vehicle/DriverInput.cpp
#include "platform/vehicle/DriverInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "platform/vehicle/MobileDriveInput.h"

namespace platform {

namespace {

using engine::Input;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;

float larger(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

float pressed(bool down) {
    return down ? 1.0f : 0.0f;
}

}  // namespace

DriveCommands DriverInput::read(MobileController scheme, const MobileDriveInput* onScreen) {
    DriveCommands c;
    c.throttle = std::max({pressed(Input::getKey(Key::UP)), pressed(Input::getKey(Key::W)),
                           Input::padAxis(PadAxis::RIGHT_TRIGGER)});
    c.brake = std::max({pressed(Input::getKey(Key::DOWN)), pressed(Input::getKey(Key::S)),
                        Input::padAxis(PadAxis::LEFT_TRIGGER)});
    const float axis = Input::getAxis("Horizontal");  // A/D, arrows and the left stick
    c.steer = axis;
    c.handbrake =
        std::max(pressed(Input::getKey(Key::SPACE)), pressed(Input::getPadButton(PadButton::X)));
    c.gearUp = Input::getKeyDown(Key::E) || Input::getPadButtonDown(PadButton::RIGHT_SHOULDER);
    c.gearDown = Input::getKeyDown(Key::Q) || Input::getPadButtonDown(PadButton::LEFT_SHOULDER);

    if (onScreen) {
        const MobileDriveInput& m = *onScreen;
        float steer = 0.0f;
        float gas = m.gasInput;
        float brake = m.brakeInput;
        switch (scheme) {
            case MobileController::TOUCH_BUTTONS:
                // Both buttons held fully cancel out: 1 - 1 = 0.
                steer = m.rightInput - m.leftInput;
                break;
            case MobileController::TILT:
                steer = larger(m.tiltInput, axis);
                break;
            case MobileController::STEERING_WHEEL:
                steer = m.steeringWheelInput;
                break;
            case MobileController::JOYSTICK:
                steer = m.joystickInput.x;
                // One axis serves both pedals: y = 0.6 raises gas to at least 0.6 and leaves the
                // brake alone, since -0.6 loses to a brake of 0; y = -0.6 does the reverse. The
                // pedal buttons still count.
                gas = std::max(gas, m.joystickInput.y);
                brake = std::max(brake, -m.joystickInput.y);
                break;
        }
        c.steer = larger(c.steer, steer);
        c.throttle = std::max(c.throttle, gas);
        c.brake = std::max(c.brake, brake);
        c.handbrake = std::max(c.handbrake, m.handbrakeInput);
    }
    c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
    c.brake = std::clamp(c.brake, 0.0f, 1.0f);
    // Clamped before shaping, so the curve is handed a value from -1 to 1 whatever the widgets
    // wrote.
    c.steer =
        steeringResponse(std::clamp(c.steer, -1.0f, 1.0f), VehicleSettings::steeringSensitivity());
    c.handbrake = std::clamp(c.handbrake, 0.0f, 1.0f);
    return c;
}

}  // namespace platform
