// platform/ads/AdBannerLayer.h
// Draws the network's banners on a canvas of their own above the game (under a full-screen ad),
// one window pixel per canvas unit: each banner view at its position and pixel size, shown while
// loaded and not hidden, an advertisement of one of the studio's games that opens its page when
// pressed. Survives scene loads.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace platform {

class BannerView;

class AdBannerLayer final : public engine::Component {
public:
    /// Over the game's canvases and the banner backdrops, under a full-screen ad.
    static constexpr int kSortOrder = 900;

    /// The running world's layer, made on first need. Main thread.
    static AdBannerLayer& ensure();
    static AdBannerLayer* current() { return s_current; }

    void add(const std::shared_ptr<BannerView>& view);
    /// The widget drawing `view`, or nullptr (tests, screenshots).
    engine::RectTransform* widgetOf(const BannerView& view) const;

private:
    struct Slot {
        std::weak_ptr<BannerView> view;
        engine::Ref<engine::RectTransform> widget;
    };

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    static inline AdBannerLayer* s_current = nullptr;
    std::vector<Slot> m_slots;
};

}  // namespace platform
