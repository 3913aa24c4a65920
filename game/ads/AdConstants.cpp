// game/ads/AdConstants.cpp
#include "game/ads/AdConstants.h"

namespace game {

// Restores the fields by repeating the header's initialisers, so a default changed there must
// change here too.
void AdConstants::reset() {
    limitAds = false;
    showAd = false;
    showBannerAd = false;
    isRewardedAd = false;
    sawRewardedAd = false;
    sawCompleteRewardedAd = false;
    shouldShowRateMenu = true;
    currentState = States::OnGameOver;
}

}  // namespace game
