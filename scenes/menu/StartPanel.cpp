// scenes/menu/StartPanel.cpp
// Builds the menu's start panel, "MAIN_MENU": the title, play and the garage, the round links
// (settings, rating, share, more games, social, videos, privacy, exit), the cross-promotion and
// the shop, each placed for a wide and for a tall window.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ui/BannerClearance.h"
#include "game/ui/MainMenuManager.h"
#include "platform/store/InAppStoreComponent.h"
#include "scenes/menu/MenuParts.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;
using game::MenuNames;

namespace {

// The title: top left beside the top bar in a wide window, centred under it in a tall one.
void title(SceneObject& root) {
    RectTransform& title = widget("Title", root);
    responsive(title, Placement::at({0.0f, 1.0f}, {44.0f, -22.0f}, {720.0f, 220.0f}),
               Placement::at({0.5f, 1.0f}, {0.0f, kUnderBar}, {960.0f, 220.0f}));
    labelAt("Name", title.owner(), {0.5f, 1.0f}, {0.0f, 0.0f}, {720.0f, 140.0f}, "CarPark",
            {.size = 128.0f, .color = kGold, .bold = true, .shadow = true});
    labelAt("Tagline", title.owner(), {0.5f, 1.0f}, {0.0f, -140.0f}, {720.0f, 60.0f},
            "Park it perfectly. Collect every car.",
            {.size = 38.0f, .color = kWhite, .shadow = true});
}

// The way into the game, bottom centre. Returns play.
SceneObject& wayIn(SceneObject& root, const MenuContext& menu) {
    textButton("Garage", root, {0.5f, 0.0f}, {-260.0f, 60.0f}, {360.0f, 150.0f},
               {.color = kBlue,
                .iconSprite = "Car",
                .caption = "GARAGE",
                .hint = "",
                .captionSize = 50.0f},
               menu.clicks, [m = menu.menu] {
                   if (m) {
                       m->showMenu(MenuNames::VEHICLE_MENU);
                   }
               });
    return textButton("Play", root, {0.5f, 0.0f}, {200.0f, 52.0f}, {480.0f, 166.0f},
                      {.color = kGreen,
                       .iconSprite = "Play",
                       .caption = "PLAY",
                       .hint = "Enter",
                       .captionSize = 64.0f},
                      menu.clicks, menu.call(&MainMenuManager::StartMenuDrive))
        .owner();
}

// Links: two columns at the left edge of a wide window, one row above play in a tall one.
void links(SceneObject& root, const MenuContext& menu) {
    RectTransform& links = widget("Links", root);
    responsive(links, Placement::at({0.0f, 0.5f}, {40.0f, -30.0f}, {236.0f, 470.0f}),
               Placement::at({0.5f, 0.0f}, {0.0f, 250.0f}, {1040.0f, 110.0f}));
    grid(links, {104.0f, 104.0f}, {24.0f, 18.0f});
    struct Link {
        const char* name;
        const char* sprite;
        const char* tip;  ///< what it opens
        vec4 color;
        std::function<void()> action;
    };
    const Link kLinks[] = {
        {"Settings", "Settings", "Settings", kSlate, menu.call(&MainMenuManager::openSettings)},
        {"Rate", "Star", "Rate the game", kGold, nullptr},  // the rating prompt, wired by the scene
        {"Share", "Share", "Share the game", kBlue, menu.call(&MainMenuManager::shareText)},
        {"MoreGames", "Apps", "More games", kPurple, menu.call(&MainMenuManager::MoreGames)},
        {"Social", "Heart", "Our page", kRed, menu.call(&MainMenuManager::FB)},
        {"Videos", "Video", "Our video channel", kRed, menu.call(&MainMenuManager::YoutubeSub)},
        {"Privacy", "Shield", "Privacy policy", kSlate, menu.call(&MainMenuManager::openPrivacy)},
        {"Exit", "Close", "Quit the game", kSlate, menu.call(&MainMenuManager::showExit)},
    };
    for (const Link& link : kLinks) {
        Button& b = roundButton(link.name, links.owner(), {0.5f, 1.0f}, {0.0f, 0.0f}, 104.0f,
                                link.sprite, link.tip, menu.clicks, link.action);
        b.getComponent<Image>()->color = link.color;
    }
}

// The cross-promotion: the picture of another game of the studio; hidden when there is none.
Image& promo(SceneObject& root, const MenuContext& menu) {
    RectTransform& promo = widget("Promo", root);
    responsive(promo, Placement::at({1.0f, 0.5f}, {-40.0f, 170.0f}, {340.0f, 300.0f}),
               Placement::at({0.0f, 0.0f}, {28.0f, 392.0f}, {300.0f, 264.0f}));
    Image& picture = fill(promo, kWhite, "Panel", 0.7f);
    picture.preserveAspect = false;
    menu.clicks.wire(promo.owner().addComponent<Button>(),
                     menu.call(&MainMenuManager::PromoteGame));
    RectTransform& tag =
        placed("Caption", promo.owner(), {0.5f, 0.0f}, {0.0f, 14.0f}, {300.0f, 64.0f});
    fill(tag, kInk, "Panel", 1.6f).raycastTarget = false;
    label("Text", tag.owner(), "Try our new game", {.size = 32.0f, .color = kWhite, .bold = true});
    return picture;
}

// A shop button's action: the store's sheet asks the player; a purchase pays in a later frame,
// when the store answers; a refusal is told in a notice (a cancel needs none: the player chose
// it, and the sheet closing says it).
std::function<void()> purchase(const MenuContext& menu, const char* product,
                               std::function<void(MainMenuManager&)> grant) {
    return [store = menu.store, m = menu.menu, notify = menu.notify, product, grant] {
        if (!store) {
            return;
        }
        store->store.purchase(
            product,
            [m, grant] {
                if (m) {
                    grant(*m);
                }
            },
            [notify](const std::string& reason) {
                if (notify && reason != platform::InAppStore::kCancelled) {
                    notify("Purchase failed: " + reason);
                }
            });
    };
}

// The shop: a column under the promotion, a row under the title in a tall window. Returns the
// button that removes the ads.
Button& shop(SceneObject& root, const MenuContext& menu) {
    RectTransform& shop = widget("Shop", root);
    responsive(shop, Placement::at({1.0f, 0.5f}, {-40.0f, -224.0f}, {330.0f, 336.0f}),
               Placement::at({0.5f, 1.0f}, {0.0f, -400.0f}, {1040.0f, 110.0f}));
    grid(shop, {330.0f, 100.0f}, {16.0f, 18.0f});
    Button& removeAds = textButton(
        "RemoveAds", shop.owner(), {0.5f, 1.0f}, {0.0f, 0.0f}, {330.0f, 100.0f},
        {.color = kPurple,
         .iconSprite = "Shield",
         .caption = "No ads",
         .hint = "",
         .captionSize = 40.0f},
        menu.clicks, purchase(menu, kRemoveAdsProduct, [](MainMenuManager& m) { m.adsremover(); }));
    struct Pack {
        const char* name;
        const char* product;
        const char* caption;
        vec4 color;
        std::int32_t number;
    };
    for (const Pack& pack : {Pack{"Coins10000", kCoins10000Product, "10,000 gold", kBlue, 1},
                             Pack{"Coins20000", kCoins20000Product, "20,000 gold", kGreen, 2}}) {
        Button& b = textButton(
            pack.name, shop.owner(), {0.5f, 1.0f}, {0.0f, 0.0f}, {330.0f, 100.0f},
            {.color = pack.color,
             .iconSprite = "Coin",
             .caption = pack.caption,
             .hint = "",
             .captionSize = 34.0f},
            menu.clicks, purchase(menu, pack.product, [n = pack.number](MainMenuManager& m) {
                m.CoinsPurchaser(n);
            }));
        b.owner().transform().find("Icon")->owner().getComponent<Image>()->color = kGold;
    }
    return removeAds;
}

}  // namespace

StartPanelParts buildStartPanel(SceneObject& canvas, const MenuContext& menu) {
    StartPanelParts parts;
    SceneObject& root = stretched("MAIN_MENU", canvas).owner();
    root.addComponent<game::BannerClearance>();  // Garage and Play above a bottom banner
    parts.root = &root;
    title(root);
    parts.play = &wayIn(root, menu);
    links(root, menu);
    parts.promoImage = promo(root, menu);
    parts.removeAds = shop(root, menu);
    return parts;
}

}  // namespace scenes::menu
