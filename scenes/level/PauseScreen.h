// scenes/level/PauseScreen.h
// Builds the pause screen of a level ("PauseMenu"): resume, restart and main menu over a dimmed
// level, the native-ad place beside it, and the advertisement notice it may show first;
// PauseMenuManager holds its logic.
#pragma once

#include "scenes/level/NativeAdPanel.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {
class PauseMenuManager;
}  // namespace game

namespace scenes::ui {
struct Clicks;
}  // namespace scenes::ui

namespace scenes {

struct PauseScreenParts {
    engine::SceneObject* root = nullptr;  ///< inactive until the level pauses
    game::PauseMenuManager* manager = nullptr;
    engine::SceneObject* advert = nullptr;
    NativeAdParts nativeAd;
    engine::Button* resume = nullptr;
    engine::Button* retry = nullptr;
    engine::Button* home = nullptr;
};

/// Builds "PauseMenu" under `canvas`.
PauseScreenParts buildPauseScreen(engine::SceneObject& canvas, const ui::Clicks& clicks);

}  // namespace scenes
