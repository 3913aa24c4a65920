// platform/ads/AdNetworkConditions.h
// How the local ad network behaves: how often a load fills, how long loads and the start-up take,
// which error an unfilled load reports, what an impression earns, and the mediation adapters it
// starts. Read from the settings file by the game and handed over at start-up; tests set their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace platform {

struct AdNetworkConditions {
    double fillRate = 1.0;        ///< share of loads that fill, 0 to 1
    double minLatency = 0.0;      ///< s of real time from a load to its answer
    double maxLatency = 0.0;      ///< s; each load waits a random time between the two
    double startUpLatency = 0.0;  ///< s from initialize() to its completion
    AdErrorCode failureCode = AdErrorCode::NO_FILL;  ///< what an unfilled load reports
    AdValue impressionValue{1000, "USD", AdPrecision::ESTIMATED};  ///< paid on each impression
    std::vector<AdapterStatus> adapters{
        {"LocalNetwork", "LocalNetworkAdapter", AdapterState::READY}};
    double interstitialSeconds = 5.0;  ///< s of real time before an interstitial's close shows
    double rewardedSeconds = 15.0;     ///< s a rewarded ad runs before it pays
};

}  // namespace platform
