// platform/vehicle/VehicleSettings.h
// Process-wide settings of the vehicle controller: which on-screen driving scheme the player
// uses. Main thread.
#pragma once

namespace platform {

enum class MobileController : int {
    TOUCH_BUTTONS = 0,   ///< on-screen pedal and left/right buttons
    TILT = 1,            ///< steer by tilting; on desktop the pad stick or the keyboard axis
    STEERING_WHEEL = 2,  ///< an on-screen wheel sets the steering value
    JOYSTICK = 3,        ///< one on-screen stick: X steers, Y drives and brakes
};

class VehicleSettings {
public:
    static MobileController mobileController() { return s_mobileController; }
    /// Sets the scheme by its number 0 to 3; any other number changes nothing (false).
    static bool setMobileController(int index);

private:
    static inline MobileController s_mobileController = MobileController::STEERING_WHEEL;
};

}  // namespace platform
