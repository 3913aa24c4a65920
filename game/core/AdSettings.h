// game/core/AdSettings.h
// The "ads" section of data/settings.json: the connectivity probe's address, the ad units of the
// Android set, and how the local ad network behaves (fill rate, latency, the error of an unfilled
// load, what an impression earns, the mediation adapters it starts, how long full-screen ads
// run). Plain data: the scene builder hands it to the network and the ad adapter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct AdUnitIds {
    std::string appId, banner, staticInterstitial, videoInterstitial, rewarded, nativeBanner,
        appOpen;
    bool operator==(const AdUnitIds&) const = default;
};

struct MediationAdapterSetting {
    std::string name;       ///< as the start-up names it
    std::string className;  ///< as an ad's response information names it
    bool ready = true;
    bool operator==(const MediationAdapterSetting&) const = default;
};

struct AdNetworkSettings {
    double fillRate = 1.0;        ///< 0 to 1
    double minLatency = 0.0;      ///< s
    double maxLatency = 0.0;      ///< s
    double startUpLatency = 0.0;  ///< s
    /// The network's code for an unfilled load: 0 internal error, 1 invalid request, 2 network
    /// error, 3 no fill.
    std::int32_t failureCode = 3;
    std::int64_t impressionMicros = 0;  ///< what one impression earns, in millionths
    std::string currency = "USD";
    std::int32_t precision = 1;  ///< 0 unknown, 1 estimated, 2 publisher provided, 3 precise
    std::vector<MediationAdapterSetting> adapters;
    double interstitialSeconds = 5.0;  ///< s before an interstitial's close shows
    double rewardedSeconds = 15.0;     ///< s a rewarded ad runs before it pays
    bool operator==(const AdNetworkSettings&) const = default;
};

struct AdSettings {
    /// The page the probe asks for; "" (no "ads" section): no probe is sent, the game is offline.
    std::string probeAddress;
    AdUnitIds units;
    AdNetworkSettings network;
    bool operator==(const AdSettings&) const = default;
};

/// Reads the section at `path` ("/ads"); throws the JSON reader's problem with the place.
AdSettings parseAdSettings(const nlohmann::ordered_json& section, const std::string& path);

}  // namespace game
