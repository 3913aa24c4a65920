// scenes/level/NativeAdPanel.cpp
// The pause screen's native-ad place and its fallback card.
#include "scenes/level/NativeAdPanel.h"

#include "engine/core/SceneObject.h"
#include "game/ads/CustomNativeController.h"
#include "scenes/common/UiKit.h"

namespace scenes {

using namespace scenes::ui;

namespace {

// The medium rectangle's own proportions, in canvas units; beside the pause card in a landscape
// window (bottom left, where the ad shows), under it in a portrait one.
constexpr vec2 kCardSize{300.0f, 250.0f};
constexpr float kMargin = 24.0f;

SceneObject& buildFallbackCard(SceneObject& parent) {
    RectTransform& card = shapedCard("CustomNativeAd", parent,
                                     Placement::at({0.0f, 0.0f}, {kMargin, kMargin}, kCardSize),
                                     Placement::at({0.5f, 0.0f}, {0.0f, kMargin}, kCardSize));
    icon("Icon", card.owner(), "Shield", {0.5f, 1.0f}, {0.0f, -62.0f}, 84.0f, kPurple);
    labelAt("Title", card.owner(), {0.5f, 1.0f}, {0.0f, -138.0f}, {270.0f, 44.0f},
            "Play without ads", {.size = 30.0f, .color = kWhite, .bold = true});
    labelAt("Message", card.owner(), {0.5f, 1.0f}, {0.0f, -196.0f}, {270.0f, 64.0f},
            "Remove them in the shop", {.size = 26.0f, .color = kMuted});
    card.owner().setActive(false);
    return card.owner();
}

}  // namespace

NativeAdParts buildNativeAdPanel(SceneObject& screen) {
    NativeAdParts parts;
    RectTransform& root = stretched("NativeAd", screen);
    parts.root = &root.owner();
    parts.fallback = &buildFallbackCard(root.owner());
    root.owner().addComponent<game::CustomNativeController>(
        [&](game::CustomNativeController& c) { c.CustomNativeAd = *parts.fallback; });
    return parts;
}

}  // namespace scenes
