// platform/vehicle/VehicleSettings.cpp
#include "platform/vehicle/VehicleSettings.h"

namespace platform {

bool VehicleSettings::setMobileController(int index) {
    if (index < 0 || index > 3) {
        return false;
    }
    s_mobileController = static_cast<MobileController>(index);
    return true;
}

}  // namespace platform
