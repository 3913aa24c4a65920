// scenes/level/SettingsCard.h
// The settings card the menu's popup and the in-level popup share: volumes, sound, full screen,
// the frame counter, the graphics preset, the on-screen control layout and the steering
// sensitivity, with the notice shown while the quality changes, kept by a SettingMenuManger (the
// sensitivities by their own controllers); the menu's adds the camera's turn sensitivity. Each
// popup wires its sound switch itself: the menu saves it, a level keeps it in step with the HUD's
// sound button.
#pragma once

#include <functional>

#include "scenes/common/UiKit.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace game {
class SettingMenuManger;
}  // namespace game

namespace scenes {

struct SettingsCardParts {
    game::SettingMenuManger* manager = nullptr;  ///< on the popup's root
    engine::Toggle* sound = nullptr;
    engine::Button* close = nullptr;
};

/// Builds the card on the popup layer `root` and adds the manager to `root`; the close button
/// shows `closeHint` and runs `close`. `withCameraSensitivity`: the row for the orbit camera of
/// the menu and garage, which a level has not.
SettingsCardParts buildSettingsCard(engine::SceneObject& root, const ui::Clicks& clicks,
                                    const char* closeHint, std::function<void()> close,
                                    bool withCameraSensitivity = false);

}  // namespace scenes
