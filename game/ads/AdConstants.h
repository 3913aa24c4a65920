// game/ads/AdConstants.h
// Process-wide ad state shared by the ad facade, the adapter and the connectivity probe: plain
// values with one writer each, main thread only.
#pragma once

#include <cstdint>

namespace game {

class AdConstants final {
public:
    /// The ad moment; nothing in the game moves it.
    enum class States : std::int32_t {
        OnGameOver = 0,
        OnPlaying = 1,
        OnBecomeActive = 2,
        OnPause = 3,
        OnMainMenu = 4,
        OnMoreGames = 5,
        OnHalfSummaryMenu = 6,
        Default = 7,
        OnRewarded = 8,
        InternetCheck = 9,
    };

    AdConstants() = delete;

    /// A low-end device (set by VexoDeviceSettings, never cleared): no video interstitial, no
    /// rewarded loads, no app-open requests from the show path.
    static inline bool limitAds = false;
    static inline bool showAd = false;         ///< cleared as a full-screen ad shows; unread
    static inline bool showBannerAd = false;   ///< cleared as the banner shows; unread
    static inline bool isRewardedAd = false;   ///< cleared as a reward is earned; unread
    static inline bool sawRewardedAd = false;  ///< set as a reward is earned; unread
    /// Set as a reward is earned; read and cleared as the rewarded ad closes: did it pay?
    static inline bool sawCompleteRewardedAd = false;
    /// The last probe's result: the rating prompt is offered only online.
    static inline bool shouldShowRateMenu = true;
    static inline States currentState = States::OnGameOver;

    /// Every field back to its program-start value.
    static void reset();
};

}  // namespace game
