// platform/vehicle/DriverInput.h
// What the driver asks of the car this frame, from the keyboard (arrows or WASD, space for the
// handbrake, E and Q for gears), a gamepad (right trigger gas, left trigger brake, left stick
// steering, X handbrake, shoulders for gears) and the on-screen controls of the chosen scheme.
// Main thread, once per frame.
#pragma once

#include "platform/vehicle/VehicleSettings.h"

namespace platform {

class MobileDriveInput;

struct DriveCommands {
    float throttle = 0.0f;   ///< 0 to 1, the forward pedal (up arrow, W, gas)
    float brake = 0.0f;      ///< 0 to 1, the backward pedal (down arrow, S, brake)
    float steer = 0.0f;      ///< -1 full left to 1 full right
    float handbrake = 0.0f;  ///< 0 to 1
    bool gearUp = false;     ///< went down this frame
    bool gearDown = false;
};

class DriverInput {
public:
    /// Devices and `onScreen` (may be nullptr) combined: of each value, the larger; the steering
    /// shaped by the steering sensitivity (steeringResponse).
    static DriveCommands read(MobileController scheme, const MobileDriveInput* onScreen);
};

}  // namespace platform
