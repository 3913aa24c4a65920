// platform/ads/AppOpenAd.cpp
#include "platform/ads/AppOpenAd.h"

#include <utility>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"

namespace platform {

// Loads and shows a full-screen ad whose answers all go through AdNetwork::post. load() draws its
// outcome at once but reports it after the latency; show() hands a presentation to the overlay and
// posts the matching events. The posted jobs hold a shared pointer, so the ad lives until they
// have run.
void AppOpenAd::load(std::string adUnitId, ScreenOrientation /*orientation*/,
                     const AdRequest& /*request*/, LoadCompletion completion) {
    AdNetwork& network = AdNetwork::shared();
    const AdNetwork::LoadOutcome outcome = network.nextLoad();
    const bool served = outcome.filled && !network.servingAdapter().empty();
    std::shared_ptr<AppOpenAd> ad(new AppOpenAd(std::move(adUnitId)));
    network.post(outcome.latency, [ad, served, done = std::move(completion)] {
        if (served) {
            done(ad, std::nullopt);
            return;
        }
        // Read when the answer is due, so conditions changed since load() count.
        const AdErrorCode code = AdNetwork::shared().conditions().failureCode;
        done(nullptr, AdError{code, std::string(adErrorMessage(code))});
    });
}

void AppOpenAd::show() {
    AdNetwork& network = AdNetwork::shared();
    auto self = shared_from_this();
    if (m_destroyed) {
        return;
    }
    AdPresentation presentation;
    presentation.kind = AdPresentation::Kind::APP_OPEN;
    presentation.creative = network.pickCreative();
    presentation.onClosed = [self] {
        AdNetwork::shared().post(0.0, [self] { self->onAdDidDismissFullScreenContent.raise(); });
    };
    // m_shown is tested first, so a second show never reaches the overlay.
    if (m_shown || !AdOverlay::ensure().present(std::move(presentation))) {
        network.post(0.0, [self] {
            self->onAdFailedToPresentFullScreenContent.raise(
                AdError{AdErrorCode::ALREADY_SHOWN,
                        std::string(adErrorMessage(AdErrorCode::ALREADY_SHOWN))});
        });
        return;
    }
    // Set only once the overlay has accepted: an ad refused because another was showing can be
    // tried again.
    m_shown = true;
    network.post(0.0, [self] {
        self->onAdDidPresentFullScreenContent.raise();
        self->onAdDidRecordImpression.raise();
    });
}

void AppOpenAd::destroy() {
    // From here on show() returns without raising even the failure event.
    m_destroyed = true;
    onAdDidDismissFullScreenContent.clear();
    onAdFailedToPresentFullScreenContent.clear();
    onAdDidPresentFullScreenContent.clear();
    onAdDidRecordImpression.clear();
}

}  // namespace platform
