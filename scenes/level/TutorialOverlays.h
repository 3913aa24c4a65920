// scenes/level/TutorialOverlays.h
// Builds the in-level tutorial: one overlay per step (a dimmed backdrop that holds presses back,
// a hint card naming what to do on the device in use, then the lifted control drawn over both)
// and the TutorialManagerSc that shows the level's step.
#pragma once

#include <array>

#include "scenes/common/UiKit.h"

namespace game {
class TutorialManagerSc;
}  // namespace game

namespace scenes {

/// The controls the steps teach, each a child of the HUD object the overlays go under; any may
/// be absent, and its step then shows its overlay with nothing lifted.
struct TutorialControls {
    engine::RectTransform* drive = nullptr;      ///< DRIVE and STEERING: the driving controls
    engine::RectTransform* gear = nullptr;       ///< GEAR_SWITCH: the dashboard's gear button
    engine::RectTransform* customize = nullptr;  ///< CUSTOMIZE: the customization button
};

struct TutorialParts {
    game::TutorialManagerSc* manager = nullptr;
    /// "TutorialDrive", "TutorialSteering", "TutorialGearSwitch", "TutorialCustomize".
    std::array<engine::SceneObject*, 4> overlays{};
};

/// Builds the overlays under `hud`, over every widget already in it, hidden; the tutorial shows
/// the level's step before the first frame. Call once the controls exist. The touch or mouse
/// hints follow the on-screen layout in use (VehicleSettings::mobileController).
TutorialParts buildTutorialOverlays(engine::SceneObject& hud, const TutorialControls& controls);

}  // namespace scenes
