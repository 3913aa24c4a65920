// game/ui/LevelSelectionMenuManager.cpp
#include "game/ui/LevelSelectionMenuManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/core/MConstants.h"
#include "game/core/ModeCounters.h"
#include "game/ui/AdRewardScreens.h"
#include "game/ui/LevelUIController.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"

namespace game {

namespace {

// Shows one page of level buttons at a time and turns a click into a level start, a request for a
// rewarded video, or nothing. Opening the screen derives the page from
// MConstants::CurrentLevelNumber, while the arrows move currentPage alone, so paging leaves the
// selected level as it is. Clicks and unlocks reach the profile through the counter pointers that
// countersOf returns for the current mode. Starting a level is handed to MainMenuManager, which
// checks the vehicle first.
constexpr std::int32_t kArrowsFromLevel = 20;  // both arrows show once past this level

}  // namespace

// Levels count from 1, so the last level of a page divides evenly and has to be pulled back by
// one. With 10 a page, level 10 gives 10 / 10 = 1 and returns page 0, while level 11 returns page
// 1.
std::int32_t LevelSelectionMenuManager::pageOfLevel(std::int32_t level, std::int32_t perPage) {
    if (perPage <= 0) {
        return 0;
    }
    const std::int32_t page = level / perPage;
    return level % perPage == 0 ? page - 1 : page;
}

void LevelSelectionMenuManager::awake() {
    Instance = this;
}

void LevelSelectionMenuManager::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void LevelSelectionMenuManager::onEnable() {
    playerData = liveProfile();
    // Clicks and unlocks look up their counters by this mode, so it is set before a button can be
    // used.
    MConstants::CurrentGameMode = MConstants::GAME_MODES::AMU;
    if (playerData) {
        // ShowPage reads this number, so it is set first; without a profile the page follows
        // whatever number was there before.
        MConstants::CurrentLevelNumber = playerData->currentSelectModernLevel;
        if (playerData->LastUnlockedModernLevel > kArrowsFromLevel) {
            setShown(Leftbutton, true);  // never hidden by code
            setShown(Rightbutton, true);
        }
    }
    ShowPage();
}

void LevelSelectionMenuManager::ShowPage() {
    if (MConstants::MaxLevelsInPage <= 0) {
        engine::Log::warn("LevelSelectionMenuManager: MaxLevelsInPage is not positive");
    }
    currentPage = pageOfLevel(MConstants::CurrentLevelNumber, MConstants::MaxLevelsInPage);
    showCurrentPage();
}

void LevelSelectionMenuManager::SetContentPosition() {
    ShowPage();
}

void LevelSelectionMenuManager::showCurrentPage() {
    for (std::size_t i = 0; i < levelsParent.size(); ++i) {
        setShown(levelsParent[i], static_cast<std::int32_t>(i) == currentPage);
    }
}

void LevelSelectionMenuManager::leftArrow() {
    if (currentPage > 0) {
        currentPage -= 1;
    }
    showCurrentPage();
}

void LevelSelectionMenuManager::RightArrow() {
    // The cast keeps the limit signed: with no pages it is -1 and the step is refused, where an
    // unsigned size would wrap to a huge limit.
    if (currentPage < static_cast<std::int32_t>(levelsParent.size()) - 1) {
        currentPage += 1;
    }
    showCurrentPage();
}

void LevelSelectionMenuManager::onLevelClick(LevelUIController& LUIControllr) {
    PlayerDataSerializeable* data = liveProfile();
    if (!data) {
        return;
    }
    const ModeCounters counters = countersOf(MConstants::CurrentGameMode, *data);
    if (!counters.lastUnlocked) {
        return;  // draw-and-play: no levels to pick here
    }
    const std::int32_t n = LUIControllr.levelID;
    // With level 7 the last unlocked, a click on 5 selects and starts it, 8 asks for the video,
    // and 9 does nothing.
    if (n <= *counters.lastUnlocked) {
        *counters.currentSelected = n;  // saved with the next save
        MConstants::CurrentLevelNumber = n;
        SelectEnviornMent();
    } else if (n == *counters.lastUnlocked + 1) {
        UnlockLevelButtonClik();
    }
}

void LevelSelectionMenuManager::UnlockLevelButtonClik() {
    askForRewardedVideo(&AdsManager::isUnLockLevel);
}

void LevelSelectionMenuManager::UnlockLevel() {
    PlayerDataSerializeable* data = liveProfile();
    if (data) {
        const ModeCounters counters = countersOf(MConstants::CurrentGameMode, *data);
        if (counters.lastUnlocked) {
            *counters.lastUnlocked += 1;
            *counters.currentSelected += 1;  // one on, not onto the new level
            saveProfile();
            MConstants::CurrentLevelNumber = *counters.currentSelected;
        }
    }
    // Redrawn after the counters have moved, because each button compares its levelID with the
    // profile.
    for (const auto& button : levelsList) {
        if (button) {
            button->RefreshState();
        }
    }
}

void LevelSelectionMenuManager::SelectEnviornMent() {
    if (auto* menu = MainMenuManager::Instance) {
        menu->openGameModesMenu();
    }
}

void LevelSelectionMenuManager::LoadLevel() {
    const PlayerDataSerializeable* data = liveProfile();
    auto* menu = MainMenuManager::Instance;
    if (data && menu && data->CurrentEnvironment >= 1 && data->CurrentEnvironment <= 4) {
        menu->showMenu(MenuNames::VEHICLE_MENU);
    }
}

void LevelSelectionMenuManager::showAd() {
    isAdShown = true;
    if (AdsManager* ads = AdsManager::instance) {
        ads->showChartBoostInterstial();
    }
    if (auto* menu = MainMenuManager::Instance) {
        menu->CloseSubMenu();
    }
}

}  // namespace game
