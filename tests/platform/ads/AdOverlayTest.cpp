// tests/platform/ads/AdOverlayTest.cpp
#include "platform/ads/AdOverlay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "tests/platform/ads/AdNetworkFixture.h"

namespace {

using engine::Key;
using platform::AdNetworkConditions;
using platform::AdOverlay;

// Shows ads on the overlay and checks when they may be closed, what they withhold from the game
// meanwhile, and which events they raise in which order. loaded() brings an ad to the point where
// show() can succeed and has its events written to `events`; the overlay is then reached through
// AdOverlay::current(). Keys and countdowns advance as frames run, through tap() and
// scene.advance(), and a pump() after them lets the worker deliver the events before `events` is
// compared.
class FullScreenAds : public test::AdNetworkFixture {
protected:
    FullScreenAds() {
        AdNetworkConditions conditions;
        // The tests' waits are measured against these lengths: 2.1 s outlasts an interstitial, 1.0
        // s falls short of a rewarded ad and 3.2 s outlasts it.
        conditions.interstitialSeconds = 2.0;
        conditions.rewardedSeconds = 3.0;
        conditions.impressionValue = {250, "USD", platform::AdPrecision::PRECISE};
        setConditions(conditions);
        // With a single creative, the title on the overlay is known beforehand.
        platform::AdNetwork::shared().setCreatives({{"Truck Park", "Deliver it", {}, {}}});
    }

    /// A loaded ad whose events are written down, in order, as they are raised.
    template <class Ad>
    std::shared_ptr<Ad> loaded(const char* unit) {
        auto ad = Ad::create(unit);
        ad->onAdOpening.attach([this] { events.push_back("opening"); });
        ad->onAdClosed.attach([this] { events.push_back("closed"); });
        ad->onPaidEvent.attach([this](const platform::AdValue& value) {
            events.push_back("paid " + std::to_string(value.valueMicros) + " " +
                             value.currencyCode);
        });
        // Loading comes after the handlers are attached, and the pump then lets the answer arrive,
        // so the ad returned is ready to show.
        ad->loadAd({});
        pump();
        return ad;
    }

    std::vector<std::string> events;
};

TEST_F(FullScreenAds, AnInterstitialClosesOnlyOnceItsCountdownHasRunOut) {
    auto ad = loaded<platform::InterstitialAd>("unit/static");
    ASSERT_TRUE(ad->show());
    // Still read after the ad has closed: closing ends the showing but leaves the overlay object
    // in place.
    AdOverlay& overlay = *AdOverlay::current();
    EXPECT_EQ(overlay.title(), "Truck Park");
    EXPECT_FALSE(overlay.closeShown());
    tap(Key::ESCAPE);
    EXPECT_TRUE(overlay.showing());  // no close before the countdown
    // The overlay holds the game's time scale at 0 while it shows, so the countdown has to run on
    // unscaled time to finish here.
    scene.advance(2.1);
    EXPECT_TRUE(overlay.closeShown());
    tap(Key::ENTER);
    EXPECT_FALSE(overlay.showing());
    pump();
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "paid 250 USD", "closed"}));
    // One load allows one showing. The refusal is logged, and the count of 1 also shows that the
    // successful show() logged no such line.
    EXPECT_FALSE(ad->show());  // spent
    EXPECT_EQ(scene.log().countContaining("unit/static is not loaded (not yet, or shown already)"),
              1);
}

// The menu's Enter that asks for a video opens it; the same press must not close it again in
// that frame (a rewarded ad may close at once, forfeiting its reward).
TEST_F(FullScreenAds, TheKeyThatOpensAnAdDoesNotCloseIt) {
    auto ad = loaded<platform::RewardedAd>("unit/rewarded");
    // Plays the menu button: it shows the ad from its own update, in the very frame in which the
    // key goes down.
    struct EnterShows final : engine::Component {
        std::shared_ptr<platform::RewardedAd> ad;
        void update() override {
            if (engine::Input::getKeyDown(Key::ENTER)) {
                ad->show();
            }
        }
    };
    scene.addObject("WatchButton").addComponent<EnterShows>([&](EnterShows& e) { e.ad = ad; });
    AdOverlay::ensure();  // after the button, so it reads the keys after the button in a frame
    scene.runFrames(1);
    // In the first frame of this tap the button opens the ad, and the overlay, updated after it,
    // sees the same Enter still newly down; it must not take that as a close.
    tap(Key::ENTER);
    ASSERT_NE(AdOverlay::current(), nullptr);
    EXPECT_TRUE(AdOverlay::current()->showing());
    tap(Key::ENTER);
    EXPECT_FALSE(AdOverlay::current()->showing()) << "a new press closes it";
}

