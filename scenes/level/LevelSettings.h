// scenes/level/LevelSettings.h
// Builds the in-level settings ("SettingMenu"): the settings card the menu shows too, whose sound
// switch is the same switch as the HUD's sound button and, like that button, not saved.
#pragma once

#include "scenes/common/UiKit.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace game {
class HudMenuManager;
}  // namespace game

namespace scenes {

struct LevelSettingsParts {
    engine::SceneObject* root = nullptr;  ///< absent when the level has no settings
    engine::Toggle* sound = nullptr;
    engine::Button* close = nullptr;
};

/// Builds the popup under `popups`, hidden; its frame-counter switch shows `fpsCounter`.
LevelSettingsParts buildLevelSettings(engine::SceneObject& popups, const ui::Clicks& clicks,
                                      const ui::ComponentSlot<game::HudMenuManager>& hud,
                                      engine::SceneObject& fpsCounter);

/// The HUD's settings button shows the popup with its switch where the sound stands now.
void syncSoundSwitchOnOpening(engine::Button& settingsButton, engine::Toggle& sound);

}  // namespace scenes
