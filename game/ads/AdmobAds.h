// game/ads/AdmobAds.h
// The older, self-contained ad component: one banner at the top, one interstitial and one
// rewarded ad, loaded as its object starts unless the player bought the removal of ads. Its
// reward reaches the ad facade's reward routing, on the main thread. No scene carries it: the
// adapter (AdmobAdListener) serves every screen.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace platform {
class BannerView;
class InterstitialAd;
class RewardedAd;
struct AdRequest;
}  // namespace platform

namespace game {

class AdmobAds final : public engine::Component {
public:
    /// Set in awake, cleared in onDestroy.
    static inline AdmobAds* instance = nullptr;

    std::shared_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::InterstitialAd> interstitial;  ///< replaced on every request
    std::shared_ptr<platform::RewardedAd> rewardBasedVideo;  ///< made once, reloaded in place
    std::string androidBanner, androidInterstitial, androidVideoAd;  ///< scene settings
    std::string iOSBanner, iOSInterstitial, iOSVideoAd;              ///< scene settings; never read

    /// Makes the top banner for `androidBanner` and loads it; one banner at a time.
    void RequestBanner();
    void RequestInterstitial();
    void RequestVideoAd();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    [[nodiscard]] bool IsInterstitialAvailable() const;
    [[nodiscard]] bool IsVideoAvailable() const;
    void showVideoAd();
    static platform::AdRequest createAdRequest();

private:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace game
