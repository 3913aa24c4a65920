// tests/game/ads/AdsManagerTest.cpp
// The ad facade as the screens meet it: a rewarded outcome pays exactly one purpose (or the
// callback alone), a video closed early pays nothing and keeps its purpose, the first menu
// interstitial of a new profile is skipped, the gameplay interstitials alternate, the remove-ads
// purchase stops banners and interstitials but not rewarded or app-open ads, an app-open ad right
// after another ad is skipped once, and a game started offline offers no video anywhere.
#include "game/ads/AdsManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/core/ProfileFile.h"
#include "platform/ads/BannerView.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using game::AdReward;
using game::AdsManager;

class AdsFacade : public test::AdsFixture {};

// [SECTION] Outcome routing

struct Flags {
    bool unlock = false, doubleCoin = false, skip = false, buyItem = false;
    bool operator==(const Flags&) const = default;
};

Flags flagsNow() {
    return {AdsManager::isUnLockLevel, AdsManager::isDoubleCoin, AdsManager::isSkipLevel,
            AdsManager::isBuyItem};
}

void setFlags(const Flags& f) {
    AdsManager::isUnLockLevel = f.unlock;
    AdsManager::isDoubleCoin = f.doubleCoin;
    AdsManager::isSkipLevel = f.skip;
    AdsManager::isBuyItem = f.buyItem;
}

struct RoutingCase {
    const char* why;
    Flags before;
    AdReward paid;
    Flags after;
};

const RoutingCase kRoutingCases[] = {
    {"unlock before doubling",
     {true, true, false, false},
     AdReward::UNLOCK_LEVEL,
     {false, true, false, false}},
    {"doubling before skipping",
     {false, true, true, true},
     AdReward::DOUBLE_COIN,
     {false, false, true, true}},
    {"skipping before the item",
     {false, false, true, true},
     AdReward::SKIP_LEVEL,
     {false, false, false, true}},
    {"the item alone", {false, false, false, true}, AdReward::BUY_ITEM, {}},
    {"no purpose: free gold", {}, AdReward::FREE_GOLD, {}},
};

TEST_F(AdsFacade, ASuccessPaysTheFirstPurposeSetAndClearsOnlyThatOne) {
    AdsManager& ads = startAds(false);
    for (const RoutingCase& c : kRoutingCases) {
        SCOPED_TRACE(c.why);
        screens.paid.clear();
        setFlags(c.before);
        ads.admobRewardedAdCallBack(true);
        EXPECT_EQ(screens.paid, std::vector<AdReward>{c.paid});
        EXPECT_EQ(flagsNow(), c.after);
    }
}

TEST_F(AdsFacade, AStoredCallbackTakesTheOutcomeAloneAndOnce) {
    AdsManager& ads = startAds(false);
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success ? "success" : "failure");
        setFlags({true, true, false, false});
        std::vector<bool> heard;
        AdsManager::rewardedVideoCallback = [&heard](bool hasReward) {
            heard.push_back(hasReward);
        };
        ads.admobRewardedAdCallBack(success);
        ads.admobRewardedAdCallBack(success);  // a second outcome no longer reaches it
        EXPECT_EQ(heard.front(), success);
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_FALSE(AdsManager::rewardedVideoCallback);
        // Only the second outcome, with no callback left, may pay a purpose.
        EXPECT_EQ(screens.paid, success ? std::vector<AdReward>{AdReward::UNLOCK_LEVEL}
                                        : std::vector<AdReward>{});
        screens.paid.clear();
    }
}

// [SECTION] Rewarded videos through the network

TEST_F(AdsFacade, AVideoClosedEarlyPaysNothingAndKeepsItsPurpose) {
    AdsManager& ads = startAds();
    ASSERT_TRUE(ads.isAdReady());
    AdsManager::boolReset();
    AdsManager::isDoubleCoin = true;
    ads.ShowRewardedAdd();
    ASSERT_TRUE(adShowing());
    scene.advance(kRewardedSeconds / 2.0);
    closeAd();
    EXPECT_TRUE(screens.paid.empty());
    EXPECT_TRUE(AdsManager::isDoubleCoin) << "cleared by the next request, not by the close";
}

TEST_F(AdsFacade, AVideoWatchedToItsEndPaysItsPurposeOnce) {
    AdsManager& ads = startAds();
    ASSERT_TRUE(ads.isAdReady());
    AdsManager::boolReset();
    AdsManager::isSkipLevel = true;
    ads.ShowRewardedAdd();
    watchToTheEnd();
    settle();
    EXPECT_EQ(screens.paid, std::vector<AdReward>{AdReward::SKIP_LEVEL});
    EXPECT_FALSE(AdsManager::isSkipLevel);
}

