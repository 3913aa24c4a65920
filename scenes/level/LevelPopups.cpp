// scenes/level/LevelPopups.cpp
// The four in-level notices and where their actions lead.
#include "scenes/level/LevelPopups.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/OutOfCashMenu.h"

namespace scenes {

using namespace scenes::ui;
using Hud = game::HudMenuManager;

// Each notice comes from popup(). The two with something to do also pass a button label, an action
// from the HUD slot and an icon, while the other two only inform.
LevelPopupsParts buildLevelPopups(SceneObject& popups, const Clicks& clicks,
                                  const ComponentSlot<Hud>& hud) {
    LevelPopupsParts parts;
    // Short of coins leads to the coin store, and going there closes the notice.
    parts.needMoreCoins =
        popup("NeedMoreCoinsPopup", popups, "Not enough coins",
              "You need more coins for this. Get some in the coin store.", "Coin", kRed, clicks,
              "Get coins", hud.call(&Hud::showGoldStorePopup), "Cart");
    // A second handler on the same button, beside the one that opens the store.
    parts.needMoreCoins.primary->onClick.add(hideAction(*parts.needMoreCoins.root));
    // How many coins the refused purchase still needs, between the message and the button.
    SceneObject& card = *parts.needMoreCoins.card;
    // The panel and its rim grow by the same 150 so that the rim still fits. Both are looked up by
    // name, so renaming them in popup() breaks this.
    for (const char* name : {"Panel", "PanelRim"}) {
        parts.needMoreCoins.root->transform()
            .find(name)
            ->owner()
            .getComponent<RectTransform>()
            ->sizeDelta.y += 150.0f;
    }
    // Moved relative to where popup() put it, which clears room for the row below.
    card.transform().find("Message")->owner().getComponent<RectTransform>()->anchoredPosition.y +=
        80.0f;
    labelAt("ShortLabel", card, {0.5f, 0.5f}, {-150.0f, -150.0f}, {300.0f, 44.0f}, "Still needed",
            {.size = 30.0f, .color = kMuted});
    // Label and amount share the height -150 and sit 150 to either side of the middle. The "0"
    // stands until another amount is written.
    Text& shortfall = amountChip("Shortfall", card, {150.0f, -150.0f}, "Coin", kRed, "0");
    card.addComponent<game::OutOfCashMenu>(
        [&](game::OutOfCashMenu& o) { o.requiredCoins = shortfall; });
    // No hideAction is added here, so this function leaves the store open beneath whatever its
    // button raises.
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
