// game/ads/AdmobAdListener.h
// The ad network adapter: owns every ad object (two interstitials, static and video, the rewarded
// ad, the banner, the medium rectangle the game calls its native ad, the app-open ad), loads them
// once the network has started, shows them when the ad facade asks, loads a fresh one after each
// full-screen ad closes, reports shows and paid impressions, and hands the network's events that
// change game state to the main thread. Lives for the whole process on the ad object.
// [SECTION] Scene settings and state
// [SECTION] Offered to the facade and start-up
// [SECTION] Handlers
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "platform/ads/AdTypes.h"

namespace platform {
class AppOpenAd;
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace platform

namespace game {

class AdmobAdListener final : public engine::Component {
public:
    /// The live adapter; set in awake, cleared in onDestroy.
    static inline AdmobAdListener* instance = nullptr;

    /// How long an app-open ad stays fresh: one loaded this long ago or longer is not shown.
    static constexpr std::chrono::hours kAppOpenLifetime{4};
    /// The network's published test units, loaded instead of ours in test mode (the medium
    /// rectangle keeps its unit).
    static constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestRewarded = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* kTestAppOpen = "ca-app-pub-3940256099942544/3419835294";

    // [SECTION] Scene settings and state
    // The active ad units: banner, static and video interstitial, rewarded, medium rectangle,
    // app-open, and the app itself. Copied from the Android set in awake.
    std::string admobAppId, admobBanner, admobStatic, admobInterstitial, admobRewarded,
        admobNativeBanner, admobAppOpen;
    // Scene settings: the Android set.
    std::string gp_admobAppId, gp_admobBanner, gp_admobStatic, gp_admobInterstitial,
        gp_admobRewarded, gb_admobNativeBanner, gb_admobAppOpen;
    // Scene settings: the other mobile platform's set, never read by this build.
    std::string ios_admobAppId, ios_admobBanner, ios_admobStatic, ios_admobInterstitial,
        ios_admobRewarded, ios_admobNativeBanner, ios_admobAppOpen;

    std::shared_ptr<platform::BannerView> bannerView;              ///< made once
    std::shared_ptr<platform::BannerView> nativeBannerView;        ///< made once
    std::shared_ptr<platform::InterstitialAd> interstitialStatic;  ///< replaced on every load
    std::shared_ptr<platform::InterstitialAd> interstitialVideo;   ///< replaced on every load
    std::shared_ptr<platform::RewardedAd> rewardBasedVideo;        ///< replaced on every load
    std::shared_ptr<platform::AppOpenAd> appOpen;                  ///< the held app-open ad
    std::chrono::system_clock::time_point loadTime;                ///< UTC, when `appOpen` loaded
    /// An ad screen or a click-through is, or has just been, in front of the game.
    bool adViewed = false;
    platform::AdPosition bannerPosition = platform::AdPosition::TOP;        ///< scene setting
    platform::AdPosition nativeBannerPosition = platform::AdPosition::TOP;  ///< scene setting
    bool isSmartBanner = false;  ///< scene setting: forces the standard size before creation
    platform::AdSize adSize = platform::AdSize::banner();
    bool loadRewardedAd = true;   ///< start-up loads the rewarded ad only when true
    bool staticAdOpened = false;  ///< which interstitial shows, for the shared close handler
    bool videoAdOpened = false;

    // [SECTION] Offered to the facade and start-up
    /// Test units when the facade is in test mode, then the start-up load on the main thread.
    void loadAds();  // any thread
    /// 0 puts the banner at the top, 1 at the bottom.
    void setPosition(std::int32_t isGamePlay);
    void SetPortraitBanner();
    void ShowBannerAd();
    void HideBannerAd();
    void ShowNativeBannerAd();
    void HideNativeBannerAd();
    [[nodiscard]] bool IsStaticAdAvailAble() const;
    /// False on a low-end device whatever is loaded.
    [[nodiscard]] bool IsVideoAdAvailAble() const;
    [[nodiscard]] bool isRewardedAdReady() const;
    void ShowStaticAd();
    void ShowVideoAd();
    void ShowRewardedAd();
    /// An app-open ad is held and loaded less than kAppOpenLifetime ago.
    [[nodiscard]] bool isAppOpenLoaded() const;
    void ShowAppOpen();
    /// Waits 0.2 s of scaled time, then ShowAppOpen().
    engine::Routine ShowAppOpenWithDelay();
    /// Before mediation has started: asks for a new probe. After: loads what is missing.
    void RequestIntertialVideoAd();
    void RequestBannerAd();
    void RequestNativeBannerAd();
    void RequestAppOpen();
    engine::Routine RequestStaticAd();
    engine::Routine RequestVideoAd();
    engine::Routine RequestAdmobRewardedAd();
    void SetFalse() { adViewed = false; }

    /// Hands `work` to the main-thread dispatcher from any thread; it runs only if `alive`'s
    /// target still lives then. The ad components' events use it.
    static void postIfAlive(engine::Ref<const engine::Object> alive, std::function<void()> work);

private:
    void awake() override;
    void onDestroy() override;

    engine::Routine LoadAdsNow();
    engine::Routine GaveReward();
    engine::Routine ClosedReward();

    // [SECTION] Handlers (main thread unless marked)
    static void Interstitial_OnAdFailedToLoad(const std::string& message);  // any thread
    void Interstitial_OnAdClosed();
    void HandleInterstitialStaticOpen();
    void HandleInterstitialVideoOpen();
    void Banner_OnAdLoaded();
    void Banner_OnAdOpening();
    void Banner_onAdClosed();
    void NativeBanner_OnAdLoaded();
    void AppOpenLoaded(std::shared_ptr<platform::AppOpenAd> ad);
    void AppOpenDismissed();
    void AppOpenFailedToPresent(const std::string& message);
    void AppOpenPresented();
    /// The five paid handlers' shared work: "paid_ad_impressions" through the analytics sink.
    void reportPaidEvent(const platform::AdValue& value,
                         const platform::ResponseInfo& info) const;  // any thread

    void applyTestUnits();
    std::shared_ptr<platform::InterstitialAd> newInterstitial(const std::string& adUnit,
                                                              bool isStatic);
    void placeBannerBackdrop() const;
    void moveBanner(platform::AdPosition position);
    /// Drops the held app-open ad and asks for the next one when the profile wants them.
    void dropAppOpen();
    /// Hands `work` to the main-thread dispatcher; it runs only if this adapter still lives.
    void onMain(std::function<void()> work) const;  // any thread
    static void assertMainThread();
    bool online() const;
    bool appOpenWanted() const;
};

}  // namespace game
