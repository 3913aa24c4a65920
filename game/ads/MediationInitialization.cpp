// game/ads/MediationInitialization.cpp
#include "game/ads/MediationInitialization.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/ads/AdmobAdListener.h"
#include "platform/ads/AdNetwork.h"

namespace game {

void MediationInitialization::awake() {
    Instance = this;
}

void MediationInitialization::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void MediationInitialization::InitializeAdmobMediation() {
    engine::Log::info("------Initializing Admob------");
    if (shouldInitializeMediation) {
        // The completion comes on the network's worker; its work is done on the main thread,
        // so the flag has one writer there and the adapter is asked from where it lives.
        platform::AdNetwork::shared().initialize(
            [this](const std::vector<platform::AdapterStatus>& adapters) {
                // A start-up still under way when this goes finds nobody to answer.
                AdmobAdListener::postIfAlive(this, [this, adapters] { initialized(adapters); });
            });
        return;
    }
    if (auto* adapter = getComponent<AdmobAdListener>()) {
        adapter->loadAds();
    }
    engine::Log::info("------Admob Initialized Successful------");
}

void MediationInitialization::initialized(const std::vector<platform::AdapterStatus>& adapters) {
    for (const platform::AdapterStatus& status : adapters) {
        switch (status.state) {
            case platform::AdapterState::NOT_READY:
                engine::Log::info("Adapter: " + status.name + " not ready.");
                break;
            case platform::AdapterState::READY:
                engine::Log::info("Adapter: " + status.name + "  ready.");
                isMediationInitialized = true;
                break;
        }
    }
    if (isMediationInitialized) {
        if (auto* adapter = getComponent<AdmobAdListener>()) {
            adapter->loadAds();
        }
        engine::Log::info("------Admob Initialized Successful------");
    }
}

}  // namespace game
