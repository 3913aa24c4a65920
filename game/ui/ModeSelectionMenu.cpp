// game/ui/ModeSelectionMenu.cpp
#include "game/ui/ModeSelectionMenu.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "game/camera/OrientationHandler.h"
#include "game/core/MConstants.h"
#include "game/core/ModeCounters.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"

namespace game {

namespace {

using Mode = MConstants::GAME_MODES;

// Turns a mode button's id into the static game mode and the profile's environment, then opens a
// panel where the mode has one or, for climbing, loads a scene behind the loading popup. The mode
// and level number are shared through MConstants, so ContinueAtSelectedLevel works on the mode
// LoadLevel left there and has to run after it. Profile and menu are looked up anew in each call
// and may be null, in which case the steps that need them are skipped. Both debug unlocks end in
// unlockEverything.
constexpr float kGameLoadDelay = 1.0f;        // s of scaled time, behind the loading popup
constexpr std::int32_t kTrafficJamLevel = 5;  // the overlay falls away past this level
constexpr std::int32_t kDebugTaps = 10;       // taps that only count
constexpr std::int32_t kDebugBalance = 50000;

}  // namespace

void ModeSelectionMenu::onEnable() {
    ModesInfo();
}

void ModeSelectionMenu::SelectMode(std::int32_t id) {
    LoadLevel(id);
    // The "SelectMode" event waits for the analytics forwarder.
}

void ModeSelectionMenu::LoadLevel(std::int32_t id) {
    PlayerDataSerializeable* data = liveProfile();
    MainMenuManager* menu = MainMenuManager::Instance;
    switch (id) {
        case 1:
            // Opens no panel and loads no scene, so going on from here is up to the caller.
            MConstants::CurrentGameMode = Mode::MODERN;
            if (data) {
                data->CurrentEnvironment = 1;
            }
            break;
        case 2:
            MConstants::CurrentGameMode = Mode::AMU;
            if (data) {
                data->CurrentEnvironment = 2;
                // The selected level and the level number both move to the newest unlocked level,
                // so each press overwrites an earlier choice.
                data->currentSelectModernLevel = data->LastUnlockedModernLevel;
                MConstants::CurrentLevelNumber = data->LastUnlockedModernLevel;
            }
            if (menu) {
                menu->openGameModesMenu();
            }
            break;
        case 3:
            // The profile is not touched here, so CurrentEnvironment keeps the value of the mode
            // chosen before.
            MConstants::CurrentGameMode = Mode::CLIMBING;
            if (menu) {
                menu->showSubMenu(SubMenuNames::LOADING);
            }
            OrientationHandler::isGoToGame = true;  // the next scene turns to portrait
            // The popup and the orientation flag are set first, as the load starts a second later;
            // the delay is in scaled time, so it does not run down while time is stopped.
            invoke("LoadGame", kGameLoadDelay, [this] { LoadGame(); });
            break;
        case 4:
            MConstants::CurrentGameMode = Mode::AMUSEMENTPARKING;
            if (data) {
                data->CurrentEnvironment = 4;
            }
            if (menu) {
                menu->showMenu(MenuNames::ENVIORNMENT_SELECTION);
            }
            break;
        case 5:
            MConstants::CurrentGameMode = Mode::DRAW_N_PLAY;
            if (data) {
                data->CurrentEnvironment = 5;
            }
            if (menu) {
                menu->showMenu(MenuNames::VEHICLE_MENU);
            }
            break;
        default:
            break;
    }
}

void ModeSelectionMenu::LoadGame() {
    engine::SceneManager::instance().loadSceneAsync("Game");
}

void ModeSelectionMenu::ModesInfo() {
    const PlayerDataSerializeable* data = liveProfile();
    // Only the modern level counts here: at level 5 the overlay stays, at level 6 it goes.
    if (data && data->LastUnlockedModernLevel > kTrafficJamLevel) {
        setShown(TrafficJamLock, false);  // never shown again by code
    }
}

void ModeSelectionMenu::showModeLockInfo(std::int32_t modeId) {
    // These ids are ordered differently from LoadLevel's: 1 is AMUSEMENTPARKING here but MODERN
    // there, and 2 and 4 differ too, so the two switches cannot share one table.
    switch (modeId) {
        case 1:
            MConstants::CurrentGameMode = Mode::AMUSEMENTPARKING;
            break;
        case 2:
            MConstants::CurrentGameMode = Mode::MODERN;
            break;
        case 3:
            MConstants::CurrentGameMode = Mode::CLIMBING;
            break;
        case 4:
            MConstants::CurrentGameMode = Mode::AMU;
            break;
        case 5:
            MConstants::CurrentGameMode = Mode::DRAW_N_PLAY;
            break;
        default:
            break;
    }
}

void ModeSelectionMenu::showAd() {
    if (AdsManager* ads = AdsManager::instance) {
        ads->showChartBoostInterstial();
    }
    // The popup closes even when there is no ads manager.
    if (auto* menu = MainMenuManager::Instance) {
        menu->CloseSubMenu();
    }
}

void ModeSelectionMenu::ContinueAtSelectedLevel() {
    PlayerDataSerializeable* data = liveProfile();
    if (!data) {
        return;
    }
    const ModeCounters counters = countersOf(MConstants::CurrentGameMode, *data);
    if (!counters.currentSelected) {
        return;  // draw-and-play keeps no selected level
    }
    // The floor of 1 keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With 6 levels unlocked a selected 9 becomes 6; with 0 unlocked the result is 1.
    const std::int32_t last = std::max(1, *counters.lastUnlocked);
    MConstants::CurrentLevelNumber = std::clamp(*counters.currentSelected, 1, last);
}

void ModeSelectionMenu::OnTestBuildUnlockClick() {
    clickCount += 1;
    engine::Log::debug(" Click " + std::to_string(clickCount));
    if (clickCount <= kDebugTaps) {
        return;
    }
    unlockEverything();
}

void ModeSelectionMenu::TestUnlockAll() {
    unlockEverything();
    const PlayerDataSerializeable* data = liveProfile();
    // Hides the overlay at once instead of at the next onEnable, which is what the tap-counting
    // unlock waits for; climbing progress counts here as well.
    if (data && (data->LastUnlockedModernLevel > kTrafficJamLevel ||
                 data->LastUnlockedClimbingLevel > kTrafficJamLevel)) {
        setShown(TrafficJamLock, false);
    }
}

// Every mode's levels but draw-and-play's, both balances and every vehicle; not the
// environments nor the selected levels.
void ModeSelectionMenu::unlockEverything() {
    PlayerDataSerializeable* data = liveProfile();
    if (!data) {
        return;
    }
    data->LastUnlockedModernLevel = MConstants::MAX_LEVELS;
    data->LastUnlockedFarmLevel = MConstants::MAX_LEVELS;
    data->LastUnlockedClimbingLevel = MConstants::MAX_LEVELS;
    data->lastUnlockedAmusementparkingLevel = MConstants::MAX_LEVELS;
    // Balances are set, not added to, so 80000 would drop to 50000.
    data->PlayerGold = kDebugBalance;
    data->PlayerCash = kDebugBalance;
    for (PlayerCar& car : data->CarsList) {
        car.isLocked = false;
    }
    // Runs after all the writes, so one save covers them.
    saveProfile();
    if (auto* menu = MainMenuManager::Instance) {
        menu->RefreshData();
    }
}

}  // namespace game
