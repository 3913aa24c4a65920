// platform/ads/BannerView.h
// A banner drawn on the network's canvas above the game: made once for an ad unit, size and
// position, then loaded, shown, hidden and moved. It shows once loaded unless hidden; a press on
// it opens the advertised game's page over the game (opening, then closed once that is shut).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace platform {

class BannerView final : public std::enable_shared_from_this<BannerView> {
public:
    /// Main thread.
    static std::shared_ptr<BannerView> create(std::string adUnitId, AdSize size,
                                              AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    AdEvent<> onAdLoaded;
    AdEvent<const AdError&> onAdFailedToLoad;
    AdEvent<> onAdOpening;
    AdEvent<> onAdClosed;
    AdEvent<const AdValue&> onPaidEvent;

    // Main thread, all of them.
    void loadAd(const AdRequest& request);
    void show();
    void hide();
    void setPosition(AdPosition position);
    void destroy();
    bool isLoaded() const;
    bool isShowing() const;
    const std::string& adUnitId() const { return m_adUnitId; }
    AdPosition position() const { return m_position; }
    AdSize size() const { return m_size; }
    /// The banner's size in the screen's pixels: density units times the screen's dpi / 160.
    float getWidthInPixels() const;
    float getHeightInPixels() const;
    ResponseInfo getResponseInfo() const;

private:
    friend class AdBannerLayer;
    struct Shared;
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    /// The layer drew it: a load not yet seen pays its impression (raised on the worker).
    void seen();
    /// The player pressed it: the advertised game's page opens over the game.
    void pressed();

    const std::string m_adUnitId;
    const AdSize m_size;
    AdPosition m_position;
    bool m_hidden = false;
    std::shared_ptr<Shared> m_shared;  ///< load state, also held by the worker
};

}  // namespace platform
