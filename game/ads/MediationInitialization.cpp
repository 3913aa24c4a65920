// game/ads/MediationInitialization.cpp
#include "game/ads/MediationInitialization.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/ads/AdmobAdListener.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/MainThreadDispatcher.h"

namespace game {

void MediationInitialization::awake() {
    Instance = this;
    m_lifeline = std::make_shared<bool>(true);
}

void MediationInitialization::onDestroy() {
    m_lifeline.reset();  // a start-up still under way finds nobody to answer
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
            [this, alive = std::weak_ptr<bool>(m_lifeline)](
                const std::vector<platform::AdapterStatus>& adapters) {
                platform::MainThreadDispatcher::post([this, alive, adapters] {
                    if (alive.lock()) {
                        initialized(adapters);
                    }
                });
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
