// game/ui/RateUIMenuManager.cpp
#include "game/ui/RateUIMenuManager.h"

#include "game/core/MConstants.h"
#include "game/ui/MenuHelpers.h"
#include "game/ui/OutboundLink.h"

namespace game {

namespace {

// Not saved here: the next profile save stores it.
void stopAsking() {
    if (PlayerDataSerializeable* data = liveProfile()) {
        data->isRateUSDone = true;
    }
}

}  // namespace

// Each opening begins again at the first step, even if the prompt was last closed at the second.
void RateUIMenuManager::onEnable() {
    setShown(UI1, true);
    setShown(UI2, false);
}

void RateUIMenuManager::enjoyingGame() {
    setShown(UI1, false);
    setShown(UI2, true);
}

void RateUIMenuManager::RateUSURL() {
    closeRateUs();
    openOutboundLink(MConstants::RATE_US);
    stopAsking();
}

void RateUIMenuManager::NeverShoRateUS() {
    closeRateUs();
    stopAsking();
}

// Closing by itself leaves isRateUSDone as it was; the rating and refusing buttons set it through
// stopAsking.
void RateUIMenuManager::closeRateUs() {
    owner().setActive(false);
}

}  // namespace game
