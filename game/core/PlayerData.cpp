// game/core/PlayerData.cpp
#include "game/core/PlayerData.h"

namespace game {

// Copies the component's balances and the objects behind its two reference lists into plain
// values, in list order. A missing object leaves no gap: with the second of three cars gone, the
// third lands at index 1.
ProfileDefaults PlayerData::toDefaults() const {
    ProfileDefaults d;
    d.PlayerGold = PlayerGold;
    d.PlayerCash = PlayerCash;
    d.CurrentPlayerLevel = CurrentPlayerLevel;
    d.CurrentMode = CurrentMode;
    for (const auto& ref : CarsList) {
        if (const DataContainerCar* car = ref.get()) {
            // Filled by position, so this order must match the members of the target struct.
            d.CarsList.push_back({car->ID, car->UnlockPrice, car->UnlockLevel, car->UpgradePrice,
                                  car->UpgradeLevel, car->Speed, car->Acceleration, car->Control,
                                  car->N2O, car->isLocked, car->isFullyUpgraded});
        }
    }
    for (const auto& ref : envioronmentList) {
        if (const PlayerEnvironmentDefaultData* env = ref.get()) {
            d.envioronmentList.push_back({env->ID, env->UnlockPrice, env->isLocked});
        }
    }
    return d;
}

}  // namespace game
