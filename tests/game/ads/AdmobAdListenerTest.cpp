// tests/game/ads/AdmobAdListenerTest.cpp
#include "game/ads/AdmobAdListener.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "tests/game/ads/AdObjectFixture.h"

namespace {

using game::AdConstants;
using game::AdsManager;

// Follows the adapter's ads from loading through showing and closing to their replacement, and
// checks its views, the facade's callback, the analytics sink and the scene's log. A test usually
// calls build() and then pump(), after which the first loads have been answered. Showing an ad
// needs another pump, or watchAndClose, before its events are heard. The fixture adds a record of
// rewarded outcomes and of the thread they arrive on.
class AdAdapter : public test::AdObjectFixture {
protected:
    /// Every outcome the facade hears through the callback form, which re-arms itself.
    void recordOutcomes() {
        AdsManager::rewardedVideoCallback = [this](bool hasReward) {
            outcomes.push_back(hasReward);
            // Once false it stays false, so a single call on another thread is enough to fail the
            // test.
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            // Must stay last: it assigns to the very callback that may be running, so nothing
            // captured should be read after it. Re-arming lets a second report for the same
            // showing appear as an extra entry.
            recordOutcomes();
        };
    }

    std::vector<bool> outcomes;
    bool onMainThread = true;
    const std::thread::id mainThread = std::this_thread::get_id();
};

struct StartCase {
    const char* why;
    // These two are the inputs; the six below are what should be loaded as a result.
    bool removeAds, limitAds;
    bool appOpen, banner, staticAd, video, rewarded, native;
};

const StartCase kStarts[] = {
    {"everything loads", false, false, true, true, true, true, true, true},
    {"the build's switch keeps to video and rewarded", true, false, false, false, false, true, true,
     false},
    {"a low-end device has no video nor rewarded", false, true, true, true, true, false, false,
     true},
};

TEST_F(AdAdapter, StartsLoadingOnceOnlineAsTheSwitchesAllow) {
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.why);
        AdConstants::limitAds = c.limitAds;
        build();
        // The facade exists only after build(), but no frame has run yet, so this switch too is in
        // place before loading starts.
        facade->removeAds = c.removeAds;
        pump();
        EXPECT_EQ(adapter->appOpen != nullptr, c.appOpen);
        EXPECT_EQ(adapter->bannerView != nullptr, c.banner);
        EXPECT_EQ(adapter->IsStaticAdAvailAble(), c.staticAd);
        // The pointer is tested first because it stays null where video is never requested.
        EXPECT_EQ(adapter->interstitialVideo && adapter->interstitialVideo->isLoaded(), c.video);
        EXPECT_EQ(adapter->isRewardedAdReady(), c.rewarded);
        EXPECT_EQ(adapter->nativeBannerView != nullptr, c.native);
        EXPECT_EQ(scene.log().count("------Admob Initialized Successful------"), 1);
        // The frame lets the destruction finish before the next build. Clearing the log keeps the
        // count of one true for each case, and the reset drops limitAds.
        scene.world().destroy(adapter->owner());
        scene.runFrames(1);
        scene.log().clear();
        AdConstants::reset();
    }
}

struct RewardCase {
    const char* why;
    double watched;  ///< s of the ad before the player closes it
    std::vector<bool> outcomes;
};

// The fixture's rewarded ads last 2.0 s, so 1.0 closes one half way and 2.3 is past its end.
const RewardCase kRewards[] = {
    {"closed early: false, once", 1.0, {false}},
    {"watched to its end: true, once, and no false after it", 2.3, {true}},
};

TEST_F(AdAdapter, ReportsEachRewardedShowingOnceOnTheMainThread) {
    build();
    pump();
    for (const RewardCase& c : kRewards) {
        SCOPED_TRACE(c.why);
        outcomes.clear();
        recordOutcomes();
        ASSERT_TRUE(adapter->isRewardedAdReady());
        // Keeping this pointer keeps the old ad alive, so the next one cannot take its address and
        // pass for it in the comparison below.
        const auto shown = adapter->rewardBasedVideo;
        adapter->ShowRewardedAd();
        watchAndClose(c.watched);
        scene.advance(0.3);  // past the close's wait for a late reward
        pump();
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_TRUE(onMainThread);
        EXPECT_FALSE(AdConstants::sawCompleteRewardedAd);  // read and cleared by the close
        EXPECT_NE(adapter->rewardBasedVideo, shown);       // a new one loaded after the close
        EXPECT_TRUE(adapter->isRewardedAdReady());
    }
    // One label for each showing, including the one closed early.
    EXPECT_EQ(sink.shown, (std::vector<std::string>{"ADMOB_REWARDED", "ADMOB_REWARDED"}));
}

TEST_F(AdAdapter, ALowEndDeviceNeverLoadsVideoOrRewardedAndSeesNoVideoAsAvailable) {
    build();
    pump();
    ASSERT_TRUE(adapter->interstitialVideo->isLoaded());
    // Set only after everything has loaded, to show that the switch is consulted on each query and
    // not just at start-up.
    AdConstants::limitAds = true;
    EXPECT_FALSE(adapter->IsVideoAdAvailAble());  // loaded, but not for this device
    // With both gone, every path that might load a replacement is tried in turn; the pointers must
    // still be null at the end.
    adapter->interstitialVideo.reset();
    adapter->rewardBasedVideo.reset();
    adapter->ShowVideoAd();     // a show attempt
    adapter->ShowRewardedAd();  // the same, and the no-video notice
    adapter->ShowStaticAd();
    watchAndClose(1.1);  // a close
    EXPECT_EQ(adapter->interstitialVideo, nullptr);
    EXPECT_EQ(adapter->rewardBasedVideo, nullptr);
    EXPECT_TRUE(adapter->IsStaticAdAvailAble());  // the static one is loaded again
}

