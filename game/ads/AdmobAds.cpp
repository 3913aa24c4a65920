// game/ads/AdmobAds.cpp
#include "game/ads/AdmobAds.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdmobAdListener.h"
#include "game/ads/AdsManager.h"
#include "game/core/PlayerDataController.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"

namespace game {

namespace {

// Keeps a banner, an interstitial and a rewarded ad of its own, on an object that survives scene
// changes. Unless the player has bought ads off, start loads all three and shows the banner; later
// calls show or hide them. Most handlers only log, but the rewarded ad's close and earned events
// go through AdmobAdListener's main-thread helper, to load the next video and to pay through
// AdsManager.
void note(const char* line) {  // the handlers' lines; any thread
    engine::Log::info(line);
}

}  // namespace

void AdmobAds::awake() {
    instance = this;
    engine::dontDestroyOnLoad(owner());
}

void AdmobAds::start() {
    const auto* profile = PlayerDataController::Instance;
    // A missing profile counts as not purchased, so the ads still load.
    if (profile && profile->playerData.adspurchased) {
        return;
    }
    RequestBanner();
    RequestInterstitial();
    RequestVideoAd();
    // Comes after RequestBanner because ShowBanner does nothing until the view exists.
    ShowBanner();
}

void AdmobAds::onDestroy() {
    if (bannerView) {
        bannerView->destroy();
    }
    if (interstitial) {
        interstitial->destroy();
    }
    if (rewardBasedVideo) {
        rewardBasedVideo->destroy();
    }
    // Cleared only if it still points here, so a newer instance that has registered itself stays
    // reachable.
    if (instance == this) {
        instance = nullptr;
    }
}

platform::AdRequest AdmobAds::createAdRequest() {
    return platform::AdRequest{};
}

// Each call replaces the banner with a new one at the top, and the new view is not shown by this
// method; a caller that wants it visible calls ShowBanner afterwards.
void AdmobAds::RequestBanner() {
    if (bannerView) {
        bannerView->destroy();
    }
    bannerView = platform::BannerView::create(androidBanner, platform::AdSize::banner(),
                                              platform::AdPosition::TOP);
    bannerView->onAdLoaded.attach([] { note("HandleAdLoaded event received."); });
    bannerView->onAdFailedToLoad.attach([](const platform::AdError&) {});
    bannerView->onAdOpening.attach([] { note("HandleAdOpened event received"); });
    bannerView->onAdClosed.attach([] { note("HandleAdClosed event received"); });
    bannerView->loadAd(createAdRequest());
}

void AdmobAds::RequestInterstitial() {
    if (interstitial) {
        interstitial->destroy();
    }
    interstitial = platform::InterstitialAd::create(androidInterstitial);
    interstitial->onAdLoaded.attach([] { note("HandleInterstitialLoaded event received."); });
    interstitial->onAdFailedToLoad.attach([](const platform::AdError&) {});
    interstitial->onAdOpening.attach([] { note("HandleInterstitialOpened event received"); });
    interstitial->onAdClosed.attach([] { note("HandleInterstitialClosed event received"); });
    interstitial->loadAd(createAdRequest());
}

// The rewarded object is made once and loaded again in place after each showing: a spent ad of
// the network cannot load again, so "in place" is a new ad under the same handlers.
void AdmobAds::RequestVideoAd() {
    // An ad that is not loaded is dropped, whether spent, failed or still loading, so what remains
    // below is either empty or ready to show. A ready ad is kept, which makes repeated calls
    // cheap.
    if (rewardBasedVideo && !rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->destroy();
        rewardBasedVideo.reset();
    }
    if (rewardBasedVideo) {
        return;  // loaded already
    }
    rewardBasedVideo = platform::RewardedAd::create(androidVideoAd);
    platform::RewardedAd& ad = *rewardBasedVideo;
    ad.onAdLoaded.attach([] { note("HandleVideoAdLoaded event received."); });
    ad.onAdOpening.attach([] { note("HandleAdOpened event received"); });
    ad.onAdClosed.attach([this] {
        // The close may arrive on another thread, while RequestVideoAd replaces the member that
        // the main thread reads. The move also cancels the reload if this object is destroyed
        // first.
        AdmobAdListener::postIfAlive(this, [this] {
            note("HandleVideoAdClosed event received");
            RequestVideoAd();
        });
    });
    // The reward opens screens: it is paid on the main thread, once per earned event.
    ad.onUserEarnedReward.attach([this](const platform::Reward& reward) {
        // The reward is captured by value because the event's reference may be gone when the
        // posted work runs. This object serves only as the life check: if it has died by then,
        // nothing is paid.
        AdmobAdListener::postIfAlive(this, [reward] {
            if (!AdsManager::instance) {
                // Without a facade there is no one to pay the reward, so the log line claiming a
                // payment is skipped too.
                return;
            }
            AdsManager::instance->admobRewardedAdCallBack(true);
            engine::Log::info("User rewarded with: " + std::to_string(reward.amount) + " " +
                              reward.type);
        });
    });
    ad.loadAd(createAdRequest());
}

void AdmobAds::ShowBanner() {
    if (bannerView) {
        bannerView->show();
    }
}

void AdmobAds::HideBanner() {
    if (bannerView) {
        bannerView->hide();
    }
}

void AdmobAds::ShowInterstitial() {
    if (IsInterstitialAvailable()) {
        interstitial->show();
    } else {
        engine::Log::info("Interstitial is not ready yet.");
    }
    RequestInterstitial();
}

bool AdmobAds::IsInterstitialAvailable() const {
    return interstitial && interstitial->isLoaded();
}

// False before the first request and while a video is still loading, so callers can ask at any
// moment without checking for the ad first.
bool AdmobAds::IsVideoAvailable() const {
    return rewardBasedVideo && rewardBasedVideo->isLoaded();
}

void AdmobAds::showVideoAd() {
    if (rewardBasedVideo) {
        rewardBasedVideo->show();  // the network refuses one not loaded, and says so
    }
}

}  // namespace game
