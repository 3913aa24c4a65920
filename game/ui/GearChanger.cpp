// game/ui/GearChanger.cpp
#include "game/ui/GearChanger.h"

#include "game/ui/DashboardGearButton.h"
#include "game/ui/HudMenuManager.h"

namespace game {

void GearChanger::ChangeGear() {
    if (HudMenuManager* hud = HudMenuManager::instance) {
        if (DashboardGearButton* button = hud->dashboardGearButton.get()) {
            button->setGearToggle(true);
        }
    }
}

void GearChanger::start() {
    // Runs once per start: if the HUD or its button is absent when the delay ends, the toggle is
    // left alone and not retried.
    invoke("ChangeGear", kDelay, [this] { ChangeGear(); });
}

}  // namespace game
