// scenes/level/NativeAdPanel.h
// Builds the native-ad place of the pause screen: while the screen is open the medium-rectangle
// ad shows at the bottom left when one is loaded, and otherwise the game's own card offering to
// play without ads (to players who have not bought that).
#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace scenes {

struct NativeAdParts {
    engine::SceneObject* root = nullptr;      ///< carries CustomNativeController
    engine::SceneObject* fallback = nullptr;  ///< the game's own card, hidden until chosen
};

/// Builds "NativeAd" under `screen`.
NativeAdParts buildNativeAdPanel(engine::SceneObject& screen);

}  // namespace scenes
