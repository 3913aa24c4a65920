// game/ads/InternetCheck.cpp
#include "game/ads/InternetCheck.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/ads/AdAnalysisSink.h"
#include "game/ads/AdConstants.h"
#include "game/ads/MediationInitialization.h"
#include "platform/net/HttpGet.h"

namespace game {

void InternetCheck::awake() {
    Instance = this;
    engine::Time::setTimeScale(1.0f);
    CheckInternetAvailablity();
}

void InternetCheck::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void InternetCheck::CheckInternetAvailablity() {
    startRoutine(CheckForInternetAvailability());
}

engine::Routine InternetCheck::CheckForInternetAvailability() {
    if (forcedResult || probeAddress.empty()) {
        // Forced from the command line, or no address in the settings (offline): nothing is
        // sent. The answer still comes a frame later, as a request's would, when the components
        // made beside this one are there to hear it.
        co_await engine::NextFrame{};
        answered(forcedResult.value_or(false));
        co_return;
    }
    // Owned here: a routine ended early (the object destroyed) waits for the request in the
    // destructor, at most the time-out.
    auto request = std::make_unique<platform::HttpGet>(probeAddress, maxInternetCheckTimer);
    co_await engine::WaitUntil{[&request] { return request->done(); }};
    const platform::HttpResult& result = request->result();
    if (result.kind != platform::HttpResult::Kind::SUCCESS) {
        engine::Log::info("InternetCheck: " + probeAddress + ": " + result.error);
    }
    answered(result.kind == platform::HttpResult::Kind::SUCCESS);
}

void InternetCheck::answered(bool online) {
    isInternetAvailable = online;
    if (!online) {
        engine::Log::info("------No Internet------");
        if (!initializeAdController) {
            if (auto* mediation = getComponent<MediationInitialization>()) {
                mediation->initializeAdController();
            }
            initializeAdController = true;
        }
    } else {
        engine::Log::info("------Internet Available------");
        stopAllRoutines();
        if (!initializeMediation) {
            if (auto* mediation = getComponent<MediationInitialization>()) {
                mediation->InitializeAdmobMediation();
            }
            initializeMediation = true;
        }
    }
    AdConstants::shouldShowRateMenu = isInternetAvailable;
    reportProbe();
}

// Sent whatever the analytics hub's back-end: the application's version and "Net_True" or
// "Net_False". With no hub yet it goes to the log.
void InternetCheck::reportProbe() const {
    const std::string value = std::string("Net_") + (isInternetAvailable ? "True" : "False");
    if (AdAnalysisSink::instance) {
        AdAnalysisSink::instance->customEvent("Ads_Analysis", {{CARPARK_VERSION, value}});
    } else {
        engine::Log::info("Ads_Analysis: " CARPARK_VERSION " = " + value);
    }
}

}  // namespace game
