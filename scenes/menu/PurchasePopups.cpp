// scenes/menu/PurchasePopups.cpp
// Builds the popups of spending and buying: buying or upgrading a car, unlocking a place, not
// enough gold, gold into cash, the store's purchase sheet, and the thanks after a store purchase
// (the gold packs, no ads), which pay as they close.
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "game/ui/AdsRemover.h"
#include "game/ui/CarUnlockPopupMenu.h"
#include "game/ui/EnviornmentSelectionMenu.h"
#include "game/ui/EnvironmentPopupManager.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/OutOfCashMenu.h"
#include "game/ui/PurchasingConfirmation.h"
#include "game/ui/VehicleMenuManager.h"
#include "platform/store/InAppStoreComponent.h"
#include "scenes/common/LifecycleHooks.h"
#include "scenes/menu/PopupList.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;
using game::SubMenuNames;

// One builder serves both popups, and isUpgrade must pick the place, the texts, the garage method
// and the currency together. thenClose keeps its default, so the popup closes once the garage
// method has run.
void addCarPurchasePopup(PopupList& list, bool isUpgrade,
                         const engine::Ref<game::VehicleMenuManager>& garage) {
    const PopupParts p =
        list.add(isUpgrade ? SubMenuNames::CAR_UPGRADE_POPUP : SubMenuNames::CAR_UNLOCK_POPUP,
                 {.title = isUpgrade ? "Upgrade" : "Buy this car",
                  .message = isUpgrade ? "Every rating of this car goes up by a tenth."
                                       : "It is yours to drive for",
                  .sprite = isUpgrade ? "Plus" : "Car",
                  .accent = isUpgrade ? kBlue : kGold,
                  .action = isUpgrade ? "Upgrade" : "Buy",
                  .onAction = callOn(garage, isUpgrade ? &game::VehicleMenuManager::upgrade
                                                       : &game::VehicleMenuManager::Unlock),
                  .actionIcon = "Check"});
    roomForChips(p);
    // The "0" is a placeholder: the component below is handed this text as requiredCoins. That
    // field holds the price label in both cases, even for an upgrade, where the chip shows cash.
    Text& price = amountChip("Price", *p.card, {0.0f, -80.0f}, isUpgrade ? "Cash" : "Coin",
                             isUpgrade ? kGreen : kGold, "0");
    p.card->addComponent<game::CarUnlockPopupMenu>([&](game::CarUnlockPopupMenu& c) {
        c.requiredCoins = price;
        c.isUpgrade = isUpgrade;
    });
}

// The main button only calls AdGold. As thenClose is off, this popup does not close itself
// afterwards and leaves what is shown next to the main menu.
void addOutOfCashPopup(PopupList& list) {
    const PopupParts p =
        list.add(SubMenuNames::OUT_OF_CASH,
                 {.title = "Not enough gold",
                  .message = "Watch a video for free gold, or come back after a few levels.",
                  .sprite = "Coin",
                  .accent = kRed,
                  .action = "Get gold",
                  .onAction = list.menu().call(&MainMenuManager::AdGold),
                  .actionIcon = "Video",
                  .thenClose = false});
    growCard(p, 150.0f);
    moveOnCard(p, "Message", {0.0f, 80.0f});
    // The two columns are centred at -160 and 160. Labels 300 wide then span -310 to -10 and 10 to
    // 310, which leaves 20 units between them. Each chip shares its label's x, so move the two
    // together.
    labelAt("ShortLabel", *p.card, {0.5f, 0.5f}, {-160.0f, -40.0f}, {300.0f, 44.0f}, "Still needed",
            {.size = 30.0f, .color = kMuted});
    labelAt("BalanceLabel", *p.card, {0.5f, 0.5f}, {160.0f, -40.0f}, {300.0f, 44.0f}, "You have",
            {.size = 30.0f, .color = kMuted});
    Text& shortfall = amountChip("Shortfall", *p.card, {-160.0f, -106.0f}, "Coin", kRed, "0");
    Text& balance = amountChip("Balance", *p.card, {160.0f, -106.0f}, "Coin", kGold, "0");
    p.card->addComponent<game::OutOfCashMenu>([&](game::OutOfCashMenu& o) {
        o.requiredCoins = shortfall;
        o.totalCoins = balance;
        // The heading is found by its path under the card, so "Title/Text" must match the names
        // the popup kit gives its objects.
        o.title = p.card->transform().find("Title/Text")->owner().getComponent<Text>();
    });
}

// Unlike the car popups, this one stays open after its action runs, so closing it is left to what
// UnlockEnviornment sets off.
void addEnvironmentUnlockPopup(PopupList& list,
                               const engine::Ref<game::EnviornmentSelectionMenu>& environments) {
    const PopupParts p = list.add(
        SubMenuNames::ENV_UNLOCK_POPUP,
        {.title = "Unlock this place",
         .message = "Open it for good for",
         .sprite = "Lock",
         .accent = kPurple,
         .action = "Unlock",
         .onAction = callOn(environments, &game::EnviornmentSelectionMenu::UnlockEnviornment),
         .actionIcon = "Check",
         .thenClose = false});
    roomForChips(p);
    Text& price = amountChip("Price", *p.card, {0.0f, -80.0f}, "Coin", kGold, "0");
    p.card->addComponent<game::EnvironmentPopupManager>(
        [&](game::EnvironmentPopupManager& e) { e.requiredCoins = price; });
}

