// game/ui/CongratsPopup.cpp
#include "game/ui/CongratsPopup.h"

#include "game/ui/HudMenuManager.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"

namespace game {

void CongratsPopup::onEnable() {
    playerData = liveProfile();
    setLabel(requiredCoins, Reward);
}

void CongratsPopup::onDisable() {
    // Closing pays, and so does unloading the scene with the popup open. Only one of the two
    // hubs lives in a scene; the menu is asked first so a reward is never paid twice.
    if (auto* menu = MainMenuManager::Instance) {
        menu->RewardCoins(Reward);
    } else if (auto* hud = HudMenuManager::instance) {
        hud->RewardCoins(Reward);
    }
}

}  // namespace game
