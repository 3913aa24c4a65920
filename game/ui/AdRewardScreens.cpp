// game/ui/AdRewardScreens.cpp
#include "game/ui/AdRewardScreens.h"

#include "game/ads/AdsManager.h"
#include "game/core/PlayerDataController.h"
#include "game/ui/CustomizationManager.h"
#include "game/ui/GameOverMenuManager.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/LevelSelectionMenuManager.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuNames.h"

namespace game {

namespace {

// The free gold of a video watched for nothing in particular: the menu's reward popup and its
// counter, else the HUD's congratulations (whose popup pays as it closes).
void payFreeGold() {
    // The main menu takes precedence; the HUD is asked only when there is no menu, so the gold is
    // not offered twice.
    if (MainMenuManager* menu = MainMenuManager::Instance) {
        menu->showSubMenu(SubMenuNames::CONGRATS_POPUP);
        menu->AddReward();
    } else if (HudMenuManager* hud = HudMenuManager::instance) {
        hud->showCongratsPopup();
    }
}

}  // namespace

void AdRewardScreens::publish() {
    // A function-local static is built on the first call and lasts until the program ends, so the
    // hook pointer outlives the scene that published it. Later calls store the same address.
    static AdRewardScreens screens;
    AdRewardHooks::instance = &screens;
}

// Looks the receiving screen up when the reward arrives rather than when the video was asked for.
// If that screen does not exist by then, its case does nothing.
void AdRewardScreens::payReward(AdReward reward) {
    switch (reward) {
        case AdReward::UNLOCK_LEVEL:
            if (LevelSelectionMenuManager* selection = LevelSelectionMenuManager::Instance) {
                selection->UnlockLevel();
            }
            break;
        case AdReward::DOUBLE_COIN:
            if (GameOverMenuManager* levelEnd = GameOverMenuManager::Instance) {
                levelEnd->doubleCoins();
            }
            break;
        case AdReward::SKIP_LEVEL:
            if (GameOverMenuManager* levelEnd = GameOverMenuManager::Instance) {
                levelEnd->skipLevelYesClick();
            }
            break;
        case AdReward::BUY_ITEM:
            // Goes through videoAsker, the customization screen that asked for the video, where
            // the other cases use the screen's Instance.
            if (CustomizationManager* customization = CustomizationManager::videoAsker) {
                customization->OnRewardedSuccess();
            }
            break;
        case AdReward::FREE_GOLD:
            payFreeGold();
            break;
    }
}

void AdRewardScreens::showNoVideoNotice() {
    // Only the main menu has this notice, so without one the call has no effect.
    if (MainMenuManager* menu = MainMenuManager::Instance) {
        menu->showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
    }
}

void askForRewardedVideo(bool* purpose) {
    AdsManager* ads = AdsManager::instance;
    if (!ads) {
        // A temporary is enough, since the notice reaches the menu through its static Instance;
        // publish need not have run.
        AdRewardScreens().showNoVideoNotice();
        return;
    }
    // The reset must come before the flag is set, or it would wipe the purpose just chosen. With a
    // null purpose all flags stay cleared, which stands for free gold.
    AdsManager::boolReset();
    if (purpose) {
        *purpose = true;
    }
    ads->ShowRewardedAdd();
}

void coverBanner(bool covered) {
    AdsManager* ads = AdsManager::instance;
    if (!ads) {
        return;
    }
    if (covered) {
        ads->RemoveBanner();
    } else {
        ads->RequestBanner();
    }
}

void askForAppOpen() {
    const PlayerDataController* owner = PlayerDataController::Instance;
    // The facade and profile pointers are tested before ShowAppOpen is read through the profile.
    if (AdsManager* ads = AdsManager::instance; ads && owner && owner->playerData.ShowAppOpen) {
        ads->RequestAppOpen();
    }
}

}  // namespace game
