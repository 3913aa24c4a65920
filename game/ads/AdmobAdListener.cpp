// game/ads/AdmobAdListener.cpp
// [SECTION] Life and start-up
// [SECTION] Full-screen ads
// [SECTION] Rewarded outcome
// [SECTION] Banner and medium rectangle
// [SECTION] App-open ad
// [SECTION] Reports and helpers
#include "game/ads/AdmobAdListener.h"

#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "game/ads/AdAnalysisSink.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BgManager.h"
#include "game/ads/InternetCheck.h"
#include "game/ads/MediationInitialization.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MainThreadDispatcher.h"
#include "platform/ads/RewardedAd.h"

namespace game {

namespace {

using platform::AdPosition;

// Each load creates an ad object, attaches its handlers and only then starts the load. Network
// events that change game state are posted to the main thread and dropped if the adapter has died
// by then. The facade asks whether an ad is loaded and then shows it; a close event leads to the
// next load when the device is online. The flag adViewed ties the ad kinds together: an ad that
// opens sets it, and the app-open ad gives way once while it is set. Ads removed, limited ads and
// connectivity decide which loads are attempted.
constexpr float kSetFalseDelay = 0.5f;      // s of scaled time after a close
constexpr float kClosedRewardDelay = 0.1f;  // s of scaled time: an earned event may still come
constexpr float kAppOpenShowDelay = 0.2f;   // s of scaled time

const char* flagText(bool value) {
    return value ? "True" : "False";
}

// Without a facade the answer is false, so ads count as wanted until the facade exists and says
// otherwise.
bool removeAds() {
    return AdsManager::instance && AdsManager::instance->removeAds;
}

// A show is reported by its label only; with no sink in place the report is dropped, not kept for
// later.
void reportShown(const char* label) {
    if (AdAnalysisSink::instance) {
        AdAnalysisSink::instance->AdAnalysis(label);
    }
}

}  // namespace

// [SECTION] Life and start-up

void AdmobAdListener::awake() {
    // The active units are copies, so test mode can overwrite them in applyTestUnits without
    // touching the scene settings. They must be filled before the first load, because each ad
    // takes its unit when it is created.
    instance = this;
    admobAppId = gp_admobAppId;
    admobBanner = gp_admobBanner;
    admobStatic = gp_admobStatic;
    admobInterstitial = gp_admobInterstitial;
    admobRewarded = gp_admobRewarded;
    admobNativeBanner = gb_admobNativeBanner;
    admobAppOpen = gb_admobAppOpen;
}

// The ads go first: once destroyed, no handler of theirs is running or can run.
void AdmobAdListener::onDestroy() {
    for (auto* ad : {interstitialStatic.get(), interstitialVideo.get()}) {
        if (ad) {
            ad->destroy();
        }
    }
    if (rewardBasedVideo) {
        rewardBasedVideo->destroy();
    }
    for (auto* view : {bannerView.get(), nativeBannerView.get()}) {
        if (view) {
            view->destroy();
        }
    }
    if (appOpen) {
        appOpen->destroy();
    }
    // A later adapter's awake may have taken over the pointer already; clearing it unconditionally
    // would unregister that live one.
    if (instance == this) {
        instance = nullptr;
    }
}

// The test units are swapped in and the start-up load begins in one posted piece of work, in that
// order. The other way round, the load could create ads with the real units while in test mode.
void AdmobAdListener::loadAds() {  // any thread
    onMain([this] {
        applyTestUnits();
        startRoutine(LoadAdsNow());
    });
}

void AdmobAdListener::applyTestUnits() {
    if (!AdsManager::instance || !AdsManager::instance->testMode) {
        return;
    }
    admobBanner = kTestBanner;
    admobStatic = kTestInterstitial;
    admobInterstitial = kTestInterstitial;
    admobRewarded = kTestRewarded;
    admobAppOpen = kTestAppOpen;
}

// Two conditions select the start-up loads. Removed ads cancel the app-open ad, banner, static
// interstitial and medium rectangle; limited ads cancel the video interstitial and the rewarded
// ad. With ads removed but not limited, for example, just the video and, if loadRewardedAd is set,
// the rewarded ad are loaded. Offline, nothing is requested and no retry is planned here.
engine::Routine AdmobAdListener::LoadAdsNow() {
    if (online()) {
        if (!removeAds()) {
            if (appOpenWanted()) {
                RequestAppOpen();
            }
            RequestBannerAd();
            startRoutine(RequestStaticAd());
        }
        if (!AdConstants::limitAds) {
            startRoutine(RequestVideoAd());
            if (loadRewardedAd) {
                startRoutine(RequestAdmobRewardedAd());
            }
        }
        if (!removeAds()) {
            RequestNativeBannerAd();
            // Hiding needs the view that the line before creates. NativeBanner_OnAdLoaded hides it
            // again once its content arrives.
            HideNativeBannerAd();
        }
    }
    co_await engine::NextFrame{};
}

// Until mediation is up this requests no ad and asks only for a fresh connectivity probe, so
// callers can repeat the call until both are ready.
void AdmobAdListener::RequestIntertialVideoAd() {
    auto* mediation = MediationInitialization::Instance;
    if (!mediation || !mediation->isMediationInitialized) {
        if (InternetCheck::Instance) {
            InternetCheck::Instance->CheckInternetAvailablity();
        }
        return;
    }
    // IsVideoAdAvailAble is also false when ads are limited, so the second test is needed: without
    // it a limited device would request a video it will never show.
    if (!IsVideoAdAvailAble() && !AdConstants::limitAds) {
        startRoutine(RequestVideoAd());
    }
    if (!IsStaticAdAvailAble()) {
        startRoutine(RequestStaticAd());
    }
}

// [SECTION] Full-screen ads

std::shared_ptr<platform::InterstitialAd> AdmobAdListener::newInterstitial(
    const std::string& adUnit, bool isStatic) {
    auto ad = platform::InterstitialAd::create(adUnit);
    ad->onAdFailedToLoad.attach(
        [](const platform::AdError& error) { Interstitial_OnAdFailedToLoad(error.message); });
    ad->onAdLoaded.attach([] {});  // nothing to do: the facade asks whether it is loaded
    // The handler lives inside the ad, so capturing the shared pointer would make the ad own
    // itself and never be freed. A raw pointer is enough, because the handler runs only while its
    // ad exists.
    platform::InterstitialAd* raw = ad.get();
    ad->onPaidEvent.attach([this, raw](const platform::AdValue& value) {
        reportPaidEvent(value, raw->getResponseInfo());
    });
    ad->onAdClosed.attach([this] { onMain([this] { Interstitial_OnAdClosed(); }); });
    ad->onAdOpening.attach([this, isStatic] {
        onMain([this, isStatic] {
            isStatic ? HandleInterstitialStaticOpen() : HandleInterstitialVideoOpen();
        });
    });
    // The load comes after all handlers are attached, so a quick answer from the network cannot be
    // missed.
    ad->loadAd(platform::AdRequest{});
    return ad;
}

engine::Routine AdmobAdListener::RequestStaticAd() {
    // The old ad is destroyed before its pointer is overwritten, so its handlers are finished
    // before the replacement takes the slot. The video and rewarded requests follow the same
    // order.
    if (interstitialStatic) {
        interstitialStatic->destroy();
    }
    interstitialStatic = newInterstitial(admobStatic, true);
    co_await engine::NextFrame{};
}

engine::Routine AdmobAdListener::RequestVideoAd() {
    if (interstitialVideo) {
        interstitialVideo->destroy();
    }
    interstitialVideo = newInterstitial(admobInterstitial, false);
    co_await engine::NextFrame{};
}

engine::Routine AdmobAdListener::RequestAdmobRewardedAd() {
    if (rewardBasedVideo) {
        rewardBasedVideo->destroy();
    }
    rewardBasedVideo = platform::RewardedAd::create(admobRewarded);
    platform::RewardedAd* raw = rewardBasedVideo.get();
    raw->onAdLoaded.attach([] {});  // the facade asks whether it is loaded
    raw->onAdFailedToLoad.attach([](const platform::AdError&) {});  // the facade sees not ready
    raw->onAdOpening.attach([this] { onMain([this] { adViewed = true; }); });
    // Earned and closed are separate events whose order is not relied on. GaveReward leaves a mark
    // in sawCompleteRewardedAd, and ClosedReward reads it a moment later to decide whether the
    // video was left early.
    raw->onUserEarnedReward.attach(
        [this](const platform::Reward&) { onMain([this] { startRoutine(GaveReward()); }); });
    raw->onAdClosed.attach([this] { onMain([this] { startRoutine(ClosedReward()); }); });
    raw->onPaidEvent.attach([this, raw](const platform::AdValue& value) {
        reportPaidEvent(value, raw->getResponseInfo());
    });
    raw->loadAd(platform::AdRequest{});
    co_await engine::NextFrame{};
}

bool AdmobAdListener::IsStaticAdAvailAble() const {
    return interstitialStatic && interstitialStatic->isLoaded();
}

bool AdmobAdListener::IsVideoAdAvailAble() const {
    return !AdConstants::limitAds && interstitialVideo && interstitialVideo->isLoaded();
}

bool AdmobAdListener::isRewardedAdReady() const {
    return rewardBasedVideo && rewardBasedVideo->isLoaded();
}

// The flags change only when show() accepts the ad; a refusal leaves them as they were and starts
// no reload. With nothing loaded, the call shows nothing and requests an ad for a later call
// instead.
void AdmobAdListener::ShowStaticAd() {
    if (IsStaticAdAvailAble()) {
        if (interstitialStatic->show()) {
            staticAdOpened = true;
            AdConstants::showAd = false;
            reportShown("ADMOB_STATIC");
        }
        return;
    }
    if (online()) {
        onMain([this] { startRoutine(RequestStaticAd()); });
    }
}

// Works as ShowStaticAd does, except that limited ads block both the showing and the reload.
void AdmobAdListener::ShowVideoAd() {
    if (IsVideoAdAvailAble()) {
        if (interstitialVideo->show()) {
            AdConstants::showAd = false;
            videoAdOpened = true;
            reportShown("ADMOB_VIDEO");
        }
        return;
    }
    if (!AdConstants::limitAds && online()) {
        onMain([this] { startRoutine(RequestVideoAd()); });
    }
}

// When no video is ready the facade is told first, even offline or with limited ads, so the player
// gets an answer; the reload that follows depends on both.
void AdmobAdListener::ShowRewardedAd() {
    if (isRewardedAdReady()) {
        AdConstants::showAd = false;
        if (rewardBasedVideo->show()) {
            reportShown("ADMOB_REWARDED");
        }
        return;
    }
    if (AdsManager::instance) {
        AdsManager::instance->NoRewardedAdAvailable();
    }
    if (!AdConstants::limitAds && online()) {
        onMain([this] { startRoutine(RequestAdmobRewardedAd()); });
    }
}

void AdmobAdListener::Interstitial_OnAdFailedToLoad(const std::string& message) {  // any thread
    engine::Log::info("Load error string: " + message);
}

// Both interstitials end here. Each flag is cleared before its reload is posted, so a repeated
// close event finds it false and does not load twice. If the device is offline at the close, the
// slot is filled by a later show attempt or by RequestIntertialVideoAd.
void AdmobAdListener::Interstitial_OnAdClosed() {
    assertMainThread();
    if (staticAdOpened) {
        staticAdOpened = false;
        if (online()) {
            onMain([this] { startRoutine(RequestStaticAd()); });
        }
    }
    if (videoAdOpened) {
        videoAdOpened = false;
        if (!AdConstants::limitAds && online()) {
            onMain([this] { startRoutine(RequestVideoAd()); });
        }
    }
}

void AdmobAdListener::HandleInterstitialStaticOpen() {
    assertMainThread();
    adViewed = true;
    engine::Log::info(std::string("InterstitialStaticOpen ") + flagText(adViewed));
}

void AdmobAdListener::HandleInterstitialVideoOpen() {
    assertMainThread();
    adViewed = true;
    engine::Log::info(std::string("InterstitialVideoOpen ") + flagText(adViewed));
}

// [SECTION] Rewarded outcome

engine::Routine AdmobAdListener::GaveReward() {
    assertMainThread();
    AdConstants::isRewardedAd = false;
    AdConstants::sawRewardedAd = true;
    // ClosedReward reads this mark; without it the close would report the same showing as
    // unrewarded after it has been paid.
    AdConstants::sawCompleteRewardedAd = true;
    if (AdsManager::instance) {
        AdsManager::instance->admobRewardedAdCallBack(true);
    }
    invoke("SetFalse", kSetFalseDelay, [this] { SetFalse(); });
    co_await engine::NextFrame{};
}

// The wait lets an earned event that arrived with the close count for this showing.
engine::Routine AdmobAdListener::ClosedReward() {
    co_await engine::WaitForSeconds{kClosedRewardDelay};
    assertMainThread();
    // If the close arrives at 0 s and the earned event at 0.05 s, the mark is set by the check at
    // 0.1 s and no failure is reported. If no earned event has come by then, the facade receives
    // false.
    if (!AdConstants::sawCompleteRewardedAd && AdsManager::instance) {
        AdsManager::instance->admobRewardedAdCallBack(false);
    }
    // The mark belongs to one showing. Left set, it would hide the failure of the next video the
    // player leaves early.
    AdConstants::sawCompleteRewardedAd = false;
    if (rewardBasedVideo && !AdConstants::limitAds && online()) {
        onMain([this] { startRoutine(RequestAdmobRewardedAd()); });
    }
    invoke("SetFalse", kSetFalseDelay, [this] { SetFalse(); });
}

// [SECTION] Banner and medium rectangle

void AdmobAdListener::RequestBannerAd() {
    if (bannerView) {
        return;
    }
    if (isSmartBanner) {
        adSize = platform::AdSize::banner();
    }
    bannerView = platform::BannerView::create(admobBanner, adSize, bannerPosition);
    platform::BannerView* raw = bannerView.get();
    // The handlers go before the load: the network may answer on its worker before it returns.
    raw->onAdLoaded.attach([this] { onMain([this] { Banner_OnAdLoaded(); }); });
    raw->onPaidEvent.attach([this, raw](const platform::AdValue& value) {
        reportPaidEvent(value, raw->getResponseInfo());
    });
    raw->onAdClosed.attach([this] { onMain([this] { Banner_onAdClosed(); }); });
    raw->onAdOpening.attach([this] { onMain([this] { Banner_OnAdOpening(); }); });
    raw->loadAd(platform::AdRequest{});
}

// The backdrop is sized from the view's own pixels, so this must be repeated whenever the banner
// loads, shows or moves. It does nothing when either the backdrop or the banner is absent.
void AdmobAdListener::placeBannerBackdrop() const {
    if (BgManager::instance && bannerView) {
        BgManager::instance->SetPosition(bannerView->getWidthInPixels(),
                                         bannerView->getHeightInPixels(),
                                         static_cast<std::int32_t>(bannerPosition));
    }
}

void AdmobAdListener::Banner_OnAdLoaded() {
    assertMainThread();
    // Ads may have been removed while this banner was loading, so the check made before the
    // request is repeated when it arrives.
    if (removeAds()) {
        HideBannerAd();
        return;
    }
    if (bannerView && bannerView->isShowing()) {
        placeBannerBackdrop();
    }
}

// The first call without a view only requests one and returns, so neither the show report nor the
// cleared showBannerAd flag applies to it. The show request is not remembered here.
void AdmobAdListener::ShowBannerAd() {
    if (!bannerView) {
        if (online()) {
            RequestBannerAd();
        }
        return;
    }
    bannerView->show();
    placeBannerBackdrop();
    reportShown("ADMOB_BANNER");
    AdConstants::showBannerAd = false;
}

void AdmobAdListener::HideBannerAd() {
    if (bannerView) {
        bannerView->hide();
    }
    // The backdrop is hidden even when no banner exists, so it cannot remain on screen by itself.
    if (BgManager::instance) {
        BgManager::instance->HideBg();
    }
}

// Kept without a banner too: a banner still loading when the level or menu asks for its place
// is created there, not at the default.
void AdmobAdListener::moveBanner(AdPosition position) {
    bannerPosition = position;
    if (!bannerView) {
        return;
    }
    bannerView->setPosition(position);
    if (bannerView->isShowing()) {  // a hidden banner's backdrop stays hidden
        placeBannerBackdrop();
    }
}

void AdmobAdListener::setPosition(std::int32_t isGamePlay) {
    moveBanner(isGamePlay == 0 ? AdPosition::TOP : AdPosition::BOTTOM);
}

void AdmobAdListener::SetPortraitBanner() {
    moveBanner(AdPosition::BOTTOM);
}

void AdmobAdListener::Banner_OnAdOpening() {
    assertMainThread();
    adViewed = true;
    engine::Log::info(std::string("Banner_OnAdOpen ") + flagText(adViewed));
}

void AdmobAdListener::Banner_onAdClosed() {
    assertMainThread();
    // The flag outlives the close by half a second, so an app-open request made as the player
    // returns from the click-through still finds it set.
    invoke("SetFalse", kSetFalseDelay, [this] { SetFalse(); });
    engine::Log::info(std::string("Interstitial_OnAdClosed ") + flagText(adViewed));
}

void AdmobAdListener::RequestNativeBannerAd() {
    MConstants::ISNATIVE_AD_LOADED = false;
    if (nativeBannerView) {
        return;
    }
    nativeBannerView = platform::BannerView::create(
        admobNativeBanner, platform::AdSize::mediumRectangle(), nativeBannerPosition);
    platform::BannerView* raw = nativeBannerView.get();  // handlers first, as the banner's
    raw->onAdLoaded.attach([this] { onMain([this] { NativeBanner_OnAdLoaded(); }); });
    raw->onPaidEvent.attach([this, raw](const platform::AdValue& value) {
        reportPaidEvent(value, raw->getResponseInfo());
    });
    raw->onAdOpening.attach([this] { onMain([this] { adViewed = true; }); });
    raw->onAdClosed.attach(
        [this] { onMain([this] { invoke("SetFalse", kSetFalseDelay, [this] { SetFalse(); }); }); });
    raw->loadAd(platform::AdRequest{});
}

void AdmobAdListener::NativeBanner_OnAdLoaded() {
    assertMainThread();
    engine::Log::info("Hide ad");
    MConstants::ISNATIVE_AD_LOADED = true;
    if (nativeBannerView) {
        nativeBannerView->hide();  // shown only when a screen asks for it
    }
}

// Like ShowBannerAd, a call without a view only starts the request. Otherwise it shows the view
// and places its own backdrop, separate from the banner's, at the bottom left.
void AdmobAdListener::ShowNativeBannerAd() {
    if (!nativeBannerView) {
        if (online()) {
            RequestNativeBannerAd();
        }
        return;
    }
    nativeBannerView->show();
    if (BgManager::instance) {
        BgManager::instance->SetNativePosition(nativeBannerView->getWidthInPixels(),
                                               nativeBannerView->getHeightInPixels(),
                                               BgManager::kBottomLeft);
    }
    reportShown("ADMOB_BANNER");
}

void AdmobAdListener::HideNativeBannerAd() {
    if (nativeBannerView) {
        nativeBannerView->hide();
    }
    if (BgManager::instance) {
        BgManager::instance->HideNativeBg();
    }
}

// [SECTION] App-open ad

// The completion may come after the adapter is gone: it holds a Ref, which knows.
void AdmobAdListener::RequestAppOpen() {
    platform::AppOpenAd::load(
        admobAppOpen, platform::ScreenOrientation::PORTRAIT, platform::AdRequest{},
        [this, alive = engine::Ref<const engine::Object>(this)](
            std::shared_ptr<platform::AppOpenAd> ad, std::optional<platform::AdError> error) {
            // The network's callback only forwards its result; the held ad is replaced on the main
            // thread. The lambda is mutable so that the ad can be moved out of its capture.
            postIfAlive(alive, [this, ad = std::move(ad), error = std::move(error)]() mutable {
                if (error) {
                    engine::Log::info("Failed to load the ad. (reason: " + error->message + ")");
                    // A failed load leaves the held ad and its load time untouched.
                    return;
                }
                AppOpenLoaded(std::move(ad));
            });
        });
}

// The new ad replaces the held one only now that it is loaded, so a failed refresh costs nothing.
// The handlers are attached before anyone can show it, and loadTime restarts its four hours.
void AdmobAdListener::AppOpenLoaded(std::shared_ptr<platform::AppOpenAd> ad) {
    assertMainThread();
    if (appOpen) {
        appOpen->destroy();
    }
    appOpen = std::move(ad);
    appOpen->onAdDidDismissFullScreenContent.attach(
        [this] { onMain([this] { AppOpenDismissed(); }); });
    appOpen->onAdFailedToPresentFullScreenContent.attach([this](const platform::AdError& error) {
        onMain([this, message = error.message] { AppOpenFailedToPresent(message); });
    });
    appOpen->onAdDidPresentFullScreenContent.attach(
        [this] { onMain([this] { AppOpenPresented(); }); });
    appOpen->onAdDidRecordImpression.attach(
        [] { engine::Log::info("Recorded ad impression"); });  // a log line: any thread
    loadTime = std::chrono::system_clock::now();
}

bool AdmobAdListener::isAppOpenLoaded() const {
    // The limit is exclusive: an ad loaded at 10:00 can still be shown at 13:59, but counts as
    // stale at exactly 14:00.
    return appOpen && std::chrono::system_clock::now() - loadTime < kAppOpenLifetime;
}

void AdmobAdListener::ShowAppOpen() {
    if (isAppOpenLoaded()) {
        // An interstitial's close leaves adViewed set. The first call after it clears the flag and
        // shows nothing, and the next call shows the app-open ad. The flag is tested only when a
        // fresh ad is held, so a call that merely reloads does not use it up.
        if (adViewed) {
            adViewed = false;  // back from another ad: that one was enough
            return;
        }
        appOpen->show();
        reportShown("ADMOB_AppOpen");
        return;
    }
    // None, or a stale one: it stays until its replacement has loaded.
    if (online() && !AdConstants::limitAds && appOpenWanted()) {
        RequestAppOpen();
    }
}

// The 0.2 s wait is shorter than the 0.5 s for which a closed banner click-through keeps adViewed
// set. If both start at the same moment, the check at 0.2 s still sees the flag and skips the ad.
engine::Routine AdmobAdListener::ShowAppOpenWithDelay() {
    co_await engine::WaitForSeconds{kAppOpenShowDelay};
    ShowAppOpen();
}

// Used once an app-open ad is spent or has failed to present. The pointer is emptied as well, so
// isAppOpenLoaded is false until the replacement arrives.
void AdmobAdListener::dropAppOpen() {
    if (appOpen) {
        appOpen->destroy();
        appOpen.reset();
    }
    if (appOpenWanted()) {
        RequestAppOpen();
    }
}

void AdmobAdListener::AppOpenPresented() {
    assertMainThread();
    engine::Log::info("Displayed app open ad");
    adViewed = true;
    engine::Log::info(std::string("AppOpenAdDidPresentFullScreenContent ") + flagText(adViewed));
}

void AdmobAdListener::AppOpenDismissed() {
    assertMainThread();
    // Cleared at once, not after half a second as for the banner and rewarded ads, so this ad does
    // not suppress the next app-open showing.
    adViewed = false;
    engine::Log::info(std::string("AppOpenAdDidDismissFullScreenContent ") + flagText(adViewed));
    dropAppOpen();
}

void AdmobAdListener::AppOpenFailedToPresent(const std::string& message) {
    assertMainThread();
    engine::Log::info("Failed to present the ad (reason: " + message + ")");
    dropAppOpen();
}

// [SECTION] Reports and helpers

// Read where the event arrives (the response information is the network's to lock), reported on
// the main thread, where the analytics sink lives.
void AdmobAdListener::reportPaidEvent(const platform::AdValue& value,
                                      const platform::ResponseInfo& info) const {  // any thread
    // Every value is copied into strings here, because the posted work runs after the references
    // to the event may have ended. The amount stays in millionths of the currency unit: 12500 with
    // USD means 0.0125 dollars.
    std::vector<AdEventParameter> parameters{
        {"valueMicros", std::to_string(value.valueMicros)},
        {"currency", value.currencyCode},
        {"precision", std::string(platform::adPrecisionName(value.precision))},
        {"network", info.mediationAdapterClassName},
    };
    onMain([parameters = std::move(parameters)] {
        if (AdAnalysisSink::instance) {
            AdAnalysisSink::instance->paidAdImpression(parameters);
        }
    });
}

void AdmobAdListener::onMain(std::function<void()> work) const {  // any thread
    postIfAlive(this, std::move(work));
}

void AdmobAdListener::postIfAlive(engine::Ref<const engine::Object> alive,
                                  std::function<void()> work) {
    platform::MainThreadDispatcher::post([alive, work = std::move(work)] {
        // Life is tested when the work runs, not when it is posted, so an object destroyed while
        // the work waits in the queue is never touched. This is what lets the handlers capture a
        // plain this.
        if (alive) {
            work();
        }
    });
}

// Guards the handlers that write flags or ad pointers, which have no lock of their own. Attach
// such a handler through onMain, never directly.
void AdmobAdListener::assertMainThread() {
    ENGINE_ASSERT(platform::MainThreadDispatcher::onMainThread(),
                  "an ad event reached game state off the main thread");
}

// This reads the last known result and starts no probe. Without a checker the device counts as
// offline, so nothing is requested.
bool AdmobAdListener::online() const {
    return InternetCheck::Instance && InternetCheck::Instance->isInternetAvailable;
}

// With no profile loaded the answer is no, so no app-open ad is requested before the player's
// setting is known.
bool AdmobAdListener::appOpenWanted() const {
    return PlayerDataController::Instance && PlayerDataController::Instance->playerData.ShowAppOpen;
}

}  // namespace game
