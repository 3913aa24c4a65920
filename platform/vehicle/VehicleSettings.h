// platform/vehicle/VehicleSettings.h
// Process-wide settings of the vehicle controller: which on-screen driving scheme the player
// uses and how sensitive the steering is. Main thread.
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
    static constexpr float kLeastSensitivity = 0.3f;

    static MobileController mobileController() { return s_mobileController; }
    /// Sets the scheme by its number 0 to 3; any other number changes nothing (false).
    static bool setMobileController(int index);

    /// kLeastSensitivity to 1: how the driver's steering reaches the wheels, whatever the scheme
    /// (steeringResponse and VehicleController's steering speed).
    static float steeringSensitivity() { return s_steeringSensitivity; }
    /// Kept within kLeastSensitivity to 1; a value that is not a number counts as 1.
    static void setSteeringSensitivity(float sensitivity);

private:
    static inline MobileController s_mobileController = MobileController::STEERING_WHEEL;
    static inline float s_steeringSensitivity = 1.0f;
};

/// The steering the wheels are asked for when the driver asks for `steer` (-1 to 1) at
/// `sensitivity`: |steer| raised to 2 - sensitivity, its sign kept. Full lock stays full lock and
/// the centre stays the centre; in between, a less sensitive setting steers less (half travel
/// steers 0.31 at the least sensitivity), so small movements of a wheel, stick or tilt are calm.
float steeringResponse(float steer, float sensitivity);

}  // namespace platform
