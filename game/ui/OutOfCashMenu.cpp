// game/ui/OutOfCashMenu.cpp
#include "game/ui/OutOfCashMenu.h"

#include "game/ui/MenuHelpers.h"

namespace game {

// Keeps the last refused price and currency in statics, so refused() has to run before the notice
// is enabled and fills its labels.
void OutOfCashMenu::refused(std::int32_t price, Currency currency) {
    requiredCoinsAmount = price;
    requiredCurrency = currency;
}

void OutOfCashMenu::onEnable() {
    playerData = liveProfile();
    if (!playerData) {
        return;
    }
    const bool cash = requiredCurrency == Currency::CASH;
    const std::int32_t balance = cash ? playerData->PlayerCash : playerData->PlayerGold;
    // A price of 5000 against a balance of 3200 shows 1800.
    setLabel(requiredCoins, requiredCoinsAmount - balance);
    setLabel(totalCoins, balance);
    if (title) {
        title->text = cash ? "Not enough cash" : "Not enough gold";
    }
}

}  // namespace game