SceneObject& buildPurchaseSheet(SceneObject& popups, const MenuContext& menu) {
    const engine::Ref<platform::InAppStoreComponent> store = menu.store;
    // Buy pays, then closes the sheet; every other way of closing it cancels the purchase.
    PopupParts p = popup(
        "PurchaseSheet", popups, "Store", "", "Coin", kGreen, menu.clicks, "Buy",
        [store] {
            if (store) {
                store->store.buy();
            }
        },
        "Check");
    const engine::Ref<SceneObject> sheet(*p.root);
    // Hiding is added after the buy action on purpose. Hiding disables the root, which cancels
    // whatever purchase is still open, so buy() has to come first.
    p.primary->onClick.add(hideAction(*p.root));
    p.primary->owner().setName("Buy");
    // Buy makes room for Cancel beside it: both are 372 wide with centres at 196 and -196, so 392
    // - 372 = 20 units lie between them.
    RectTransform& buy = *p.primary->getComponent<RectTransform>();
    buy.sizeDelta.x = 372.0f;
    buy.anchoredPosition.x = 196.0f;
    // Cancel does nothing but hide the sheet; the disable hook below turns that into a cancelled
    // purchase.
    textButton("Cancel", *p.card, {0.5f, 0.0f}, {-196.0f, 56.0f}, {372.0f, 116.0f},
               {.color = kSlate, .iconSprite = "Close", .caption = "Cancel", .hint = "Esc"},
               menu.clicks, hideAction(*p.root));
    // The hook sits on the root because that is the object hideAction hides. Cancelling here, and
    // not in each button, covers every way the sheet gets disabled.
    p.root->addComponent<LifecycleHooks>([&](LifecycleHooks& h) {
        h.runOnDisable = [store] {
            if (store) {
                store->store.cancel();  // nothing open after Buy: nothing to cancel
            }
        };
    });
    Text* title = p.card->transform().find("Title/Text")->owner().getComponent<Text>();
    Text* message = p.card->transform().find("Message")->owner().getComponent<Text>();
    if (store) {
        // The store keeps this callback and may call it after the menu's objects are gone, so it
        // holds Refs and tests each one. Assigning it replaces any handler set before.
        store->store.onSheetOpened = [store, sheet, t = engine::Ref<Text>(*title),
                                      m = engine::Ref<Text>(*message)] {
            // The product is asked for at each opening, so one sheet serves every product. Without
            // a product the sheet stays as it is.
            const platform::StoreProduct* product = store ? store->store.sheetProduct() : nullptr;
            if (!product || !sheet || !t || !m) {
                return;
            }
            // The texts are written before the sheet is shown, so it never appears with the
            // previous product's title or price.
            t->text = product->title;
            m->text = "Price: " + product->price;
            sheet->setActive(true);
        };
    }
    return *p.root;
}

// Pack 1 takes the first place and text, and any other number takes the second, while Count
// receives the number unchanged. Collect only closes the popup through the main menu; thenClose is
// off because the action is already the closing, which would otherwise run twice.
void addThankYouPopup(PopupList& list, std::int32_t pack) {
    const PopupParts p =
        list.add(pack == 1 ? SubMenuNames::COINS10000 : SubMenuNames::COINS20000,
                 {.title = "Thank you!",
                  .message = pack == 1 ? "10,000 gold is yours." : "20,000 gold is yours.",
                  .sprite = "Coin",
                  .accent = kGold,
                  .action = "Collect",
                  .onAction = list.closer(),
                  .actionIcon = "Check",
                  .thenClose = false});
    p.root->addComponent<game::PurchasingConfirmation>(
        [&](game::PurchasingConfirmation& c) { c.Count = pack; });
}

// The main button closes through the main menu just as the gold thanks do, so it needs no granting
// action of its own.
void addAdsPurchasedPopup(PopupList& list) {
    const PopupParts p =
        list.add(SubMenuNames::AdsPurchased,
                 {.title = "No more ads",
                  .message = "Thank you for your support: the game shows no more ads.",
                  .sprite = "Shield",
                  .accent = kPurple,
                  .action = "Great",
                  .onAction = list.closer(),
                  .actionIcon = "Check",
                  .thenClose = false});
    p.root->addComponent<game::AdsRemover>();  // closing the thank-you grants the purchase
}

void addGoldToCashPopup(PopupList& list) {
    // This is a reference into the menu context; the button's action takes its own copy of the
    // Ref, so it does not depend on this local name.
    const engine::Ref<MainMenuManager>& menu = list.menu().menu;
    const PopupParts p =
        list.add(SubMenuNames::GOLD_TO_CASH,
                 {.title = "Gold into cash",
                  .message = "Change gold into cash for upgrades, twice its worth:",
                  .sprite = "Cash",
                  .accent = kGreen,
                  .action = "Convert",
                  .onAction =
                      [m = menu] {
                          if (!m) {
                              return;
                          }
                          m->GoldtoCash();
                          // Short of gold, the menu has swapped this popup for the out-of-cash
                          // one.
                          if (m->currentSubMenu == SubMenuNames::GOLD_TO_CASH) {
                              // Closing without the test above would shut the out-of-cash popup
                              // the player has just been sent to.
                              m->CloseSubMenu();
                          }
                      },
                  .actionIcon = "Check",
                  .thenClose = false});
    roomForChips(p);
    // The amount is read once, while the popup is built, and without a menu both chips show 0. An
    // amount of 500 gives 500 gold and 1,000 cash. The doubling here is only for display, as the
    // exchange itself is done by GoldtoCash, so the two must agree.
    const std::int32_t gold = menu ? menu->amounttoconvert : 0;
    amountChip("Gold", *p.card, {-170.0f, -80.0f}, "Coin", kGold, grouped(gold));
    icon("To", *p.card, "Arrow", {0.5f, 0.5f}, {0.0f, -80.0f}, 50.0f, kMuted);
    amountChip("Cash", *p.card, {170.0f, -80.0f}, "Cash", kGreen, grouped(2L * gold));
}

}  // namespace scenes::menu
