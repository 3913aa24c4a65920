// game/ui/OutOfCashMenu.cpp
#include "game/ui/OutOfCashMenu.h"

#include "game/ui/MenuHelpers.h"

namespace game {

void OutOfCashMenu::onEnable() {
    playerData = liveProfile();
    if (!playerData) {
        return;
    }
    setLabel(requiredCoins, requiredCoinsAmount - playerData->PlayerGold);
    setLabel(totalCoins, playerData->PlayerGold);
}

}  // namespace game
