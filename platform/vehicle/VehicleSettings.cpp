// platform/vehicle/VehicleSettings.cpp
#include "platform/vehicle/VehicleSettings.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool VehicleSettings::setMobileController(int index) {
    if (index < 0 || index > 3) {
        // Tested before the cast, so the stored scheme is one of the four named enumerators.
        return false;
    }
    s_mobileController = static_cast<MobileController>(index);
    return true;
}

void VehicleSettings::setSteeringSensitivity(float sensitivity) {
    // NaN is tested first because std::clamp would hand it back unchanged.
    s_steeringSensitivity =
        std::isnan(sensitivity) ? 1.0f : std::clamp(sensitivity, kLeastSensitivity, 1.0f);
}

float steeringResponse(float steer, float sensitivity) {
    const float s = std::clamp(sensitivity, VehicleSettings::kLeastSensitivity, 1.0f);
    // The power is taken of the magnitude, since a negative base with a fractional exponent gives
    // NaN: -0.25 at 0.5 becomes -0.125.
    return std::copysign(std::pow(std::fabs(steer), 2.0f - s), steer);
}

}  // namespace platform
