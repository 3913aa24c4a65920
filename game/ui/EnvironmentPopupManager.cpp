// game/ui/EnvironmentPopupManager.cpp
#include "game/ui/EnvironmentPopupManager.h"

#include "game/ui/MenuHelpers.h"

namespace game {

void EnvironmentPopupManager::onEnable() {
    playerData = liveProfile();
    if (!playerData) {
        return;
    }
    // SelectEnviornMent stores the picked number in CurrentEnvironment before it opens this popup,
    // so the price is that pick's. Without a record the label keeps its text.
    if (const PlayerEnvironment* environment =
            recordAt(playerData->envioronmentList, playerData->CurrentEnvironment)) {
        setLabel(requiredCoins, environment->UnlockPrice);
    }
}

}  // namespace game
