// game/ads/BgManager.h
// The banner backdrop: a coloured panel drawn behind a banner or native ad, sized to the ad plus
// a margin. One per process (its object survives scene loads); only the ad adapter shows and
// hides its backdrops.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class BgManager final : public engine::Component {
public:
    /// Set in awake, cleared in onDestroy.
    static inline BgManager* instance = nullptr;

    /// The ad network's positions of a banner or native ad.
    static constexpr std::int32_t kTop = 0;
    static constexpr std::int32_t kBottom = 1;
    static constexpr std::int32_t kTopRight = 3;
    static constexpr std::int32_t kBottomLeft = 4;

    // [SECTION] Scene settings
    engine::Ref<engine::RectTransform> rectTransformTop;
    engine::Ref<engine::RectTransform> rectTransformTopRight;
    engine::Ref<engine::RectTransform> rectTransformBottom;
    engine::Ref<engine::RectTransform> rectTransformBottomLeftNative;  ///< banner or native ad

    // [SECTION] State
    float initialAnchorPosTopX = 0.0f;       ///< recorded in awake
    float initialAnchorPosTopRightX = 0.0f;  ///< recorded in awake
    std::int32_t widthMargin = 50;           ///< density units around a banner
    std::int32_t heightMargin = 20;
    std::int32_t widthMarginNative = 50;  ///< density units around a native ad
    std::int32_t heightMarginNative = 10;
    /// The player bought the removal of ads: no backdrop is shown. Driven by the ad facade once
    /// the game has one; until then nothing sets it.
    bool removeAdsSwitch = false;

    // [SECTION] Called by the ad adapter
    /// Shows the backdrop behind a banner of `bannerWith` x `bannerHeigt` px at `adPosition`.
    void SetPosition(float bannerWith, float bannerHeigt, std::int32_t adPosition);
    /// The same behind a native ad (top, top-right or bottom-left only).
    void SetNativePosition(float bannerWith, float bannerHeigt, std::int32_t adPosition);
    /// Hides the top, top-right and bottom backdrops.
    void HideBg();
    /// Hides the bottom-left backdrop.
    void HideNativeBg();
    /// Density units in pixels: `size` times the screen's dpi / 160 rounded to a whole number
    /// (halves to even). Logs the density.
    std::int32_t bannerSizeToPixels(std::int32_t size) const;

private:
    void awake() override;
    void onDestroy() override;

    /// The backdrop for an ad position, or nullptr for a position without one.
    engine::RectTransform* backdropAt(std::int32_t adPosition, bool native) const;
    void show(engine::RectTransform* backdrop, float width, float height, std::int32_t widthUnits,
              std::int32_t heightUnits) const;
};

}  // namespace game
