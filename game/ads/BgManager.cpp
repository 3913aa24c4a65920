// game/ads/BgManager.cpp
#include "game/ads/BgManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/system/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// Places panels behind ads. Each request first hides the panels of its own group, then picks one
// by ad position, sizes it to the ad plus a margin and activates it. Ad sizes arrive in pixels,
// while margins are in density units and are converted at the current screen density on every
// show.
constexpr float kDensityUnitDpi = 160.0f;  // a density unit is a pixel at 160 dpi

void hide(const engine::Ref<engine::RectTransform>& backdrop) {
    if (backdrop) {
        backdrop->owner().setActive(false);
    }
}

}  // namespace

void BgManager::awake() {
    instance = this;
    engine::dontDestroyOnLoad(owner());
    if (rectTransformTop) {
        initialAnchorPosTopX = rectTransformTop->anchoredPosition.x;
    }
    if (rectTransformTopRight) {
        initialAnchorPosTopRightX = rectTransformTopRight->anchoredPosition.x;
    }
}

void BgManager::onDestroy() {
    // Only the current holder clears the pointer, so a newer instance that has already taken over
    // in awake keeps it.
    if (instance == this) {
        instance = nullptr;
    }
}

// The scale is rounded before it multiplies: at 420 dpi, 2.625 becomes 3 and 50 units give 150 px;
// at 400 dpi, 2.5 becomes 2 and they give 100 px.
std::int32_t BgManager::bannerSizeToPixels(std::int32_t size) const {
    const float dpi = engine::Screen::dpi();
    engine::Log::info("BgManager: screen density " + std::to_string(dpi) + " dpi");
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return size * static_cast<std::int32_t>(std::nearbyint(dpi / kDensityUnitDpi));
}

void BgManager::show(engine::RectTransform* backdrop, float width, float height,
                     std::int32_t widthUnits, std::int32_t heightUnits) const {
    if (!backdrop) {
        return;
    }
    // The margin is added once to the whole side, not at both ends: at 160 dpi a 320 x 50 px
    // banner with the default margins gets a 370 x 70 px panel.
    backdrop->sizeDelta = {static_cast<float>(bannerSizeToPixels(widthUnits)) + width,
                           static_cast<float>(bannerSizeToPixels(heightUnits)) + height};
    backdrop->owner().setActive(true);
}

engine::RectTransform* BgManager::backdropAt(std::int32_t adPosition, bool native) const {
    switch (adPosition) {
        case kTop:
            return rectTransformTop.get();
        case kBottom:
            return native ? nullptr : rectTransformBottom.get();  // no native ad at the bottom
        case kTopRight:
            return rectTransformTopRight.get();
        case kBottomLeft:
            return rectTransformBottomLeftNative.get();
        default:
            return nullptr;
    }
}

void BgManager::SetPosition(float bannerWith, float bannerHeigt, std::int32_t adPosition) {
    // Hiding comes before the switch is tested, so a call made after the purchase still takes down
    // a panel shown earlier.
    HideBg();
    if (!removeAdsSwitch) {
        show(backdropAt(adPosition, false), bannerWith, bannerHeigt, widthMargin, heightMargin);
    }
}

void BgManager::SetNativePosition(float bannerWith, float bannerHeigt, std::int32_t adPosition) {
    HideNativeBg();
    if (!removeAdsSwitch) {
        show(backdropAt(adPosition, true), bannerWith, bannerHeigt, widthMarginNative,
             heightMarginNative);
    }
}

void BgManager::HideBg() {
    hide(rectTransformTop);
    hide(rectTransformTopRight);
    hide(rectTransformBottom);
}

void BgManager::HideNativeBg() {
    hide(rectTransformBottomLeftNative);
}

}  // namespace game
