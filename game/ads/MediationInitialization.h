// game/ads/MediationInitialization.h
// Starts the ad network with its mediation adapters once the probe found the device online; when
// at least one adapter reports ready, the ad adapter loads the first ads.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace platform {
struct AdapterStatus;
}

namespace game {

class MediationInitialization final : public engine::Component {
public:
    /// Set in awake, cleared in onDestroy.
    static inline MediationInitialization* Instance = nullptr;

    /// Start the network before loading; false: ads load at once.
    bool shouldInitializeMediation = true;
    /// At least one mediation adapter reported ready.
    bool isMediationInitialized = false;

    void InitializeAdmobMediation();
    /// The offline hook: nothing to do while offline.
    void initializeAdController() {}

private:
    void awake() override;
    void onDestroy() override;

    /// The network's start-up answer, on the main thread.
    void initialized(const std::vector<platform::AdapterStatus>& adapters);
};

}  // namespace game
