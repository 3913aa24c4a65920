// scenes/level/DriveControls.h
// Builds the level's on-screen driving controls: one root, "DriveControls", holding the four
// layouts a player may choose (touch buttons, tilt, steering wheel, joystick) with their pedals,
// and the dashboard's drive/reverse button, "GearButton". Keyboard and pad drive beside them.
#pragma once

#include "scenes/common/UiKit.h"

namespace game {
class DashboardGearButton;
}  // namespace game

namespace scenes {

struct DriveControlsParts {
    /// "DriveControls": the parent of every on-screen driving control of every layout.
    engine::RectTransform* root = nullptr;
    engine::RectTransform* gearButton = nullptr;  ///< "GearButton"
    game::DashboardGearButton* gear = nullptr;    ///< the button's logic
};

/// Builds both under `hudRoot` (the HUD's "Hud" object), in the lower corners, off the road.
/// In the hood view the on-screen wheel lies over the hood cockpit's `cockpitWheel`.
DriveControlsParts buildDriveControls(engine::SceneObject& hudRoot, const ui::Clicks& clicks,
                                      engine::RectTransform& cockpitWheel);

}  // namespace scenes
