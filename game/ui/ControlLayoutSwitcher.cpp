// game/ui/ControlLayoutSwitcher.cpp
#include "game/ui/ControlLayoutSwitcher.h"

#include <cstddef>

#include "engine/core/SceneObject.h"
#include "game/ui/MenuHelpers.h"
#include "game/ui/SenstivityController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace game {

void ControlLayoutSwitcher::start() {
    // A level started without the menu (a retry, the command line) drives as the profile says
    // too: its layout, and its steering sensitivity before the settings ever open.
    if (const PlayerDataSerializeable* data = liveProfile()) {
        platform::VehicleSettings::setMobileController(data->SelectedControl);
        applySteeringSensitivity(data->SensivityValue);
    }
    update();
}

void ControlLayoutSwitcher::update() {
    const int chosen = static_cast<int>(platform::VehicleSettings::mobileController());
    if (chosen == m_shown) {
        return;
    }
    m_shown = chosen;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        setShown(layouts[i], static_cast<int>(i) == chosen);
    }
}

}  // namespace game
