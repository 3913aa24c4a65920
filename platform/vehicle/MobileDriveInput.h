// platform/vehicle/MobileDriveInput.h
// The values the on-screen driving controls set: pedal and steering buttons, the steering
// wheel's value, the joystick, the tilt and the dashboard's drive/reverse toggle. The widgets
// write them every frame; the player's vehicle reads them. One per level scene.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace platform {

class MobileDriveInput final : public engine::Component {
public:
    /// The scene's on-screen controls, or nullptr. Set in awake, cleared in onDestroy.
    static inline MobileDriveInput* instance = nullptr;

    float gasInput = 0.0f;            ///< 0 to 1, the gas button
    float brakeInput = 0.0f;          ///< 0 to 1, the brake button
    float leftInput = 0.0f;           ///< 0 to 1, the steer-left button
    float rightInput = 0.0f;          ///< 0 to 1, the steer-right button
    float handbrakeInput = 0.0f;      ///< 0 to 1
    float steeringWheelInput = 0.0f;  ///< -1 full left to 1 full right, from the wheel widget
    float tiltInput = 0.0f;           ///< -1 to 1, from the device's tilt where there is one
    glm::vec2 joystickInput{0.0f};    ///< -1 to 1 each; +Y drives forward
    /// Dashboard gear toggle: on selects drive, off reverse (semi-automatic gears).
    bool gearToggleOn = false;

private:
    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance == this) {
            instance = nullptr;
        }
    }
};

}  // namespace platform
