// scenes/level/LevelPopups.h
// Builds the small notices a level raises over its HUD: short of coins (and by how many), the
// coin store (a video for coins), the reward paid, and no video ready. Each is a dialog of the
// kit, hidden at first.
#pragma once

#include "scenes/common/UiKit.h"

namespace game {
class HudMenuManager;
}  // namespace game

namespace scenes {

struct LevelPopupsParts {
    ui::PopupParts needMoreCoins;  ///< "NeedMoreCoinsPopup"
    ui::PopupParts goldStore;      ///< "GoldStore"
    ui::PopupParts congrats;       ///< "CongratsPopup"
    ui::PopupParts noVideo;        ///< "NoVideoPopup"
};

/// Builds the four under `popups`, in drawing order: a notice raised from another (no video,
/// from the coin store) lies over it.
LevelPopupsParts buildLevelPopups(engine::SceneObject& popups, const ui::Clicks& clicks,
                                  const ui::ComponentSlot<game::HudMenuManager>& hud);

}  // namespace scenes
