// game/ui/AdsRemover.cpp
#include "game/ui/AdsRemover.h"

#include "game/ui/MainMenuManager.h"

namespace game {

void AdsRemover::onDisable() {
    // The grant goes through the main menu; without one nothing happens here.
    if (MainMenuManager* menu = MainMenuManager::Instance) {
        menu->RemoveAds();
    }
}

}  // namespace game
