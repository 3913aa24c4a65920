// game/ui/BannerClearance.cpp
#include "game/ui/BannerClearance.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/BgManager.h"

namespace game {

namespace {

// Window px from the bottom backdrop's top edge down to the window's bottom, or 0 without one.
float bottomBandPx() {
    const BgManager* bg = BgManager::instance;
    const engine::RectTransform* band = bg ? bg->rectTransformBottom.get() : nullptr;
    if (!band || !band->owner().activeInHierarchy() || !band->isLaidOut()) {
        return 0.0f;
    }
    const float bandTop = band->rect().y;
    const float windowHeight = band->geometry().windowHeight;
    return windowHeight > bandTop ? windowHeight - bandTop : 0.0f;
}

}  // namespace

void BannerClearance::lateUpdate() {
    auto* screen = getComponent<engine::RectTransform>();
    if (!screen || !screen->isLaidOut()) {
        return;
    }
    const float scale = screen->geometry().canvasScale;  // window px per canvas unit
    const float band = bottomBandPx();
    const float inset = band > 0.0f && scale > 0.0f ? band / scale + margin : 0.0f;
    if (inset == m_inset) {
        return;
    }
    // Stretched with its pivot in the middle: shorter by the inset, its middle up by half.
    screen->sizeDelta.y += m_inset - inset;
    screen->anchoredPosition.y += (inset - m_inset) * 0.5f;
    m_inset = inset;
}

}  // namespace game
