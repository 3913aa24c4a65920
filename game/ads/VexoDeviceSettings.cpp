// game/ads/VexoDeviceSettings.cpp
#include "game/ads/VexoDeviceSettings.h"

#include "engine/system/Application.h"
#include "game/ads/AdConstants.h"

namespace game {

// Judges the machine when the component awakes; either sign alone is enough to limit ads. The
// system is matched as a substring, so "Android OS 8.1.0" counts too, while exactly 1024 MB is not
// little memory.
bool VexoDeviceSettings::isLowEndDevice(std::string_view operatingSystem, int memory) {
    const bool limitedSystem = operatingSystem.find("Android OS 8.1") != std::string_view::npos;
    const bool littleMemory = memory > 0 && memory < kLowEndMemory;
    return limitedSystem || littleMemory;
}

void VexoDeviceSettings::LowDeviceCheck() {
    if (isLowEndDevice(engine::Application::operatingSystem(),
                       engine::Application::systemMemorySize())) {
        AdConstants::limitAds = true;  // never cleared within the process
    }
}

void VexoDeviceSettings::awake() {
    LowDeviceCheck();
}

}  // namespace game
