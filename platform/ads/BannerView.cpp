// platform/ads/BannerView.cpp
#include "platform/ads/BannerView.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/system/Screen.h"
#include "platform/ads/AdBannerLayer.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"

namespace platform {

// What the worker touches: whether a load is under way or done, and who filled it.
struct BannerView::Shared {
    // Taken by loadAd() and released when the answer runs; calls in between do nothing.
    std::atomic<bool> loading{false};
    std::atomic<bool> loaded{false};
    std::atomic<bool> impressionDue{false};  ///< loaded, not yet seen: the next show pays
    // Guards info, whose string the worker writes while the main thread may be reading it.
    std::mutex mutex;
    ResponseInfo info;
};

namespace {

float densityScale() {
    constexpr float kDensityUnitDpi = 160.0f;  // a density unit is a pixel at 160 dpi
    // Rounds to a whole scale of at least 1, so banners are not scaled by fractions: 96 dpi gives
    // 0.6 and so 1, 480 dpi gives 3, which makes a banner 320 units wide 960 pixels.
    return std::max(1.0f, std::nearbyint(engine::Screen::dpi() / kDensityUnitDpi));
}

}  // namespace

std::shared_ptr<BannerView> BannerView::create(std::string adUnitId, AdSize size,
                                               AdPosition position) {
    // A shared owner is needed from the start, because loadAd(), seen() and pressed() call
    // shared_from_this().
    std::shared_ptr<BannerView> view(new BannerView(std::move(adUnitId), size, position));
    AdBannerLayer::ensure().add(view);
    return view;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : m_adUnitId(std::move(adUnitId)),
      m_size(size),
      m_position(position),
      m_shared(std::make_shared<Shared>()) {}

BannerView::~BannerView() = default;

void BannerView::loadAd(const AdRequest& /*request*/) {
    if (m_shared->loading.exchange(true)) {
        return;  // one load at a time; the network refreshes a loaded banner itself
    }
    AdNetwork& network = AdNetwork::shared();
    const AdNetwork::LoadOutcome outcome = network.nextLoad();
    // The pending answer holds the view weakly but the load state strongly: a view dropped during
    // a load gets no events, and the flags can still be written.
    std::weak_ptr<BannerView> weak = shared_from_this();
    network.post(outcome.latency, [weak, shared = m_shared, filled = outcome.filled,
                                   adapter = network.servingAdapter()] {
        // Cleared before the events, so a load asked for in answer to one of them is not ignored.
        shared->loading = false;
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (filled && !adapter.empty()) {
            {
                std::lock_guard lock(shared->mutex);
                shared->info.mediationAdapterClassName = adapter;
            }
            // Set after the adapter name and before the event, so an onAdLoaded handler finds both
            // in place.
            shared->loaded = true;
            shared->impressionDue = true;
            self->onAdLoaded.raise();
            return;
        }
        const AdErrorCode code = AdNetwork::shared().conditions().failureCode;
        self->onAdFailedToLoad.raise(AdError{code, std::string(adErrorMessage(code))});
    });
}

void BannerView::show() {
    m_hidden = false;
}

void BannerView::hide() {
    m_hidden = true;
}

void BannerView::setPosition(AdPosition position) {
    m_position = position;
}

void BannerView::destroy() {
    // Hiding matters as well as clearing loaded: an answer still pending sets loaded again, and
    // m_hidden then keeps isShowing() false.
    m_hidden = true;
    m_shared->loaded = false;
    onAdLoaded.clear();
    onAdFailedToLoad.clear();
    onAdOpening.clear();
    onAdClosed.clear();
    onPaidEvent.clear();
}

bool BannerView::isLoaded() const {
    return m_shared->loaded.load();
}

bool BannerView::isShowing() const {
    return isLoaded() && !m_hidden;
}

float BannerView::getWidthInPixels() const {
    return static_cast<float>(m_size.width) * densityScale();
}

float BannerView::getHeightInPixels() const {
    return static_cast<float>(m_size.height) * densityScale();
}

ResponseInfo BannerView::getResponseInfo() const {
    std::lock_guard lock(m_shared->mutex);
    return m_shared->info;
}

void BannerView::seen() {
    // The exchange lets one load pay one impression, however often seen() is called afterwards.
    if (!m_shared->impressionDue.exchange(false)) {
        return;
    }
    AdNetwork::shared().post(0.0, [self = shared_from_this()] {
        self->onPaidEvent.raise(AdNetwork::shared().conditions().impressionValue);
    });
}

void BannerView::pressed() {
    AdPresentation page;
    page.kind = AdPresentation::Kind::PAGE;
    page.creative = AdNetwork::shared().pickCreative();
    auto self = shared_from_this();
    // The callback keeps the view alive while the page is open, and posts so that onAdClosed is
    // raised on the worker.
    page.onClosed = [self] { AdNetwork::shared().post(0.0, [self] { self->onAdClosed.raise(); }); };
    // A page the overlay refuses raises no onAdOpening.
    if (AdOverlay::ensure().present(std::move(page))) {
        AdNetwork::shared().post(0.0, [self] { self->onAdOpening.raise(); });
    }
}

}  // namespace platform
