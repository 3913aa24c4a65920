// scenes/level/HudBar.h
// Builds the heads-up display of a level: the top bar (pause, sound, settings, level, coins),
// the cockpit customization button, the camera view button, the clock, the hits left, a lap
// race's lap and place, the reverse-parking hint, the reset-car buttons, the frame rate and the
// gear and speed.
#pragma once

#include "scenes/common/UiKit.h"

namespace engine {
class Animation;
}  // namespace engine

namespace game {
class HudMenuManager;
}  // namespace game

namespace scenes {

/// What the HUD's manager and the rest of the interface reach; every object lies under `root`.
struct HudBarParts {
    engine::RectTransform* root = nullptr;  ///< "Hud"
    engine::Button* pauseButton = nullptr;
    engine::Button* settingsButton = nullptr;       ///< absent without settings
    engine::Button* customizationButton = nullptr;  ///< "CustomizationButton", in the top bar
    engine::Button* cameraButton = nullptr;         ///< the next driving camera view
    engine::Text* levelNumber = nullptr;
    engine::SceneObject* levelInfo = nullptr;
    engine::Text* coinsAmount = nullptr;
    engine::SceneObject* clock = nullptr;
    engine::Text* clockText = nullptr;
    engine::Text* hits = nullptr;
    engine::Animation* hitPanelAnim = nullptr;
    engine::SceneObject* reverseText = nullptr;
    engine::SceneObject* resetCar = nullptr;
    engine::SceneObject* animResetbtn = nullptr;
    engine::SceneObject* fpsText = nullptr;
    engine::SceneObject* gearSpeed = nullptr;  ///< "GearSpeed": the gear in use and the km/h
    engine::Image* soundImage = nullptr;
};

/// Builds "Hud" under `canvas`; its buttons call the HUD's manager through `hud`.
HudBarParts buildHudBar(engine::SceneObject& canvas, const ui::Clicks& clicks,
                        const ui::ComponentSlot<game::HudMenuManager>& hud, bool withSettings);

}  // namespace scenes