TEST_F(AdAdapter, TestModeLoadsTheNetworksTestUnitsButKeepsTheMediumRectangles) {
    // Has to come before build(), which copies it into the facade.
    testMode = true;
    build();
    pump();
    EXPECT_EQ(adapter->bannerView->adUnitId(), "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(adapter->interstitialStatic->adUnitId(), "ca-app-pub-3940256099942544/1033173712");
    // The same unit as the static interstitial above: test mode does not tell the two apart.
    EXPECT_EQ(adapter->interstitialVideo->adUnitId(), "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(adapter->rewardBasedVideo->adUnitId(), "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(adapter->appOpen->adUnitId(), "ca-app-pub-3940256099942544/3419835294");
    EXPECT_EQ(adapter->nativeBannerView->adUnitId(), "unit/native");
}

// The level asks for the banner at the bottom as it starts, before the banner exists.
TEST_F(AdAdapter, ABannerAskedForAPlaceBeforeItExistsIsCreatedThere) {
    build();
    // build() runs no frame, so nothing has been requested yet and the place has to be remembered
    // until the banner is made.
    ASSERT_EQ(adapter->bannerView, nullptr);
    adapter->setPosition(1);
    pump();
    ASSERT_NE(adapter->bannerView, nullptr);
    EXPECT_EQ(adapter->bannerView->position(), platform::AdPosition::BOTTOM);
}

TEST_F(AdAdapter, TheMediumRectangleHidesAsItLoadsAndTellsTheMenus) {
    build();
    pump();
    EXPECT_TRUE(game::MConstants::ISNATIVE_AD_LOADED);
    EXPECT_FALSE(adapter->nativeBannerView->isShowing());
    EXPECT_EQ(scene.log().count("Hide ad"), 1);
    adapter->ShowNativeBannerAd();
    EXPECT_TRUE(adapter->nativeBannerView->isShowing());
    adapter->RequestNativeBannerAd();  // the view exists: only the flag goes back
    EXPECT_FALSE(game::MConstants::ISNATIVE_AD_LOADED);
    EXPECT_TRUE(adapter->nativeBannerView->isShowing());
}

struct AgeCase {
    const char* why;
    std::chrono::minutes age;
    bool shown;
};

// The two ages stand either side of the limit of 240 minutes. The clock moves on a little before
// the check, which can only push the second further past it and leaves the first almost a minute
// to spare.
const AgeCase kAges[] = {
    {"a minute short of four hours: shown", std::chrono::minutes(239), true},
    {"exactly four hours: stale, replaced", std::chrono::minutes(240), false},
};

TEST_F(AdAdapter, AnAppOpenAdFourHoursOldIsNotShownAndIsReplaced) {
    build();
    pump();
    for (const AgeCase& c : kAges) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(adapter->appOpen);
        const auto held = adapter->appOpen;
        adapter->loadTime = std::chrono::system_clock::now() - c.age;
        adapter->ShowAppOpen();
        // The overlay may be null if no ad has been shown yet, or be left closed by the case
        // before.
        EXPECT_EQ(overlay() && overlay()->showing(), c.shown);
        EXPECT_EQ(adapter->appOpen, held);  // a stale one stays until its replacement loads
        if (c.shown) {
            overlay()->close();
        }
        pump();
        EXPECT_NE(adapter->appOpen, held);  // dismissed or stale: the next one is here
        EXPECT_TRUE(adapter->isAppOpenLoaded());
    }
}

TEST_F(AdAdapter, BackFromAnInterstitialSkipsExactlyOneAppOpenAd) {
    build();
    pump();
    adapter->ShowStaticAd();
    // The adapter learns that the ad opened through the dispatcher, so adViewed is set only once
    // frames have run.
    pump();
    EXPECT_TRUE(adapter->adViewed);
    EXPECT_EQ(scene.log().count("InterstitialStaticOpen True"), 1);
    watchAndClose(1.1);
    // This call finds adViewed set, shows nothing and clears it, so the skip is used up and the
    // next call shows the ad.
    adapter->ShowAppOpen();  // the return from the interstitial
    EXPECT_FALSE(overlay()->showing());
    EXPECT_FALSE(adapter->adViewed);
    adapter->ShowAppOpen();  // the next return
    EXPECT_TRUE(overlay()->showing());
    EXPECT_EQ(sink.shown.back(), "ADMOB_AppOpen");
}

TEST_F(AdAdapter, APaidImpressionReportsItsValueCurrencyPrecisionAndNetwork) {
    // Starts from the current conditions so that the fixture's ad lengths are kept, and is put
    // back before build() so that the first loads already carry the value.
    platform::AdNetworkConditions conditions = platform::AdNetwork::shared().conditions();
    conditions.impressionValue = {250, "USD", platform::AdPrecision::ESTIMATED};
    platform::AdNetwork::shared().setConditions(conditions);
    build();
    pump(8);  // the banner's impression is in
    // Drops the banner's report, leaving the video's as the only one to count.
    sink.paid.clear();
    adapter->ShowVideoAd();
    pump();
    ASSERT_EQ(sink.paid.size(), 1u);
    // Order matters as well as content, and the number arrives as text: 250 becomes "250".
    EXPECT_EQ(sink.paid[0],
              (std::vector<game::AdEventParameter>{{"valueMicros", "250"},
                                                   {"currency", "USD"},
                                                   {"precision", "Estimated"},
                                                   {"network", "LocalNetworkAdapter"}}));
}

}  // namespace
