// game/ui/PurchasingConfirmation.cpp
#include "game/ui/PurchasingConfirmation.h"

#include "game/ui/MainMenuManager.h"

namespace game {

void PurchasingConfirmation::onDisable() {
    if (auto* menu = MainMenuManager::Instance) {  // the menu scene's popup only
        menu->PurchasedCoins(Count);
    }
}

}  // namespace game
