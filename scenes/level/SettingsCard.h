// scenes/level/SettingsCard.h
// The settings card the menu's popup and the in-level popup share: volumes, sound, full screen,
// the frame counter, the graphics preset and the on-screen control layout, with the notice shown
// while the quality changes, all kept by a SettingMenuManger. Each popup wires its sound switch
// itself: the menu saves it, a level keeps it in step with the HUD's sound button.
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
/// shows `closeHint` and runs `close`.
SettingsCardParts buildSettingsCard(engine::SceneObject& root, const ui::Clicks& clicks,
                                    const char* closeHint, std::function<void()> close);

}  // namespace scenes
