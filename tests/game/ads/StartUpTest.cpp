// tests/game/ads/StartUpTest.cpp
// The ads' start: the connectivity probe (real requests to a server on this machine, or forced),
// the mediation start-up and the first loads.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "game/ads/InternetCheck.h"
#include "game/ads/MediationInitialization.h"
#include "platform/ads/InterstitialAd.h"
#include "tests/game/ads/AdObjectFixture.h"
#include "tests/support/Deadline.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using game::AdConstants;
using platform::AdapterState;
using test::LoopbackHttpServer;

// Follows the ads' start as a chain: the probe answers, the mediation start-up runs if online,
// then the adapter loads its first ads. Each test breaks or shortens the chain at another link and
// checks how far it got, by the log, the analytics sink and the adapter's ad objects. Addresses,
// time-outs, adapters and forced answers have to be set before build(), which makes the objects
// that use them.
class AdsStart : public test::AdObjectFixture {
protected:
    /// Frames until the probe has answered, at most `seconds` of the wall clock.
    void waitForTheProbe(double seconds) {
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(seconds));
        // Both of the probe's result lines contain these dashes, so either answer ends the wait. A
        // line left from an earlier pass would end it at once, which is why the log is cleared
        // between cases.
        while (!scene.log().contains("------") && std::chrono::steady_clock::now() < until) {
            scene.runFrames(1);
            // Frames here take almost no real time, while the request runs on the wall clock.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pump();
    }
    void setAdapters(std::vector<platform::AdapterStatus> adapters) {
        // Starts from the conditions in force, so only the adapter list changes.
        platform::AdNetworkConditions conditions = platform::AdNetwork::shared().conditions();
        conditions.adapters = std::move(adapters);
        platform::AdNetwork::shared().setConditions(conditions);
    }
};

struct ProbeCase {
    const char* why;
    LoopbackHttpServer::Answer answer;
    int status;
    bool online;
};

// The second row shows that an answer alone is not enough: its status counts as well.
const ProbeCase kProbes[] = {
    {"an answer: online", LoopbackHttpServer::Answer::STATUS, 204, true},
    {"a captive portal's error page: offline", LoopbackHttpServer::Answer::STATUS, 511, false},
    {"no answer within the time-out: offline", LoopbackHttpServer::Answer::SILENCE, 0, false},
};

TEST_F(AdsStart, TheProbeAsksTheSetAddressOnceAndAdsStartOnlyOnline) {
    const test::Deadline deadline(60);
    // With a forced result the probe would not depend on the server at all.
    game::InternetCheck::forcedResult.reset();
    for (const ProbeCase& c : kProbes) {
        SCOPED_TRACE(c.why);
        // A new server for each case, so its request count starts at zero and 1 means one request
        // by this probe.
        LoopbackHttpServer server(c.answer, c.status);
        probeAddress = server.url();
        probeTimeout = 1;  // s: the silent server's case ends soon
        build();
        waitForTheProbe(5.0);
        EXPECT_EQ(server.requests(), 1);
        EXPECT_EQ(probe->isInternetAvailable, c.online);
        EXPECT_EQ(AdConstants::shouldShowRateMenu, c.online);
        EXPECT_EQ(scene.log().count(c.online ? "------Internet Available------"
                                             : "------No Internet------"),
                  1);
        EXPECT_EQ(adapter->IsStaticAdAvailAble(), c.online);
        // The last entry is this pass's own, as the sink is not emptied between passes. The
        // version macro is a string literal, joined to its neighbours at compile time.
        EXPECT_EQ(sink.custom.back(), std::string("Ads_Analysis " CARPARK_VERSION "=Net_") +
                                          (c.online ? "True" : "False"));
        scene.world().destroy(adapter->owner());
        scene.runFrames(1);
        scene.log().clear();
    }
}

TEST_F(AdsStart, OfflineSaysSoOnceAndRequestsNoAd) {
    game::InternetCheck::forcedResult = false;
    build();
    pump(8);
    EXPECT_EQ(scene.log().count("------No Internet------"), 1);
    // Offline, the ad controller's flag is still raised; only the mediation's stays down.
    EXPECT_TRUE(probe->initializeAdController);
    EXPECT_FALSE(probe->initializeMediation);
    EXPECT_FALSE(AdConstants::shouldShowRateMenu);
    // Comparing the whole list also proves that nothing else was reported.
    EXPECT_EQ(sink.custom,
              (std::vector<std::string>{"Ads_Analysis " CARPARK_VERSION "=Net_False"}));
    adapter->ShowStaticAd();  // nothing loaded, and offline nothing is asked for
    adapter->ShowBannerAd();
    adapter->ShowAppOpen();
    pump();
    for (bool loaded :
         {adapter->interstitialStatic != nullptr, adapter->rewardBasedVideo != nullptr,
          adapter->bannerView != nullptr, adapter->appOpen != nullptr}) {
        EXPECT_FALSE(loaded);
    }
}

TEST_F(AdsStart, OneReadyAdapterIsEnoughAndEachIsNamed) {
    setAdapters({{"Slow", "SlowAdapter", AdapterState::NOT_READY},
                 {"Quick", "QuickAdapter", AdapterState::READY}});
    build();
    pump();
    EXPECT_EQ(scene.log().count("Adapter: Slow not ready."), 1);
    // The two spaces belong to the logged text, and the count matches it exactly.
    EXPECT_EQ(scene.log().count("Adapter: Quick  ready."), 1);
    EXPECT_TRUE(mediation->isMediationInitialized);
    EXPECT_TRUE(adapter->IsStaticAdAvailAble());
    // The slow adapter is listed first, yet the ad comes through the one that is ready.
    EXPECT_EQ(adapter->interstitialStatic->getResponseInfo().mediationAdapterClassName,
              "QuickAdapter");
}

TEST_F(AdsStart, NoReadyAdapterLoadsNothing) {
    setAdapters({{"Slow", "SlowAdapter", AdapterState::NOT_READY}});
    build();
    pump();
    EXPECT_EQ(scene.log().count("Adapter: Slow not ready."), 1);
    EXPECT_FALSE(mediation->isMediationInitialized);
    // The probe was online here, so the missing line shows that the chain stopped at the
    // mediation.
    EXPECT_EQ(scene.log().count("------Admob Initialized Successful------"), 0);
    EXPECT_EQ(adapter->interstitialStatic, nullptr);
}

TEST_F(AdsStart, WithoutMediationStartUpAdsLoadRightAfterTheProbe) {
    // The second argument leaves the mediation start-up out. Unlike a start-up with no ready
    // adapter, its absence does not hold the loads back.
    build(true, false);
    pump();
    EXPECT_EQ(scene.log().countContaining("Adapter: "), 0);  // the network was not started
    EXPECT_EQ(scene.log().count("------Admob Initialized Successful------"), 1);
    EXPECT_TRUE(adapter->IsStaticAdAvailAble());
}

}  // namespace
