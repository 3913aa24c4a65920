// game/ui/NoVideoAlertDialogManager.cpp
#include "game/ui/NoVideoAlertDialogManager.h"

#include "engine/core/World.h"

namespace game {

// Climbs to the root transform, so destroying its owner takes the parents too.
void NoVideoAlertDialogManager::okButtonClicked() {
    owner().world().destroy(transform().root().owner());
}

}  // namespace game
