// tests/game/ads/AdmobAdsTest.cpp
#include "game/ads/AdmobAds.h"

#include <gtest/gtest.h>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "tests/game/ads/AdObjectFixture.h"

namespace {

// Runs the older ad component next to the ad object that build() makes, over the local ad network.
// The tests call build() first, since the profile they change comes with it, then addLegacy(),
// then pump() so that the first loads are answered before anything is checked. A video's outcome
// leaves through the facade's static callback, not through the component itself.
class LegacyAds : public test::AdObjectFixture {
protected:
    game::AdmobAds& addLegacy() {
        return scene.addObject("Legacy").addComponent<game::AdmobAds>([](game::AdmobAds& a) {
            a.androidBanner = "legacy/banner";
            a.androidInterstitial = "legacy/interstitial";
            a.androidVideoAd = "legacy/video";
        });
    }
};

TEST_F(LegacyAds, LoadAtOnceUnlessTheRemovalOfAdsWasBought) {
    for (const bool purchased : {false, true}) {
        SCOPED_TRACE(purchased);
        build();
        // Set before addLegacy(), because the component's first loads depend on it.
        game::PlayerDataController::Instance->playerData.adspurchased = purchased;
        game::AdmobAds& legacy = addLegacy();
        pump();
        EXPECT_EQ(legacy.IsInterstitialAvailable(), !purchased);
        EXPECT_EQ(legacy.IsVideoAvailable(), !purchased);
        EXPECT_EQ(legacy.bannerView && legacy.bannerView->isShowing(), !purchased);
        // Both objects go and the log is emptied, so the second pass starts with nothing loaded by
        // the first.
        scene.world().destroy(legacy.owner());
        scene.world().destroy(adapter->owner());
        scene.runFrames(1);
        scene.log().clear();
    }
}

TEST_F(LegacyAds, PayTheFacadeOnceForAWatchedVideoAndLoadTheNext) {
    build();
    game::AdmobAds& legacy = addLegacy();
    pump();
    std::vector<bool> outcomes;
    game::AdsManager::rewardedVideoCallback = [&](bool paid) { outcomes.push_back(paid); };
    const auto watched = legacy.rewardBasedVideo;
    legacy.showVideoAd();
    watchAndClose(2.3);
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(scene.log().count("HandleVideoAdClosed event received"), 1);
    EXPECT_NE(legacy.rewardBasedVideo, watched);
    EXPECT_TRUE(legacy.IsVideoAvailable());
    // Slowed only now: the interstitial shown below is already loaded, so the wait hits just its
    // successor.
    platform::AdNetworkConditions slow = platform::AdNetwork::shared().conditions();
    slow.minLatency = slow.maxLatency = 30.0;  // s: the next one cannot be in yet
    platform::AdNetwork::shared().setConditions(slow);
    legacy.ShowInterstitial();  // shown, and another asked for right away
    EXPECT_TRUE(overlay()->showing());
    EXPECT_FALSE(legacy.IsInterstitialAvailable());
}

}  // namespace
