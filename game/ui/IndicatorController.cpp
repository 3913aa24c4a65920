// game/ui/IndicatorController.cpp
#include "game/ui/IndicatorController.h"

#include "engine/core/SceneObject.h"
#include "game/core/PlayerDataController.h"

namespace game {

// Switches its own object off at start when the profile's CurrentMode is 1; without a profile it
// stays shown.
void IndicatorController::start() {
    auto* controller = PlayerDataController::Instance;
    if (controller && controller->playerData.CurrentMode == 1) {
        owner().setActive(false);
    }
}

}  // namespace game
