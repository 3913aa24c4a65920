// game/ui/MenuNames.h
// The main menu's panels and popups. A value is the position of its panel in
// MainMenuManager::menusList, or of its popup in MainMenuManager::subMenusList.
#pragma once

#include <cstdint>

namespace game {

enum class MenuNames : std::int32_t {
    MAIN_MENU = 0,
    MODE_SELCT_MENU,
    ENVIORNMENT_SELECTION,
    VEHICLE_MENU,
};

enum class SubMenuNames : std::int32_t {
    SETTING_MENU = 0,
    CAR_UNLOCK_POPUP,
    CAR_UPGRADE_POPUP,
    OUT_OF_CASH,
    ENV_UNLOCK_POPUP,
    LOADING,
    CONGRATS_POPUP,
    FREE_GOLD_POPUP,
    LEVEL_UP,
    LEVEL_UNLOCK_POPUP,
    NO_VIDEO_POPUP,
    VIEWING_AD,
    EXIT,
    PRIVACY_POLICY,
    COINS10000,
    COINS20000,
    AdsPurchased,
    GOLD_TO_CASH,
    MORE_GAMES,
};

}  // namespace game
