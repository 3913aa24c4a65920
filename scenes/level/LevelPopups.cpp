// scenes/level/LevelPopups.cpp
// The four in-level notices and where their actions lead.
#include "scenes/level/LevelPopups.h"

#include "engine/core/SceneObject.h"
#include "game/ui/HudMenuManager.h"

namespace scenes {

using namespace scenes::ui;
using Hud = game::HudMenuManager;

LevelPopupsParts buildLevelPopups(SceneObject& popups, const Clicks& clicks,
                                  const ComponentSlot<Hud>& hud) {
    LevelPopupsParts parts;
    // Short of coins leads to the coin store, and going there closes the notice.
    parts.needMoreCoins =
        popup("NeedMoreCoinsPopup", popups, "Not enough coins",
              "You need more coins for this. Get some in the coin store.", "Coin", kRed, clicks,
              "Get coins", hud.call(&Hud::showGoldStorePopup), "Cart");
    parts.needMoreCoins.primary->onClick.add(hideAction(*parts.needMoreCoins.root));
    parts.goldStore =
        popup("GoldStore", popups, "Coin store", "Watch a short video and get free coins.", "Coin",
              kGold, clicks, "Free coins", hud.call(&Hud::showRewardedForCoins), "Video");
    parts.congrats = popup("CongratsPopup", popups, "Congratulations!",
                           "Your reward has been added to your coins.", "Gift", kGold, clicks);
    parts.noVideo = popup("NoVideoPopup", popups, "No video",
                          "No video is ready right now. Please try again in a little while.",
                          "Video", kSlate, clicks);
    return parts;
}

}  // namespace scenes
