// game/ui/SenstivityController.cpp
#include "game/ui/SenstivityController.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/MenuHelpers.h"
#include "platform/vehicle/VehicleSettings.h"

namespace game {

void applySteeringSensitivity(float value) {
    platform::VehicleSettings::setSteeringSensitivity(value);
    // Reads the value back instead of copying `value`, so the HUD holds the figure the vehicle
    // settings actually kept.
    HudMenuManager::sensitivity = platform::VehicleSettings::steeringSensitivity();
}

void SenstivityController::onEnable() {
    if (const PlayerDataSerializeable* data = liveProfile()) {
        // A stored value below the least allowed is raised to it; without a profile, Value keeps
        // what it last held.
        Value = std::max(data->SensivityValue, platform::VehicleSettings::kLeastSensitivity);
    }
    applySteeringSensitivity(Value);
    Value = HudMenuManager::sensitivity;  // as kept: within 0.3 to 1
    if (engine::Slider* s = slider.get()) {
        // Set without the change event, so that merely opening the settings does not run
        // OnValueChanged and mark the profile for saving.
        s->setValueWithoutNotify(Value);
    }
    m_changed = false;
}

void SenstivityController::OnValueChanged(float value) {
    applySteeringSensitivity(value);
    Value = HudMenuManager::sensitivity;
    if (PlayerDataSerializeable* data = liveProfile()) {
        // Stores the value as kept, not the slider's raw one, so the profile, the HUD and the
        // steering agree.
        data->SensivityValue = Value;
        m_changed = true;
    }
}

void SenstivityController::onDisable() {
    if (m_changed) {
        saveProfile();
        m_changed = false;
    }
}

}  // namespace game
