// platform/ads/FullScreenAd.cpp
#include "platform/ads/FullScreenAd.h"

#include "engine/core/Log.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"

namespace platform {

// Takes an ad through one load and one show, tracked by an atomic state. loadAd() moves NEW to
// LOADING, answerLoad() makes it LOADED or SPENT, show() makes it SHOWING and dismissed() ends it
// as SPENT. destroy() can cut in at any point; the worker's steps change the state only from the
// one they expect, so a late answer cannot revive a destroyed ad.
void FullScreenAd::loadAd(const AdRequest& /*request*/) {
    State expected = State::NEW;
    if (!m_state.compare_exchange_strong(expected, State::LOADING)) {
        return;  // loading, loaded, shown or destroyed: a load is asked once per ad
    }
    AdNetwork& network = AdNetwork::shared();
    const AdNetwork::LoadOutcome outcome = network.nextLoad();
    network.post(outcome.latency,
                 [self = shared_from_this(), filled = outcome.filled,
                  adapter = network.servingAdapter()] { self->answerLoad(filled, adapter); });
}

void FullScreenAd::answerLoad(bool filled, const std::string& adapter) {  // on the worker
    if (filled && !adapter.empty()) {
        {
            std::lock_guard lock(m_infoMutex);
            // Stored before the state turns LOADED, so whoever sees the ad loaded can read its
            // adapter.
            m_responseInfo.mediationAdapterClassName = adapter;
        }
        State expected = State::LOADING;
        if (m_state.compare_exchange_strong(expected, State::LOADED)) {
            onAdLoaded.raise();
        }
        return;
    }
    State expected = State::LOADING;
    // A failed load uses the ad up: loadAd() accepts only NEW, so trying again takes a new object.
    if (m_state.compare_exchange_strong(expected, State::SPENT)) {
        // With no adapter the configured failure code is passed over for INTERNAL_ERROR and its
        // own message, even when the outcome was filled.
        const AdErrorCode code = adapter.empty() ? AdErrorCode::INTERNAL_ERROR
                                                 : AdNetwork::shared().conditions().failureCode;
        const std::string message =
            adapter.empty() ? "No mediation adapter is ready." : std::string(adErrorMessage(code));
        onAdFailedToLoad.raise(AdError{code, message});
    }
}

bool FullScreenAd::show() {
    if (!isLoaded()) {
        engine::Log::warn("Ad network: " + m_adUnitId +
                          " is not loaded (not yet, or shown already)");
        return false;
    }
    AdNetwork& network = AdNetwork::shared();
    AdPresentation presentation;
    presentation.kind =
        paysReward() ? AdPresentation::Kind::REWARDED : AdPresentation::Kind::INTERSTITIAL;
    const AdNetworkConditions conditions = network.conditions();
    presentation.seconds =
        paysReward() ? conditions.rewardedSeconds : conditions.interstitialSeconds;
    presentation.creative = network.pickCreative();
    // Weak here, since onClosed below already holds the ad strongly for as long as the
    // presentation keeps its callbacks.
    std::weak_ptr<FullScreenAd> weak = shared_from_this();
    presentation.onEarned = [weak] {
        if (auto self = weak.lock()) {
            AdNetwork::shared().post(0.0, [self] { self->earned(); });
        }
    };
    presentation.onClosed = [self = shared_from_this()] {
        AdNetwork::shared().post(0.0, [self] { self->dismissed(); });
    };
    // A refusal leaves the state at LOADED, so the same ad can be shown later.
    if (!AdOverlay::ensure().present(std::move(presentation))) {
        engine::Log::warn("Ad network: " + m_adUnitId + " not shown: another ad is showing");
        return false;
    }
    // dismissed() and RewardedAd's earned() act only in SHOWING, so this has to be set before
    // either runs.
    m_state = State::SHOWING;
    network.post(0.0, [self = shared_from_this()] { self->presented(); });
    return true;
}

void FullScreenAd::presented() {  // on the worker
    onAdOpening.raise();
    onPaidEvent.raise(AdNetwork::shared().conditions().impressionValue);
}

void FullScreenAd::dismissed() {  // on the worker
    State expected = State::SHOWING;
    if (m_state.compare_exchange_strong(expected, State::SPENT)) {
        onAdClosed.raise();
    }
}

void FullScreenAd::destroy() {
    // Stored whatever the state was, and before the handlers go, so a load answer or close that
    // runs later fails its exchange and raises nothing.
    m_state = State::DESTROYED;
    onAdLoaded.clear();
    onAdFailedToLoad.clear();
    onAdOpening.clear();
    onAdClosed.clear();
    onPaidEvent.clear();
    destroyed();
}

ResponseInfo FullScreenAd::getResponseInfo() const {
    std::lock_guard lock(m_infoMutex);
    return m_responseInfo;
}

}  // namespace platform
