// scenes/menu/RewardPopups.cpp
// Builds the popups of rewards and the videos that pay them: free gold, the video on its way,
// the reward after it, no video ready (a tree of its own), a new rank, and the next level
// unlocked by a video.
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/UiNavigator.h"
#include "game/ui/CongratsPopup.h"
#include "game/ui/DialogHost.h"
#include "game/ui/LevelSelectionMenuManager.h"
#include "game/ui/LevelUpMenuManager.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/NoVideoAlertDialogManager.h"
#include "scenes/menu/PopupList.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;
using game::SubMenuNames;

namespace {

constexpr int kDialogSortOrder = 40;  // over the menu's canvas

// The no-video notice, built afresh as a root of its own each time its host opens: its OK
// destroys the whole tree it stands in. Outside the menu's canvas, it has its own focus ring,
// and Enter presses its OK as the key cap on it says.
engine::Template noVideoDialog(const Clicks& clicks) {
    return {"NoVideoDialog", [clicks](SceneObject& root) {
                screenCanvas(root, kDialogSortOrder);
                PopupParts parts = popup(
                    "Dialog", root, "No video",
                    "No video is ready right now. Please try again in a little while.", "Video",
                    kSlate, clicks, "OK", [] {}, "Check");
                parts.root->setActive(true);
                auto& manager = parts.card->addComponent<game::NoVideoAlertDialogManager>();
                for (Button* b : {parts.primary, parts.close}) {
                    b->onClick.add(callOn(engine::Ref<game::NoVideoAlertDialogManager>(manager),
                                          &game::NoVideoAlertDialogManager::okButtonClicked));
                }
                root.addComponent<engine::UiNavigator>([&](engine::UiNavigator& n) {
                    n.preferred.emplace_back(parts.primary->owner());
                    n.pressedByEnter.emplace_back(parts.primary->owner());
                });
            }};
}

}  // namespace

void addCongratsPopup(PopupList& list) {
    const PopupParts p =
        list.add(SubMenuNames::CONGRATS_POPUP, {.title = "Congratulations!",
                                                .message = "Your reward for watching:",
                                                .sprite = "Gift",
                                                .accent = kGold,
                                                .action = "Collect",
                                                .onAction = list.closer(),
                                                .actionIcon = "Coin",
                                                .thenClose = false});
    roomForChips(p);
    Text& reward = amountChip("Reward", *p.card, {0.0f, -80.0f}, "Coin", kGold, "0");
    p.card->addComponent<game::CongratsPopup>(
        [&](game::CongratsPopup& c) { c.requiredCoins = reward; });
}

void addFreeGoldPopup(PopupList& list) {
    list.add(SubMenuNames::FREE_GOLD_POPUP,
             {.title = "Free gold",
              .message = "Watch a short video and 1,500 gold is yours.",
              .sprite = "Coin",
              .accent = kPurple,
              .action = "Watch",
              .onAction = list.menu().call(&MainMenuManager::AddCoinsByVideo),
              .actionIcon = "Video",
              .thenClose = false});
}

void addLevelUpPopup(PopupList& list) {
    // The main button is made before the component it calls: it reaches it through this.
    const ComponentSlot<game::LevelUpMenuManager> slot;
    const PopupParts p = list.add(SubMenuNames::LEVEL_UP,
                                  {.title = "Rank up!",
                                   .message = "You reached a new rank:",
                                   .sprite = "Trophy",
                                   .accent = kGold,
                                   .action = "Collect",
                                   .onAction = slot.call(&game::LevelUpMenuManager::giveReward),
                                   .actionIcon = "Coin"});
    roomForChips(p);
    Text& rank = amountChip("Rank", *p.card, {-160.0f, -80.0f}, "Star", kBlue, "0");
    Text& reward = amountChip("Reward", *p.card, {160.0f, -80.0f}, "Coin", kGold, "0");
    slot.set(p.card->addComponent<game::LevelUpMenuManager>([&](game::LevelUpMenuManager& l) {
        l.requiredCoins = reward;
        l.rankText = rank;
    }));
}

void addLevelUnlockPopup(PopupList& list,
                         const engine::Ref<game::LevelSelectionMenuManager>& levels) {
    list.add(SubMenuNames::LEVEL_UNLOCK_POPUP,
             {.title = "Unlock the next level",
              .message = "Watch a short video and the next level opens at once.",
              .sprite = "Lock",
              .accent = kPurple,
              .action = "Watch",
              .onAction = callOn(levels, &game::LevelSelectionMenuManager::UnlockLevelButtonClik),
              .actionIcon = "Video"});
}

void addNoVideoPopup(PopupList& list) {
    const MenuContext& menu = list.menu();
    RectTransform& host = stretched(popupName(SubMenuNames::NO_VIDEO_POPUP), list.parent());
    host.owner().addComponent<game::DialogHost>([&](game::DialogHost& d) {
        d.dialog = noVideoDialog(menu.clicks);
        d.closeMenuPopup = [m = menu.menu] {
            if (m && m->isSubMenuVisible && m->currentSubMenu == SubMenuNames::NO_VIDEO_POPUP) {
                m->CloseSubMenu();
            }
        };
    });
    host.owner().setActive(false);
    list.put(SubMenuNames::NO_VIDEO_POPUP, host.owner(), host.owner());
}

void addViewingAdPopup(PopupList& list) {
    list.add(SubMenuNames::VIEWING_AD, {.title = "Your video is coming",
                                        .message = "Hold on: the video starts in a moment.",
                                        .sprite = "Clock",
                                        .accent = kPurple});
}

}  // namespace scenes::menu
