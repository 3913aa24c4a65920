// game/ui/ClassWideState.cpp
#include "game/ui/ClassWideState.h"

#include "engine/storage/KeyValueStore.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdsManager.h"
#include "game/camera/OrientationHandler.h"
#include "game/core/BuiltLevels.h"
#include "game/core/MConstants.h"
#include "game/core/Notices.h"
#include "game/core/PlayerPreferences.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/OutOfCashMenu.h"
#include "game/ui/ScreenOverLevel.h"
#include "platform/vehicle/VehicleSettings.h"

namespace game {

void resetClassWideState() {
    MConstants::resetToProgramStart();
    AdsManager::resetToProgramStart();
    AdConstants::reset();
    BuiltLevels::active().clear();
    OrientationHandler::isGoToGame = false;
    HudMenuManager::sensitivity = 1.0f;
    platform::VehicleSettings::setSteeringSensitivity(1.0f);
    platform::VehicleSettings::setMobileController(2);  // the steering wheel, the profile default
    OutOfCashMenu::refused(5000, OutOfCashMenu::Currency::GOLD);
    Notices::clear();
    ScreenOverLevel::s_shown = 0;
    // Reopened on its next use, in the data folder of that moment, as at program start.
    engine::KeyValueStore::closeShared();
    PlayerPreferences::resetToProgramStart();
}

}  // namespace game
