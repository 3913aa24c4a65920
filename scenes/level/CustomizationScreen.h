// scenes/level/CustomizationScreen.h
// Builds the cockpit customization screen that a level's HUD and the menu's garage both open:
// a tab per kind of item, eight slots (the last two items of each kind come with a video), the
// preview cockpit, the buy, video and use buttons, the player's gold, all run by a
// game::CustomizationManager.
#pragma once

#include "scenes/common/UiKit.h"

namespace game {
class CustomizationManager;
}  // namespace game

namespace scenes {

/// Slots of the screen, the same for every kind; the last kVideoSlots come with a video.
inline constexpr int kCustomizationSlots = 8;
inline constexpr int kVideoSlots = 2;

struct CustomizationScreenParts {
    /// "CustomizationMenu": the screen's dimmed layer, hidden until opened; the manager's
    /// `customize`.
    engine::SceneObject* root = nullptr;
    game::CustomizationManager* manager = nullptr;  ///< on `root`
    engine::Button* close = nullptr;
    engine::Button* firstSlot = nullptr;
};

/// Builds the screen under `parent`; the caller sets the manager's gameController where the
/// car's own cockpit exists. Object paths below "CustomizationMenu": Panel/Tabs/Tab0..5,
/// Panel/Slots/Slot0..7 (each with Item, Item/Price, Item/Selected), Panel/Preview,
/// Panel/Actions/Buy|Video|Use, Panel/Close.
CustomizationScreenParts buildCustomizationScreen(engine::SceneObject& parent,
                                                  const ui::Clicks& clicks);

}  // namespace scenes
