// game/ui/TutorialManagerSc.h
// The in-level tutorial: shows the overlay of the step the level names and lifts the control it
// teaches into it, drawn over the overlay's backdrop and hint; using that control ends the step.
// Nothing of it is stored: a level with a step shows it every time it is played.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/TutorialState.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace platform {
class VehicleController;
}  // namespace platform

namespace game {

class TutorialManagerSc final : public engine::Component {
public:
    // [SECTION] Scene settings
    /// The overlays of DRIVE, STEERING, GEAR_SWITCH and CUSTOMIZE, in that order. Each lies
    /// over the whole of its parent, which is also the parent of the control it lifts.
    std::array<engine::Ref<engine::SceneObject>, 4> tutorialUiObjects;
    engine::Ref<engine::RectTransform> driveObjectsTohide;  ///< lifted in DRIVE and STEERING
    engine::Ref<engine::RectTransform> gearTransform;       ///< lifted in GEAR_SWITCH
    engine::Ref<engine::RectTransform> customizeTransform;  ///< lifted in CUSTOMIZE

    /// The step shown now.
    TutorialState currentTutorialState = TutorialState::NONE;

    /// Switches to `tutorialState`: hides every overlay, gives the lifted control back to the
    /// overlay's parent, then shows the new step's overlay with its control as the overlay's
    /// third child. A value that names no step is kept but shows nothing.
    void SetSate(TutorialState tutorialState);

private:
    void start() override;
    /// Ends the step a player on keyboard or pad cannot reach with a touch: DRIVE and STEERING
    /// on the car's first steering, GEAR_SWITCH on its first change of gear.
    void update() override;
    bool gearChanged(const platform::VehicleController& car);
    engine::RectTransform* liftedControl(TutorialState step) const;
    void giveBackLiftedControl();

    int m_homeIndex = 0;  ///< the lifted control's place among its siblings before the lift
    int m_gearSeen = 0;   ///< the car's gear when GEAR_SWITCH first saw it
    bool m_gearNoted = false;
};

}  // namespace game
