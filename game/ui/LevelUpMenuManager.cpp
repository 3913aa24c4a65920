// game/ui/LevelUpMenuManager.cpp
#include "game/ui/LevelUpMenuManager.h"

#include "game/ui/MenuHelpers.h"

namespace game {

// Shows the reward and the rank about to be reached, then on collecting adds both to the profile
// taken at enabling and saves.
void LevelUpMenuManager::onEnable() {
    playerData = liveProfile();
    setLabel(requiredCoins, Reward);
    if (playerData) {
        setLabel(rankText, playerData->Rank + 1);
    }
}

void LevelUpMenuManager::giveReward() {
    if (!playerData) {
        return;
    }
    playerData->PlayerGold += Reward;
    playerData->Rank += 1;
    saveProfile();
}

}  // namespace game
