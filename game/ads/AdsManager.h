// game/ads/AdsManager.h
// The one component through which game code asks for ads. It applies the player's remove-ads
// purchase and the build's switch, chooses between the two interstitial kinds, remembers what a
// pending rewarded video pays for, and pays it when the ad network adapter (AdmobAdListener)
// reports the outcome. It holds no ads itself. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace game {

class AdsManager final : public engine::Component {
public:
    /// Called once with whether the video was watched to its end.
    using RewardedVideoCallback = std::function<void(bool hasReward)>;

    // [SECTION] Process-wide state
    /// The live facade; set when the component is created, cleared when it is destroyed.
    static inline AdsManager* instance = nullptr;
    /// Alternation of ShowPlacementAdTolvane: even shows the video interstitial.
    static inline std::int32_t count = 2;
    // What the pending rewarded video pays for; cleared by boolReset() or by paying.
    static inline bool isUnLockLevel = false;
    static inline bool isSkipLevel = false;
    static inline bool isDoubleCoin = false;
    static inline bool isBuyItem = false;
    /// The callback form of a rewarded request; consumed by the next outcome.
    static inline RewardedVideoCallback rewardedVideoCallback;
    /// The process-wide state above back to its program-start values (a new game in a process).
    static void resetToProgramStart();

    // [SECTION] Scene settings
    bool testMode = false;   ///< the adapter loads the network's test units instead of ours
    bool removeAds = false;  ///< build switch: no gameplay interstitial, native ad, most loads

    // [SECTION] Banner and native ad
    /// 0 puts the banner at the top of the screen, 1 at the bottom.
    void setPosition(std::int32_t isGamePlay);
    void SetPortraitBanner();
    void RequestBanner();
    void RemoveBanner();
    void ShowHideNativeAd(bool isShow);
    /// The level-start hook (the vehicle has spawned); asks for nothing.
    void RequestInterstitial();

    // [SECTION] Interstitials
    [[nodiscard]] bool isGamePlayAdReadyToShow() const;
    /// On a new profile: marks it not new, saves it and answers false.
    [[nodiscard]] bool isMenuAdReadyToShow();
    void ShowPlacementAd();
    void ShowPauseStaticAd();
    /// Shows an interstitial only when the static one is loaded; says whether it did.
    bool ShowPlacementAdForReset();
    /// The menus' interstitial; the first call on a new profile shows nothing.
    void showChartBoostInterstial();
    void showAdmob();
    /// Video and static interstitial in turn (by the parity of `count`).
    void ShowPlacementAdTolvane();

    // [SECTION] Rewarded videos
    [[nodiscard]] bool isAdReady() const;
    /// Clears the four purpose flags; every rewarded request starts with it.
    static void boolReset();
    void ShowRewardedAdd();
    /// Shows a rewarded video whose outcome goes to `callback` alone; with none ready
    /// `callback(false)` runs at once. `showErrorMessage` changes nothing.
    void ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage);
    void NoRewardedAdAvailable();
    /// The outcome of a rewarded showing, from the adapter on the main thread: pays exactly
    /// one purpose on success; on failure keeps the flags.
    void admobRewardedAdCallBack(bool isSucces);

    // [SECTION] App-open ad
    /// An app-open ad is held and is less than 4 hours old.
    [[nodiscard]] bool AppOpenLoaded() const;
    void RequestAppOpen();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace game
