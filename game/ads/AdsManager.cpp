// game/ads/AdsManager.cpp
// [SECTION] Lifecycle
// [SECTION] Banner and native ad
// [SECTION] Interstitials
// [SECTION] Rewarded videos
// [SECTION] App-open ad
#include "game/ads/AdsManager.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ads/AdRewardHooks.h"
#include "game/ads/AdmobAdListener.h"
#include "game/core/PlayerDataController.h"

namespace game {

namespace {

AdmobAdListener* adapter() {
    return AdmobAdListener::instance;
}

// A missing profile owner counts as no purchase: the facade then behaves as for a new player
// who bought nothing, rather than failing.
bool adsPurchased() {
    const auto* owner = PlayerDataController::Instance;
    return owner && owner->playerData.adspurchased;
}

// The first menu interstitial a new profile would see is skipped: the first asking marks the
// profile as seen and saves it. Answers whether this asking was that first one.
bool passFirstTimeGate() {
    auto* owner = PlayerDataController::Instance;
    if (!owner || owner->playerData.isNotFirstTime) {
        return false;
    }
    owner->playerData.isNotFirstTime = true;
    owner->Save();
    return true;
}

bool videoAvailable() {
    const auto* ads = adapter();
    return ads && ads->IsVideoAdAvailAble();
}

bool staticAvailable() {
    const auto* ads = adapter();
    return ads && ads->IsStaticAdAvailAble();
}

void showVideoAd() {
    if (auto* ads = adapter()) {
        ads->ShowVideoAd();
    }
}

void showStaticAd() {
    if (auto* ads = adapter()) {
        ads->ShowStaticAd();
    }
}

void pay(AdReward reward) {
    if (auto* screens = AdRewardHooks::instance) {
        screens->payReward(reward);
    }
}

}  // namespace

// [SECTION] Lifecycle

void AdsManager::resetToProgramStart() {
    count = 2;
    boolReset();
    rewardedVideoCallback = nullptr;
}

void AdsManager::awake() {
    instance = this;
}

void AdsManager::start() {
    engine::dontDestroyOnLoad(owner());
}

void AdsManager::onDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

// [SECTION] Banner and native ad

void AdsManager::setPosition(std::int32_t isGamePlay) {
    if (auto* ads = adapter()) {
        ads->setPosition(isGamePlay);
    }
}

void AdsManager::SetPortraitBanner() {
    if (auto* ads = adapter()) {
        ads->SetPortraitBanner();
    }
}

void AdsManager::RequestBanner() {
    if (auto* ads = adapter(); ads && !adsPurchased()) {
        ads->ShowBannerAd();
    }
}

void AdsManager::RemoveBanner() {
    if (auto* ads = adapter()) {
        ads->HideBannerAd();
    }
}

void AdsManager::ShowHideNativeAd(bool isShow) {
    auto* ads = adapter();
    if (!ads) {
        return;
    }
    if (isShow && !removeAds) {
        ads->ShowNativeBannerAd();
    } else {
        ads->HideNativeBannerAd();
    }
}

void AdsManager::RequestInterstitial() {
    // The level start asks for nothing: interstitials are loaded at start-up and after closing.
}

// [SECTION] Interstitials

bool AdsManager::isGamePlayAdReadyToShow() const {
    return !removeAds && (videoAvailable() || staticAvailable());
}

bool AdsManager::isMenuAdReadyToShow() {
    if (adsPurchased() || passFirstTimeGate()) {
        return false;
    }
    return videoAvailable();
}

void AdsManager::ShowPlacementAd() {
    if (adsPurchased()) {
        return;
    }
    if (videoAvailable()) {
        showVideoAd();
    } else {
        showStaticAd();
    }
    RemoveBanner();
}

void AdsManager::ShowPauseStaticAd() {
    if (adsPurchased()) {
        return;
    }
    showStaticAd();
    RemoveBanner();
}

bool AdsManager::ShowPlacementAdForReset() {
    if (!staticAvailable()) {
        return false;
    }
    ShowPlacementAd();
    return true;
}

void AdsManager::showChartBoostInterstial() {
    if (adsPurchased() || passFirstTimeGate()) {
        return;
    }
    if (videoAvailable()) {
        showVideoAd();
    }
}

void AdsManager::showAdmob() {
    if (!adsPurchased() && videoAvailable()) {
        showVideoAd();
    }
}

void AdsManager::ShowPlacementAdTolvane() {
    if (adsPurchased()) {
        return;
    }
    if (videoAvailable() && count % 2 == 0) {
        showVideoAd();
    } else {
        showStaticAd();
    }
    ++count;
}

// [SECTION] Rewarded videos

bool AdsManager::isAdReady() const {
    const auto* ads = adapter();
    return ads && ads->isRewardedAdReady();
}

void AdsManager::boolReset() {
    isUnLockLevel = false;
    isSkipLevel = false;
    isDoubleCoin = false;
    isBuyItem = false;
}

void AdsManager::ShowRewardedAdd() {
    if (isAdReady()) {
        adapter()->ShowRewardedAd();
    } else {
        NoRewardedAdAvailable();
    }
}

void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback, bool /*showErrorMessage*/) {
    if (!isAdReady()) {
        rewardedVideoCallback = nullptr;
        if (callback) {
            callback(false);
        }
        return;
    }
    rewardedVideoCallback = std::move(callback);
    ShowRewardedAdd();
}

void AdsManager::NoRewardedAdAvailable() {
    if (auto* screens = AdRewardHooks::instance) {
        screens->showNoVideoNotice();
    }
}

void AdsManager::admobRewardedAdCallBack(bool isSucces) {
    // Taken out first, so that a callback that asks for another video keeps its own.
    RewardedVideoCallback callback = std::exchange(rewardedVideoCallback, nullptr);
    if (callback) {
        callback(isSucces);
        return;
    }
    if (!isSucces) {
        return;  // closed early: the purpose stays set until the next request clears it
    }
    struct Purpose {
        bool* flag;
        AdReward reward;
    };
    const Purpose inOrder[] = {{&isUnLockLevel, AdReward::UNLOCK_LEVEL},
                               {&isDoubleCoin, AdReward::DOUBLE_COIN},
                               {&isSkipLevel, AdReward::SKIP_LEVEL},
                               {&isBuyItem, AdReward::BUY_ITEM}};
    for (const Purpose& purpose : inOrder) {
        if (*purpose.flag) {
            *purpose.flag = false;
            pay(purpose.reward);
            return;
        }
    }
    pay(AdReward::FREE_GOLD);
}

// [SECTION] App-open ad

bool AdsManager::AppOpenLoaded() const {
    const auto* ads = adapter();
    return ads && ads->isAppOpenLoaded();
}

void AdsManager::RequestAppOpen() {
    if (auto* ads = adapter()) {
        ads->ShowAppOpen();
    }
}

}  // namespace game
