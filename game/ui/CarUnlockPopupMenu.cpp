// game/ui/CarUnlockPopupMenu.cpp
#include "game/ui/CarUnlockPopupMenu.h"

#include "game/ui/MenuHelpers.h"

namespace game {

void CarUnlockPopupMenu::onEnable() {
    playerData = liveProfile();
    if (!playerData) {
        return;
    }
    // Without a record for the selected vehicle the label keeps its earlier text. The profile is
    // fetched anew at each enable, so the price follows the current selection.
    if (const PlayerCar* car = recordAt(playerData->CarsList, playerData->CurrentSelectedVehicle)) {
        setLabel(requiredCoins, isUpgrade ? car->UpgradePrice : car->UnlockPrice);
    }
}

}  // namespace game
