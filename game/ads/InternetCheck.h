// game/ads/InternetCheck.h
// The connectivity probe: one HTTPS GET to the address in the settings when the component is
// made. Online, it asks the mediation start-up to start the network (once); offline, it runs the
// offline hook (once). Its result is what the ad adapter checks before every load. The command
// line may force the result, and then nothing is sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace game {

class InternetCheck final : public engine::Component {
public:
    /// The live probe; set in awake, cleared in onDestroy.
    static inline InternetCheck* Instance = nullptr;
    /// Set by the command line (--offline, --ads-online): every probe answers this at once and
    /// sends nothing. Unset: a real request.
    static inline std::optional<bool> forcedResult;

    std::string probeAddress;                ///< scene setting: an https:// page from the settings
    std::int32_t maxInternetCheckTimer = 6;  ///< s: the request's time-out
    bool isInternetAvailable = false;        ///< the last probe's result
    bool initializeMediation = false;        ///< the network's start-up has been asked for
    bool initializeAdController = false;     ///< the offline hook has run

    /// Starts a new probe.
    void CheckInternetAvailablity();

private:
    void awake() override;
    void onDestroy() override;

    engine::Routine CheckForInternetAvailability();
    void answered(bool online);
    void reportProbe() const;
};

}  // namespace game
