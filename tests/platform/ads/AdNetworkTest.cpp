// tests/platform/ads/AdNetworkTest.cpp
#include "platform/ads/AdNetwork.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ads/AppOpenAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "tests/platform/ads/AdNetworkFixture.h"

namespace {

using platform::AdapterState;
using platform::AdErrorCode;
using platform::AdNetworkConditions;

// Asks the local ad network for ads and checks what comes back, when, and on which thread.
// Conditions are set before the request, and handlers are attached before loadAd, so no answer can
// slip past them. The network's worker raises the answers; pump() or settle() lets it raise what
// is due, and the handlers leave their results in captured locals that the tests read afterwards.
class AdNetworkLoads : public test::AdNetworkFixture {};

TEST_F(AdNetworkLoads, AnswerOnTheNetworksWorkerNeverOnTheCaller) {
    auto ad = platform::InterstitialAd::create("unit/static");
    // Starts true, so the check below fails both when the handler runs on the caller and when it
    // never runs.
    std::atomic<bool> loadedOnCaller{true};
    const std::thread::id caller = std::this_thread::get_id();
    ad->onAdLoaded.attach([&] { loadedOnCaller = std::this_thread::get_id() == caller; });
    ad->loadAd({});
    EXPECT_FALSE(ad->isLoaded());  // not before the network answers
    pump();
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_FALSE(loadedOnCaller);
    EXPECT_EQ(ad->getResponseInfo().mediationAdapterClassName, "LocalNetworkAdapter");
}

struct FailureCase {
    const char* why;
    std::vector<platform::AdapterStatus> adapters;
    // setCode is what the network is told to fail with, code is what the ad must report. They
    // differ only where no adapter is ready, which overrides the set code.
    AdErrorCode setCode, code;
    const char* message;
};

const FailureCase kFailures[] = {
    {"no fill, as set",
     {{"Net", "NetAdapter", AdapterState::READY}},
     AdErrorCode::NO_FILL,
     AdErrorCode::NO_FILL,
     "No fill."},
    {"a network error, as set",
     {{"Net", "NetAdapter", AdapterState::READY}},
     AdErrorCode::NETWORK_ERROR,
     AdErrorCode::NETWORK_ERROR,
     "Network error."},
    {"no adapter ready: nothing can fill",
     {{"Net", "NetAdapter", AdapterState::NOT_READY}},
     AdErrorCode::NO_FILL,
     AdErrorCode::INTERNAL_ERROR,
     "No mediation adapter is ready."},
};

TEST_F(AdNetworkLoads, FailWithTheSetCodeAndItsMessage) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.why);
        AdNetworkConditions conditions;
        // Each case has one cause of failure. A ready adapter gets a fill rate of 0, so the set
        // code applies; an adapter that is not ready gets 1, so only its state can stop the fill.
        // Reads the first adapter, so a case needs at least one.
        conditions.fillRate = c.adapters[0].state == AdapterState::READY ? 0.0 : 1.0;
        conditions.failureCode = c.setCode;
        conditions.adapters = c.adapters;
        setConditions(conditions);
        auto ad = platform::RewardedAd::create("unit/rewarded");
        platform::AdError got;
        int failures = 0;
        ad->onAdFailedToLoad.attach([&](const platform::AdError& e) {
            got = e;
            ++failures;
        });
        ad->loadAd({});
        ad->loadAd({});  // asked twice: answered once
        pump();
        EXPECT_FALSE(ad->isLoaded());
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(got.code, c.code);
        EXPECT_EQ(got.message, c.message);
    }
}

TEST_F(AdNetworkLoads, TakeTheirLatencyInRealTime) {
    AdNetworkConditions conditions;
    // Equal bounds leave a single possible latency, 0.2 s, for the sleeps to fall on either side
    // of: 100 ms is too early, 100 + 150 = 250 ms is late enough.
    conditions.minLatency = conditions.maxLatency = 0.2;
    setConditions(conditions);
    auto ad = platform::InterstitialAd::create("unit/video");
    ad->loadAd({});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    platform::AdNetwork::shared().settle();  // nothing due yet
    EXPECT_FALSE(ad->isLoaded());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // No frame runs in this test: settling the worker is enough to mark the ad loaded.
    platform::AdNetwork::shared().settle();
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdNetworkLoads, ADestroyedAdRaisesNothingMore) {
    auto ad = platform::InterstitialAd::create("unit/static");
    int loaded = 0;
    ad->onAdLoaded.attach([&] { ++loaded; });
    ad->loadAd({});
    ad->destroy();
    // Gives the worker its chance to raise the load, so a count of 0 means the event was dropped
    // and not merely still to come.
    pump();
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(AdNetworkLoads, StartUpNamesEveryAdapterWithItsState) {
    AdNetworkConditions conditions;
    conditions.adapters = {{"First", "FirstAdapter", AdapterState::READY},
                           {"Second", "SecondAdapter", AdapterState::NOT_READY}};
    setConditions(conditions);
    std::vector<platform::AdapterStatus> got;
    // Starts false, so a callback that never comes fails the test too.
    std::atomic<bool> onWorker{false};
    const std::thread::id caller = std::this_thread::get_id();
    platform::AdNetwork::shared().initialize([&](const std::vector<platform::AdapterStatus>& a) {
        got = a;
        onWorker = std::this_thread::get_id() != caller;
    });
    pump();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].name, "First");
    EXPECT_EQ(got[0].state, AdapterState::READY);
    EXPECT_EQ(got[1].state, AdapterState::NOT_READY);
    EXPECT_TRUE(onWorker);
}

TEST_F(AdNetworkLoads, AppOpenAdsArriveThroughTheCompletion) {
    for (const double fill : {1.0, 0.0}) {
        SCOPED_TRACE(fill);
        AdNetworkConditions conditions;
        conditions.fillRate = fill;
        setConditions(conditions);
        // Declared inside the loop, so the second round can't pass or fail on the first round's
        // ad.
        std::shared_ptr<platform::AppOpenAd> got;
        std::optional<platform::AdError> error;
        platform::AppOpenAd::load(
            "unit/app-open", platform::ScreenOrientation::PORTRAIT, {},
            [&](std::shared_ptr<platform::AppOpenAd> ad, std::optional<platform::AdError> e) {
                got = std::move(ad);
                error = std::move(e);
            });
        pump();
        // Exactly one of the two arrives: an ad without an error at fill rate 1, an error without
        // an ad at 0.
        EXPECT_EQ(got != nullptr, fill > 0.0);
        EXPECT_EQ(error.has_value(), fill == 0.0);
    }
}

}  // namespace
