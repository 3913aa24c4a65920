// scenes/menu/TopBar.cpp
// Builds the menu's top bar, over every panel: from the right, settings, free gold, the cash
// with its gold-to-cash button, and the gold.
#include <string>

#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"
#include "scenes/menu/MenuParts.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;

namespace {

// The cash: written as the gold beside it, with room at its right for the converter.
void cashChip(SceneObject& bar, const MenuContext& menu) {
    Text* cash = nullptr;
    RectTransform& cashChip = chip("Cash", bar, {1.0f, 0.5f}, {-256.0f, 0.0f}, {300.0f, 96.0f},
                                   "Cash", kGreen, &cash, "0", kWhite, "Amount");
    cash->owner().getComponent<RectTransform>()->sizeDelta.x -= 64.0f;
    cash->owner().getComponent<RectTransform>()->anchoredPosition.x -= 32.0f;
    bind(*cash, [] {
        const game::PlayerDataSerializeable* data = game::liveProfile();
        return std::to_string(data ? data->PlayerCash : 0);
    });
    Button& convert = roundButton("Add", cashChip.owner(), {1.0f, 0.5f}, {-10.0f, 0.0f}, 68.0f,
                                  "Plus", "Gold to cash", menu.clicks,
                                  menu.call(&MainMenuManager::converterGold_To_Cash));
    convert.getComponent<Image>()->color = kGreen;
}

}  // namespace

TopBarParts buildTopBar(SceneObject& canvas, const MenuContext& menu) {
    RectTransform& bar = widget("TopBar", canvas);
    Placement{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, kBarTop}, {-56.0f, kBarHeight}}
        .applyTo(bar);
    Button& settings =
        roundButton("Settings", bar.owner(), {1.0f, 0.5f}, {0.0f, 0.0f}, kBarHeight, "Settings",
                    "Settings", menu.clicks, menu.call(&MainMenuManager::openSettings));
    settings.getComponent<Image>()->color = kSlate;
    Button& free =
        roundButton("FreeGold", bar.owner(), {1.0f, 0.5f}, {-128.0f, 0.0f}, kBarHeight, "Video",
                    "Free gold for a video", menu.clicks, menu.call(&MainMenuManager::AdGold));
    free.getComponent<Image>()->color = kPurple;
    cashChip(bar.owner(), menu);
    Text* gold = nullptr;
    chip("Gold", bar.owner(), {1.0f, 0.5f}, {-572.0f, 0.0f}, {300.0f, 96.0f}, "Coin", kGold, &gold,
         "0", kGold, "Amount");
    return {*gold};
}

}  // namespace scenes::menu