TEST_F(FullScreenAds, HoldTheGamesTimeSoundAndKeysWhileTheyShow) {
    // Neither value is the usual 1, so the checks at the end can tell a restored setting from one
    // merely reset.
    engine::Time::setTimeScale(0.5f);
    engine::AudioListener::setVolume(0.8f);
    auto ad = loaded<platform::InterstitialAd>("unit/static");
    ASSERT_TRUE(ad->show());
    // Pressed without tap(), which would let go of the key before the check that the game can't
    // hear it.
    engine::Input::pressKey(Key::ESCAPE);
    scene.runFrames(1);
    EXPECT_FALSE(engine::Input::backPressed());  // the game does not hear it
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    engine::Input::releaseKey(Key::ESCAPE);
    scene.advance(2.1);
    AdOverlay::current()->close();
    // The close alone is not relied on to give everything back; time, sound and keys are checked
    // once frames have run.
    scene.runFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.8f);
    engine::Input::pressKey(Key::ESCAPE);
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::backPressed());  // the keys are the game's again
}

struct RewardCase {
    const char* why;
    double watched;  ///< s before the close
    std::vector<std::string> events;
};

// The ad lasts 3 s, so 1.0 s earns nothing and 3.2 s earns the reward. The impression is paid in
// both cases, since it depends on the showing and not on the watching.
const RewardCase kRewards[] = {
    {"closed early: no reward", 1.0, {"opening", "paid 250 USD", "closed"}},
    {"watched to its end: the reward comes before the close",
     3.2,
     {"opening", "paid 250 USD", "earned", "closed"}},
};

TEST_F(FullScreenAds, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
    for (const RewardCase& c : kRewards) {
        SCOPED_TRACE(c.why);
        // The cases share the fixture's list, so the previous case's events must go before the
        // next ad is loaded.
        events.clear();
        auto ad = loaded<platform::RewardedAd>("unit/rewarded");
        ad->onUserEarnedReward.attach(
            [this](const platform::Reward&) { events.push_back("earned"); });
        ASSERT_TRUE(ad->show());
        EXPECT_TRUE(AdOverlay::current()->closeShown());  // at once, forfeiting the reward
        scene.advance(c.watched);
        pump();
        tap(Key::ESCAPE);
        pump();
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(FullScreenAds, OneShowsAtATime) {
    auto first = loaded<platform::InterstitialAd>("unit/static");
    auto second = loaded<platform::InterstitialAd>("unit/video");
    ASSERT_TRUE(first->show());
    EXPECT_FALSE(second->show());
    EXPECT_TRUE(scene.log().contains("unit/video not shown: another ad is showing"));
    // A refused show() does not use up the ad, unlike one that succeeded.
    EXPECT_TRUE(second->isLoaded());  // kept for later
}

TEST_F(FullScreenAds, TheWindowClosingOverAnAdClosesIt) {
    auto ad = loaded<platform::RewardedAd>("unit/rewarded");
    bool earned = false;
    ad->onUserEarnedReward.attach([&](const platform::Reward&) { earned = true; });
    ASSERT_TRUE(ad->show());
    // Takes the overlay away without a call to close(); the ad must still report its end, without
    // a reward, and the keys must be released, or the game would stay deaf to them.
    engine::World::current().destroy(AdOverlay::current()->owner());
    scene.runFrames(1);  // destroyed at the frame's end
    pump();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(earned);
    EXPECT_FALSE(engine::Input::keysHeld());
}

TEST_F(FullScreenAds, AnAppOpenAdPresentsOnceAndSaysWhenItCannot) {
    std::shared_ptr<platform::AppOpenAd> ad;
    platform::AppOpenAd::load("unit/app-open", platform::ScreenOrientation::PORTRAIT, {},
                              [&](auto loaded, auto) { ad = std::move(loaded); });
    pump();
    ASSERT_TRUE(ad);
    // The ad exists only once the completion has handed it over, so its handlers are attached
    // after the pump and before show().
    ad->onAdDidPresentFullScreenContent.attach([this] { events.push_back("presented"); });
    ad->onAdDidRecordImpression.attach([this] { events.push_back("impression"); });
    ad->onAdDidDismissFullScreenContent.attach([this] { events.push_back("dismissed"); });
    ad->onAdFailedToPresentFullScreenContent.attach(
        [this](const platform::AdError&) { events.push_back("failed to present"); });
    ad->show();
    pump();
    tap(Key::ESCAPE);  // an app-open ad closes at once
    pump();
    // The ad is spent by now. This second show() reports through the failure event, which is why
    // the expected list ends with it and has no second "presented".
    ad->show();
    pump();
    EXPECT_EQ(events, (std::vector<std::string>{"presented", "impression", "dismissed",
                                                "failed to present"}));
}

}  // namespace