TEST_F(AdsFacade, TheCallbackFormAnswersAtOnceWithoutAVideoAndNeverHearsALaterOne) {
    AdsManager& ads = startAds();
    std::vector<bool> heard;
    AdsManager::boolReset();
    ads.ShowRewardBasedVideo([&heard](bool hasReward) { heard.push_back(hasReward); }, true);
    // The network stops filling while the video shows: the reload after it finds none.
    platform::AdNetworkConditions dry = platform::AdNetwork::shared().conditions();
    dry.fillRate = 0.0;
    platform::AdNetwork::shared().setConditions(dry);
    watchToTheEnd();
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(screens.paid.empty()) << "the callback is paid instead of a purpose";
    ASSERT_FALSE(ads.isAdReady());

    heard.clear();
    ads.ShowRewardBasedVideo([&heard](bool hasReward) { heard.push_back(hasReward); }, false);
    EXPECT_EQ(heard, std::vector<bool>{false}) << "at once";
    EXPECT_FALSE(AdsManager::rewardedVideoCallback);
    EXPECT_EQ(screens.noVideoNotices, 0) << "the callback form tells its caller, not the menu";

    // A later showing pays its own purpose; the answered callback hears nothing more.
    dry.fillRate = 1.0;
    platform::AdNetwork::shared().setConditions(dry);
    adapter->ShowRewardedAd();  // not loaded: asks for a new one
    settle();
    ASSERT_TRUE(ads.isAdReady());
    AdsManager::boolReset();
    AdsManager::isUnLockLevel = true;
    ads.ShowRewardedAdd();
    watchToTheEnd();
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(screens.paid, std::vector<AdReward>{AdReward::UNLOCK_LEVEL});
}

// [SECTION] Interstitials

TEST_F(AdsFacade, TheFirstMenuInterstitialOfANewProfileIsSkippedAndRemembered) {
    struct GateCase {
        const char* why;
        void (*ask)(AdsManager&);
    };
    const GateCase cases[] = {
        {"showChartBoostInterstial", [](AdsManager& a) { a.showChartBoostInterstial(); }},
        {"isMenuAdReadyToShow", [](AdsManager& a) { (void)a.isMenuAdReadyToShow(); }},
    };
    AdsManager& ads = startAds();
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.why);
        addProfile().isNotFirstTime = false;
        c.ask(ads);
        EXPECT_FALSE(adShowing()) << "the first asking shows nothing";
        EXPECT_TRUE(game::PlayerDataController::Instance->playerData.isNotFirstTime);
        const auto saved = game::readProfileFile(folder / "GameState.Gd");
        ASSERT_TRUE(saved) << saved.error;
        EXPECT_TRUE(saved.value->isNotFirstTime) << "saved at once";
    }
    ASSERT_TRUE(ads.isMenuAdReadyToShow()) << "the second asking: the video is loaded";
    ads.showChartBoostInterstial();
    EXPECT_TRUE(adShowing());
    EXPECT_TRUE(adapter->videoAdOpened);
}

TEST_F(AdsFacade, TheGameplayInterstitialsAlternateVideoFirst) {
    AdsManager& ads = startAds();
    std::vector<const char*> shown;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(adapter->IsVideoAdAvailAble()) << "showing " << i;
        ASSERT_TRUE(adapter->IsStaticAdAvailAble()) << "showing " << i;
        ads.ShowPlacementAdTolvane();
        shown.push_back(adapter->videoAdOpened    ? "video"
                        : adapter->staticAdOpened ? "static"
                                                  : "-");
        closeAd();  // the close reloads the kind shown
    }
    EXPECT_EQ(shown, (std::vector<const char*>{"video", "static", "video", "static"}));
    EXPECT_EQ(AdsManager::count, 6);
}

// [SECTION] The remove-ads purchase

TEST_F(AdsFacade, BoughtAdsStopBannersAndInterstitialsNotRewardedOrAppOpenAds) {
    addProfile().adspurchased = true;
    AdsManager& ads = startAds();
    ads.RemoveBanner();
    ads.RequestBanner();
    EXPECT_FALSE(adapter->bannerView && adapter->bannerView->isShowing());
    EXPECT_FALSE(ads.isMenuAdReadyToShow());
    for (void (AdsManager::*show)() :
         {&AdsManager::ShowPlacementAd, &AdsManager::ShowPauseStaticAd,
          &AdsManager::showChartBoostInterstial, &AdsManager::showAdmob,
          &AdsManager::ShowPlacementAdTolvane}) {
        (ads.*show)();
        EXPECT_FALSE(adShowing());
    }
    ASSERT_TRUE(ads.isAdReady());
    ads.ShowRewardedAdd();
    EXPECT_TRUE(adShowing()) << "a rewarded video is still offered";
    closeAd();
    adapter->SetFalse();  // as the rewarded close does 0.5 s later
    ASSERT_TRUE(ads.AppOpenLoaded());
    ads.RequestAppOpen();
    EXPECT_TRUE(adShowing()) << "the app-open ad still shows";
}

// [SECTION] App-open ad

TEST_F(AdsFacade, AnAppOpenRightAfterAnotherAdIsSkippedOnce) {
    addProfile();
    AdsManager& ads = startAds();
    ASSERT_TRUE(ads.AppOpenLoaded());
    ads.ShowPlacementAd();  // an interstitial: the player comes back from it
    closeAd();
    ads.RequestAppOpen();
    EXPECT_FALSE(adShowing()) << "back from the interstitial: no app-open ad";
    ads.RequestAppOpen();
    EXPECT_TRUE(adShowing()) << "the next return shows it";
}

// [SECTION] Offline

TEST_F(AdsFacade, AGameStartedOfflineOffersNoVideoAnywhere) {
    AdsManager& ads = startAds(false);
    EXPECT_FALSE(ads.isAdReady());
    EXPECT_FALSE(ads.isGamePlayAdReadyToShow());
    EXPECT_FALSE(ads.AppOpenLoaded());
    ads.ShowRewardedAdd();
    EXPECT_EQ(screens.noVideoNotices, 1);
    bool heard = true;
    ads.ShowRewardBasedVideo([&heard](bool hasReward) { heard = hasReward; }, true);
    EXPECT_FALSE(heard);
    ads.ShowPlacementAd();
    EXPECT_FALSE(adShowing());
}

}  // namespace
