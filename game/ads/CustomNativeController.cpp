// game/ads/CustomNativeController.cpp
#include "game/ads/CustomNativeController.h"

#include "engine/core/SceneObject.h"
#include "game/ads/AdsManager.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"

namespace game {

// While enabled, swaps the banner for the native ad or, when none is loaded, for the fallback
// card; disabling asks for the banner again. The choice is made once per enabling, so an ad loaded
// later waits for the next one.
void CustomNativeController::onEnable() {
    AdsManager* ads = AdsManager::instance;
    if (ads) {
        ads->RemoveBanner();
    }
    if (ads && MConstants::ISNATIVE_AD_LOADED) {
        ads->ShowHideNativeAd(true);  // shown whatever was bought: only the build switch hides it
        if (CustomNativeAd) {
            CustomNativeAd->setActive(false);
        }
        return;
    }
    // Without a profile owner the card keeps whatever active state it had.
    if (const PlayerDataController* owner = PlayerDataController::Instance;
        owner && CustomNativeAd) {
        CustomNativeAd->setActive(!owner->playerData.adspurchased);
    }
}

void CustomNativeController::onDisable() {
    if (AdsManager* ads = AdsManager::instance) {
        ads->RequestBanner();
        ads->ShowHideNativeAd(false);
    }
}

}  // namespace game
