// game/ui/ClassWideState.cpp
#include "game/ui/ClassWideState.h"

#include "game/camera/OrientationHandler.h"
#include "game/core/BuiltLevels.h"
#include "game/core/MConstants.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/OutOfCashMenu.h"

namespace game {

void resetClassWideState() {
    MConstants::resetToProgramStart();
    BuiltLevels::active().clear();
    OrientationHandler::isGoToGame = false;
    HudMenuManager::sensitivity = 1.0f;
    OutOfCashMenu::refused(5000, OutOfCashMenu::Currency::GOLD);
}

}  // namespace game
