// scenes/menu/MenuPanels.cpp
// [SECTION] Shared widgets
// [SECTION] Top bar
// [SECTION] Start panel
// [SECTION] Mode selection and level selection
// [SECTION] Environment selection
// [SECTION] Garage
#include "scenes/menu/MenuParts.h"

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/core/MConstants.h"
#include "game/ui/EnviornmentSelectionMenu.h"
#include "game/ui/EnvironmentLockController.h"
#include "game/ui/LevelSelectionMenuManager.h"
#include "game/ui/LevelUIController.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"
#include "game/ui/ModeSelectionMenu.h"
#include "game/ui/VehicleMenuManager.h"
#include "platform/store/InAppStoreComponent.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;
using game::MConstants;
using game::MenuNames;

// Turns a menu method without arguments into a button action. The closure copies the menu
// reference and the method pointer, so it does not depend on this MenuContext staying alive, and
// it does nothing once the menu manager is gone.
std::function<void()> MenuContext::call(void (MainMenuManager::*op)()) const {
    return [m = menu, op] {
        if (MainMenuManager* manager = m.get()) {
            (manager->*op)();
        }
    };
}

// [SECTION] Shared widgets

namespace {

constexpr float kBarTop = -26.0f;     // the top bar's top edge, below the canvas top
constexpr float kBarHeight = 112.0f;  // the top bar's buttons and chips
// The bar ends at -26 - 112 = -138, so this leaves a gap of 22 units below it. Change it together
// with kBarTop and kBarHeight.
constexpr float kUnderBar = -160.0f;  // the top of what sits under the top bar

// Keeps the look of a hidden switch: no glow under the mouse, no flash when pressed.
void quiet(Button& button) {
    button.colors.highlighted = kWhite;
    button.colors.pressed = kWhite;
}

// A dark veil over a card that is not open: its name still reads through, a lock and why
// stand where its line and button would be.
SceneObject& veil(const std::string& name, SceneObject& cardObject, const std::string& why) {
    // The veil is stretched over the card as its newest child, so it covers what was added before
    // it. Call it after the parts it has to cover; anything added later would lie on top and could
    // still be pressed.
    RectTransform& rt = stretched(name, cardObject);
    fill(rt, vec4(0.03f, 0.04f, 0.07f, 0.62f), "Panel", 0.7f);  // swallows presses
    icon("Icon", rt.owner(), "Lock", {0.5f, 0.0f}, {0.0f, 150.0f}, 96.0f, kMuted);
    labelAt("Text", rt.owner(), {0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, 96.0f}, why,
            {.size = 34.0f, .color = kWhite, .bold = true});
    // The card's description is found by its child name, "Line", which the mode and environment
    // cards both use. A card without such a child is left as it is.
    if (engine::Transform* line = cardObject.transform().find("Line")) {
        line->owner().setActive(false);
    }
    return rt.owner();
}

}  // namespace

// Builds a card without an image of its own: a rim and a face are its first two children, so
// whatever callers add to the returned transform is drawn over both. The two placements are handed
// to responsive, which picks by the window's shape.
RectTransform& shapedCard(const std::string& name, SceneObject& parent, const Placement& landscape,
                          const Placement& portrait, vec4 color) {
    RectTransform& rt = widget(name, parent);
    responsive(rt, landscape, portrait);
    RectTransform& rim = stretched("Rim", rt.owner());
    // The rim has the face's size but sits 10 units lower, so only a strip along the bottom edge
    // shows from under the face.
    rim.anchoredPosition = {0.0f, -10.0f};
    fill(rim, kPanelLine, "Panel", 0.7f).raycastTarget = false;
    fill(stretched("Face", rt.owner()), color, "Panel", 0.7f);
    return rt;
}

// Uses the top bar's top edge and height, and its 28-unit side margin, so the button lines up with
// the bar on each panel that has one.
Button& backButton(SceneObject& panel, const MenuContext& menu, std::function<void()> action) {
    Button& b = roundButton("Back", panel, {0.0f, 1.0f}, {28.0f, kBarTop}, kBarHeight, "Back",
                            menu.clicks, std::move(action));
    b.getComponent<Image>()->color = kSlate;
    return b;
}

// The names compared are sprite names. "Coin" gives gold and "Cash" green, and any other sprite
// gets white.
vec4 currencyColor(std::string_view sprite) {
    return sprite == "Coin" ? kGold : sprite == "Cash" ? kGreen : kWhite;
}

Text& screenTitle(SceneObject& panel, const std::string& title, const char* iconSprite) {
    RectTransform& rt = placed("Title", panel, {0.5f, 1.0f}, {0.0f, kUnderBar}, {760.0f, 100.0f});
    fill(rt, kInk, "Panel", 1.4f);
    icon("Icon", rt.owner(), iconSprite, {0.0f, 0.5f}, {26.0f, 0.0f}, 60.0f, kGold);
    // The text is centred and 200 units narrower than the 760-unit band, which leaves 100 free on
    // each side. The icon ends at 26 + 60 = 86, so a long title does not run into it. The text
    // must stay a direct child of the band, because buildModePanel reaches the band through the
    // text's parent.
    RectTransform& text = stretched("Text", rt.owner());
    text.sizeDelta = {-200.0f, 0.0f};
    return write(text, title, {.size = 52.0f, .color = kWhite, .bold = true, .shadow = true});
}

Text& amountChip(const std::string& name, SceneObject& parent, vec2 position,
                 const char* iconSprite, vec4 color, const std::string& amount) {
    // chip hands its label back through this pointer, which is what the function returns; the
    // amount passed in is only the starting text.
    Text* value = nullptr;
    chip(name, parent, {0.5f, 0.5f}, position, {300.0f, 88.0f}, iconSprite, currencyColor(iconSprite),
         &value, amount, color, "Amount");
    return *value;
}

// [SECTION] Top bar

TopBarParts buildTopBar(SceneObject& canvas, const MenuContext& menu) {
    TopBarParts parts;
    RectTransform& bar = widget("TopBar", canvas);
    bar.anchorMin = {0.0f, 1.0f};
    bar.anchorMax = {1.0f, 1.0f};
    bar.pivot = {0.5f, 1.0f};
    // Anchored to both top corners, the bar is as wide as the canvas less 56 units, a margin of 28
    // on each side.
    bar.sizeDelta = {-56.0f, kBarHeight};
    bar.anchoredPosition = {0.0f, kBarTop};
    // From the right: settings, free gold, cash (with its converter), gold.
    Button& settings = roundButton("Settings", bar.owner(), {1.0f, 0.5f}, {0.0f, 0.0f}, kBarHeight,
                                   "Settings", menu.clicks,
                                   menu.call(&MainMenuManager::openSettings));
    settings.getComponent<Image>()->color = kSlate;
    // Each offset is the one before it plus that item's width and a gap of 16: 112 + 16 = 128
    // here, 256 for the cash, and 256 + 300 + 16 = 572 for the gold. Resizing one item means
    // moving those to its left.
    Button& free = roundButton("FreeGold", bar.owner(), {1.0f, 0.5f}, {-128.0f, 0.0f}, kBarHeight,
                               "Video", menu.clicks, menu.call(&MainMenuManager::AdGold));
    free.getComponent<Image>()->color = kPurple;

    Text* cash = nullptr;
    RectTransform& cashChip = chip("Cash", bar.owner(), {1.0f, 0.5f}, {-256.0f, 0.0f},
                                   {300.0f, 96.0f}, "Cash", kGreen, &cash, "0", kWhite, "Amount");
    // Narrowing the label by 64 and moving it left by half of that keeps its left end in place and
    // frees the room on the right, where the 68-unit converter button goes.
    cash->owner().getComponent<RectTransform>()->sizeDelta.x -= 64.0f;
    cash->owner().getComponent<RectTransform>()->anchoredPosition.x -= 32.0f;
    bind(*cash, [] {
        // The amount is read from the live profile each time the binding runs, so nobody has to
        // push a new value here. Without a profile it reads 0.
        const game::PlayerDataSerializeable* data = game::liveProfile();
        return std::to_string(data ? data->PlayerCash : 0);  // written as the gold beside it
    });
    Button& convert = roundButton("Add", cashChip.owner(), {1.0f, 0.5f}, {-10.0f, 0.0f}, 68.0f,
                                  "Plus", menu.clicks,
                                  menu.call(&MainMenuManager::converterGold_To_Cash));
    convert.getComponent<Image>()->color = kGreen;

    Text* gold = nullptr;
    chip("Gold", bar.owner(), {1.0f, 0.5f}, {-572.0f, 0.0f}, {300.0f, 96.0f}, "Coin", kGold, &gold,
         "0", kGold, "Amount");
    // Unlike the cash, the gold is not bound to the profile here. Its label starts at "0" and is
    // handed out for the caller to have it written.
    parts.gold = *gold;
    return parts;
}

// [SECTION] Start panel

StartPanelParts buildStartPanel(SceneObject& canvas, const MenuContext& menu) {
    StartPanelParts parts;
    // This panel is left active, while the mode, environment and garage panels are shut as soon as
    // they are made.
    SceneObject& root = stretched("MAIN_MENU", canvas).owner();
    parts.root = &root;

    // The title: top left beside the top bar in a wide window, centred under it in a tall one.
    RectTransform& title = widget("Title", root);
    responsive(title, Placement::at({0.0f, 1.0f}, {44.0f, -22.0f}, {720.0f, 220.0f}),
               Placement::at({0.5f, 1.0f}, {0.0f, kUnderBar}, {960.0f, 220.0f}));
    labelAt("Name", title.owner(), {0.5f, 1.0f}, {0.0f, 0.0f}, {720.0f, 140.0f}, "CarPark",
            {.size = 128.0f, .color = kGold, .bold = true, .shadow = true});
    labelAt("Tagline", title.owner(), {0.5f, 1.0f}, {0.0f, -140.0f}, {720.0f, 60.0f},
            "Park it perfectly. Collect every car.",
            {.size = 38.0f, .color = kWhite, .shadow = true});

    // The way into the game, bottom centre.
    textButton("Garage", root, {0.5f, 0.0f}, {-260.0f, 60.0f}, {360.0f, 150.0f},
               {.color = kBlue, .iconSprite = "Car", .caption = "GARAGE", .hint = "",
                .captionSize = 50.0f},
               menu.clicks, [m = menu.menu] {
                   // Written out because showMenu takes an argument, and MenuContext::call wraps
                   // only methods without one.
                   if (m) {
                       m->showMenu(MenuNames::VEHICLE_MENU);
                   }
               });
    // Play and garage are laid out as a pair. Garage spans -440 to -80 and play -40 to 440, so the
    // two are centred together with a gap of 40, and both have their middle 135 units above the
    // bottom edge (60 + 75 and 52 + 83).
    parts.play = &textButton("Play", root, {0.5f, 0.0f}, {200.0f, 52.0f}, {480.0f, 166.0f},
                             {.color = kGreen, .iconSprite = "Play", .caption = "PLAY",
                              .hint = "Enter", .captionSize = 64.0f},
                             menu.clicks, menu.call(&MainMenuManager::StartMenuDrive))
                       .owner();

    // Links: two columns at the left edge of a wide window, one row above play in a tall one.
    RectTransform& links = widget("Links", root);
    // The boxes are cut to eight links of 104 units. Two columns take 2 * 104 + 24 = 232 of the
    // 236 units and four rows 4 * 104 + 3 * 18 = 470, all of the height; one row takes 8 * 104 + 7
    // * 24 = 1000 of 1040. A ninth link would fit neither shape.
    responsive(links, Placement::at({0.0f, 0.5f}, {40.0f, -30.0f}, {236.0f, 470.0f}),
               Placement::at({0.5f, 0.0f}, {0.0f, 250.0f}, {1040.0f, 110.0f}));
    grid(links, {104.0f, 104.0f}, {24.0f, 18.0f});
    // The action is a std::function so that it can be empty, as it is for a link whose press is
    // handled elsewhere.
    struct Link {
        const char* name;
        const char* sprite;
        vec4 color;
        std::function<void()> action;
    };
    const Link kLinks[] = {
        {"Settings", "Settings", kSlate, menu.call(&MainMenuManager::openSettings)},
        {"Rate", "Star", kGold, nullptr},  // opens the rating prompt, wired by the scene
        {"Share", "Share", kBlue, menu.call(&MainMenuManager::shareText)},
        {"MoreGames", "Apps", kPurple, menu.call(&MainMenuManager::MoreGames)},
        {"Social", "Heart", kRed, menu.call(&MainMenuManager::FB)},
        {"Videos", "Video", kRed, menu.call(&MainMenuManager::YoutubeSub)},
        {"Privacy", "Shield", kSlate, menu.call(&MainMenuManager::openPrivacy)},
        {"Exit", "Close", kSlate, menu.call(&MainMenuManager::showExit)},
    };
    for (const Link& link : kLinks) {
        // The anchor and position are the same for every link, since the grid on the parent lays
        // them out in the order of the table.
        Button& b = roundButton(link.name, links.owner(), {0.5f, 1.0f}, {0.0f, 0.0f}, 104.0f,
                                link.sprite, menu.clicks, link.action);
        b.getComponent<Image>()->color = link.color;
    }

    // The cross-promotion: the picture of another game of the studio; hidden when there is none.
    RectTransform& promo = widget("Promo", root);
    responsive(promo, Placement::at({1.0f, 0.5f}, {-40.0f, 170.0f}, {340.0f, 300.0f}),
               Placement::at({0.0f, 0.0f}, {28.0f, 392.0f}, {300.0f, 264.0f}));
    Image& picture = fill(promo, kWhite, "Panel", 0.7f);
    // The picture is stretched to the frame whatever its own proportions, so the frame stays
    // filled.
    picture.preserveAspect = false;
    menu.clicks.wire(promo.owner().addComponent<Button>(),
                     menu.call(&MainMenuManager::PromoteGame));
    RectTransform& tag = placed("Caption", promo.owner(), {0.5f, 0.0f}, {0.0f, 14.0f},
                                {300.0f, 64.0f});
    // The caption lies over the picture, so it lets presses through to the promotion's button.
    fill(tag, kInk, "Panel", 1.6f).raycastTarget = false;
    label("Text", tag.owner(), "Try our new game", {.size = 32.0f, .color = kWhite, .bold = true});
    // No picture is set here and nothing is hidden; the image is handed out so that the caller can
    // do both.
    parts.promoImage = picture;

    // The shop: a column under the promotion, a row under the title in a tall window.
    RectTransform& shop = widget("Shop", root);
    responsive(shop, Placement::at({1.0f, 0.5f}, {-40.0f, -224.0f}, {330.0f, 336.0f}),
               Placement::at({0.5f, 1.0f}, {0.0f, -400.0f}, {1040.0f, 110.0f}));
    // Three buttons fill the shop: in a column 3 * 100 + 2 * 18 = 336 units, the exact height of
    // the wide box, and in a row 3 * 330 + 2 * 16 = 1022 of the 1040 units of the tall one.
    grid(shop, {330.0f, 100.0f}, {16.0f, 18.0f});
    // A purchase pays in a later frame, when the store answers; a refusal is told in a notice.
    auto store = [&menu](const char* product, std::function<void(MainMenuManager&)> grant) {
        return [store = menu.store, m = menu.menu, notify = menu.notify, product, grant] {
            if (!store) {
                return;
            }
            store->store.purchase(
                product,
                [m, grant] {
                    // The menu is tested again here, not just when the button is pressed, because
                    // it may have gone by the time the store answers. grant runs from this success
                    // callback alone, so a refused purchase gives nothing.
                    if (m) {
                        grant(*m);
                    }
                },
                [notify](const std::string& reason) {
                    // notify may be empty, in which case a refusal passes without a notice.
                    if (notify) {
                        notify("Purchase failed: " + reason);
                    }
                });
        };
    };
    parts.removeAds =
        textButton("RemoveAds", shop.owner(), {0.5f, 1.0f}, {0.0f, 0.0f}, {330.0f, 100.0f},
                   {.color = kPurple, .iconSprite = "Shield", .caption = "No ads", .hint = "",
                    .captionSize = 40.0f},
                   menu.clicks,
                   store(kRemoveAdsProduct, [](MainMenuManager& m) { m.adsremover(); }));
    // One gold pack. number is what CoinsPurchaser receives, 1 for the 10,000 pack and 2 for the
    // 20,000 one, so it has to agree with the product and the caption in the same row.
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
            {.color = pack.color, .iconSprite = "Coin", .caption = pack.caption, .hint = "",
             .captionSize = 34.0f},
            menu.clicks,
            store(pack.product, [n = pack.number](MainMenuManager& m) { m.CoinsPurchaser(n); }));
        // Tints the coin gold on the coloured button. The lookup counts on textButton naming its
        // sprite's child "Icon", so a change of that name has to be made here too.
        b.owner().transform().find("Icon")->owner().getComponent<Image>()->color = kGold;
    }
    return parts;
}

// [SECTION] Mode selection and level selection

namespace {

// One card of the mode selection. id is the number passed to SelectMode and tested below for the
// modes with special handling; the place on the screen comes from the order of the table, not from
// the id.
struct ModeCard {
    std::int32_t id;
    const char* name;
    const char* line;
    const char* sprite;
    vec4 color;
    std::string scene;  ///< the scene the mode needs; empty: the mode picks one later
};

// Five cards with 20-unit gaps take 5 * 330 + 4 * 20 = 1730 of the 1860 units of a wide window. In
// a tall one three fit in a row (1030 of 1060), and two rows with a gap of 40 take 1240 of 1300.
constexpr vec2 kModeCell{330.0f, 600.0f};

// One level button of the level selection, in each of its four looks.
game::LevelUIController& levelButton(SceneObject& page, int level, const MenuContext& menu,
                                     const engine::Ref<game::LevelSelectionMenuManager>& screen) {
    RectTransform& rt = widget("Level" + std::to_string(level), page);
    // The backing stays on under every look and is what a press hits, as the looks themselves
    // ignore presses.
    fill(rt, vec4(0.0f, 0.0f, 0.0f, 0.25f), "Panel", 1.0f);
    Button& button = rt.owner().addComponent<Button>();
    // Makes one look, shut. Which of the four is shown is left to the controller that receives
    // them below.
    auto look = [&](const char* name, vec4 color) -> SceneObject& {
        RectTransform& face = stretched(name, rt.owner());
        fill(face, color, "Panel", 1.0f).raycastTarget = false;
        face.owner().setActive(false);
        return face.owner();
    };
    SceneObject& unlocked = look("Unlocked", kBlue);
    SceneObject& current = look("Current", kGold);
    icon("Ring", current, "Ring", {0.5f, 0.5f}, {0.0f, 0.0f}, 112.0f, kWhite);
    SceneObject& free = look("Free", kPurple);
    icon("Icon", free, "Video", {0.5f, 0.5f}, {0.0f, 6.0f}, 64.0f);
    labelAt("Number", free, {0.5f, 0.0f}, {0.0f, 6.0f}, {110.0f, 34.0f}, std::to_string(level),
            {.size = 26.0f, .color = kWhite, .bold = true});
    SceneObject& locked = look("Lock", kSlate);
    icon("Icon", locked, "Lock", {0.5f, 0.5f}, {0.0f, 0.0f}, 60.0f, kMuted);
    // The large number is a sibling of the looks, made after them, so one label serves them all.
    // The free look has a small number of its own beside its video icon.
    Text& number = label("Number", rt.owner(), std::to_string(level),
                         {.size = 54.0f, .color = kWhite, .bold = true, .shadow = true});
    auto& controller = rt.owner().addComponent<game::LevelUIController>(
        [&](game::LevelUIController& c) {
            // The controller is given its level and all four looks at once. Despite its name,
            // levelButton takes the unlocked face; the Button component is wired separately below.
            c.levelID = level;
            c.levelNoText = number;
            c.currentImage = current;
            c.levelButton = unlocked;
            c.freeLockedImage = free;
            c.lockImage = locked;
        });
    // The press passes the controller, not the level number, to the screen. Both are held as
    // references and tested first, so a late press on a destroyed screen is ignored.
    menu.clicks.wire(button, [screen, c = engine::Ref<game::LevelUIController>(controller)] {
        if (screen && c) {
            screen->onLevelClick(*c);
        }
    });
    return controller;
}

// The level selection: pages of level buttons over the mode cards, hidden until opened.
SceneObject& buildLevelSelection(SceneObject& panel, const MenuContext& menu, int levelCount,
                                 engine::Ref<game::LevelSelectionMenuManager>& outScreen) {
    RectTransform& root = screenLayer("LevelSelection", panel);
    // Starts shut; the Levels button of the car park card opens it by switching this object on.
    root.owner().setActive(false);
    RectTransform& body =
        shapedCard("Panel", root.owner(), Placement::at({0.5f, 0.5f}, {0.0f, -70.0f}, {1560.0f, 760.0f}),
                   Placement::at({0.5f, 0.5f}, {0.0f, -40.0f}, {1040.0f, 1120.0f}));
    ribbon(body.owner(), 1040.0f, "CAR PARK LEVELS", kBlue, "Car");
    // Filled in once the manager exists; the buttons reach it through this.
    auto& manager = root.owner().addComponent<game::LevelSelectionMenuManager>();
    // Made before the pages and arrows because each of their actions copies this reference.
    const engine::Ref<game::LevelSelectionMenuManager> screen(manager);
    outScreen = screen;

    RectTransform& pages = stretched("Pages", body.owner());
    pages.sizeDelta = {-240.0f, -330.0f};
    pages.anchoredPosition = {0.0f, 10.0f};
    const int perPage = MConstants::MaxLevelsInPage;
    // Steps from the first level of one page to the first of the next. If a page held 15 levels,
    // first would be 1, 16, 31 and the pages would be named Page1 to Page3. With no levels there
    // are no pages and both lists stay empty.
    for (int first = 1; first <= levelCount; first += perPage) {
        RectTransform& page =
            stretched("Page" + std::to_string(first / perPage + 1), pages.owner());
        grid(page, {124.0f, 124.0f}, {20.0f, 20.0f});
        // Stops at whichever comes first, the end of the page or the last level, so only the last
        // page can be short.
        for (int level = first; level < first + perPage && level <= levelCount; ++level) {
            // The list grows in level order and the page list below in page order, so a position
            // in either follows from the number: level 16 is at index 15. Keep the loops
            // ascending.
            manager.levelsList.emplace_back(&levelButton(page.owner(), level, menu, screen));
        }
        manager.levelsParent.emplace_back(page.owner());
    }
    // Makes a page arrow that calls the given method on the screen, if the screen still exists.
    // Both arrows go through here, so they differ only in sprite, edge, offset and direction.
    auto arrow = [&](const char* name, const char* sprite, vec2 anchor, float x,
                     void (game::LevelSelectionMenuManager::*op)()) -> SceneObject& {
        Button& b = roundButton(name, body.owner(), anchor, {x, 10.0f}, 104.0f, sprite,
                                menu.clicks, [screen, op] {
                                    if (screen) {
                                        ((*screen).*op)();
                                    }
                                });
        b.getComponent<Image>()->color = kBlue;
        // Shown by the screen once there are pages to turn.
        b.owner().setActive(false);
        return b.owner();
    };
    // The offsets mirror each other, 40 units in from the left edge and 40 in from the right,
    // hence the opposite signs.
    manager.Leftbutton = arrow("Left", "Back", {0.0f, 0.5f}, 40.0f,
                               &game::LevelSelectionMenuManager::leftArrow);
    manager.Rightbutton = arrow("Right", "Arrow", {1.0f, 0.5f}, -40.0f,
                                &game::LevelSelectionMenuManager::RightArrow);

    // Shuts only this layer, which uncovers the mode cards again. It holds a reference to the
    // object, so it does nothing if the layer is already destroyed.
    auto close = [r = engine::Ref<SceneObject>(root.owner())] {
        if (r) {
            r->setActive(false);
        }
    };
    Button& back = roundButton("Back", body.owner(), {0.0f, 1.0f}, {22.0f, -22.0f}, 96.0f, "Back",
                               menu.clicks, close);
    back.getComponent<Image>()->color = kSlate;
    textButton("Continue", body.owner(), {0.5f, 0.0f}, {0.0f, 50.0f}, {480.0f, 124.0f},
               {.color = kGreen, .iconSprite = "Play", .caption = "Continue", .hint = "Enter"},
               menu.clicks, [screen] {
                   // Goes to the screen's LoadLevel without naming a level, so what gets loaded
                   // depends on what the screen has selected.
                   if (screen) {
                       screen->LoadLevel();
                   }
               });
    return root.owner();
}

}  // namespace

ModePanelParts buildModePanel(SceneObject& canvas, const MenuContext& menu, int levelCount) {
    ModePanelParts parts;
    SceneObject& root =
        stretched("MODE_SELCT_MENU", canvas).owner();
    root.setActive(false);
    parts.root = &root;
    auto& modes = root.addComponent<game::ModeSelectionMenu>();
    const engine::Ref<game::ModeSelectionMenu> selection(modes);

    backButton(root, menu, menu.call(&MainMenuManager::handleBackMenu));
    // The title doubles as the hidden test switch: eleven taps unlock everything.
    Text& title = screenTitle(root, "CHOOSE A MODE", "Trophy");
    // screenTitle returns the text inside the band, so its parent is the band, the object with the
    // image. Putting the button there makes the whole band react.
    Button& secret = title.owner().parentObject()->addComponent<Button>();  // the title's band
    quiet(secret);
    menu.clicks.wire(secret, [selection] {
        if (selection) {
            // Every tap is passed on as it comes; nothing is counted in this handler.
            selection->OnTestBuildUnlockClick();
        }
    });

    RectTransform& cards = widget("Modes", root);
    responsive(cards, Placement::at({0.5f, 0.5f}, {0.0f, -86.0f}, {1860.0f, 640.0f}),
               Placement::at({0.5f, 0.5f}, {0.0f, -70.0f}, {1060.0f, 1300.0f}));
    grid(cards, kModeCell, {20.0f, 40.0f});

    engine::SceneManager& scenes = engine::SceneManager::instance();
    // The cards appear in this order, which is not the order of their ids. Reordering rows moves
    // cards only, whereas changing an id changes which mode is selected.
    const ModeCard kCards[] = {
        {2, "Car park", "Ten car parks to master, one bay at a time.", "Car", kBlue,
         MConstants::OffCityEnv},
        {1, "City", "Busy streets, tight spots and traffic all around.", "SteeringWheel", kGreen,
         MConstants::FreeModeEnv},
        {4, "Explore", "Pick a place, then park anywhere you like.", "Star", kPurple, ""},
        {3, "Hill climb", "Steep tracks and narrow ledges to the top.", "Trophy", kGold,
         MConstants::ClimbingModeEnv},
        {5, "Draw & drive", "Draw the road with a finger, then drive it.", "Pedal", kRed,
         MConstants::Env_3},
    };
    for (const ModeCard& mode : kCards) {
        RectTransform& card = widget("Mode" + std::to_string(mode.id), cards.owner());
        // Sized like the grid's cell, so the card's parts, which are placed from its edges, match
        // the space it gets.
        card.sizeDelta = kModeCell;
        RectTransform& rim = stretched("Rim", card.owner());
        rim.anchoredPosition = {0.0f, -10.0f};
        fill(rim, kPanelLine, "Panel", 0.7f).raycastTarget = false;
        fill(stretched("Face", card.owner()), kPanel, "Panel", 0.7f);
        RectTransform& header = widget("Header", card.owner());
        header.anchorMin = {0.0f, 1.0f};
        header.anchorMax = {1.0f, 1.0f};
        header.pivot = {0.5f, 1.0f};
        // The header is 330 - 24 = 306 units wide and starts 12 below the card's top, so it ends
        // at 12 + 210 = 222. The name starts at 236, below it, and the line at 304, just under the
        // name's 64 units.
        header.sizeDelta = {-24.0f, 210.0f};
        header.anchoredPosition = {0.0f, -12.0f};
        fill(header, mode.color, "Panel", 0.8f).raycastTarget = false;
        icon("Icon", header.owner(), mode.sprite, {0.5f, 0.5f}, {0.0f, 0.0f}, 150.0f);
        labelAt("Name", card.owner(), {0.5f, 1.0f}, {0.0f, -236.0f}, {300.0f, 64.0f}, mode.name,
                {.size = 48.0f, .color = kWhite, .bold = true});
        labelAt("Line", card.owner(), {0.5f, 1.0f}, {0.0f, -304.0f}, {290.0f, 84.0f}, mode.line,
                {.size = 30.0f, .color = kMuted});

        // An empty scene name counts as built, and the test for it comes first so that the scene
        // manager is not asked about an empty name. A named scene has to be known to it.
        const bool built = mode.scene.empty() || scenes.hasScene(mode.scene);
        if (!built) {
            veil("ComingSoon", card.owner(), "Coming soon");
            // A card whose scene is not there gets no play button at all. For the city this also
            // skips the lock at the end of the loop, so TrafficJamLock is then left unset.
            continue;
        }
        // The id is copied, so each button keeps its own mode after the loop has moved on.
        auto play = [selection, id = mode.id, m = menu.menu] {
            if (!selection) {
                return;
            }
            // The mode is selected first because ContinueAtSelectedLevel below goes by the
            // selected mode. For car park, hill climb and draw & drive this call is the whole
            // action.
            selection->SelectMode(id);
            if (id == 1 || id == 4) {
                // City and explore start at the mode's selected level, not the last one played;
                // the city goes through the garage, whose drive button starts it.
                selection->ContinueAtSelectedLevel();
                // Only the city goes on to the garage. Explore stops after its level is set, and a
                // missing menu manager skips the change of panel but keeps the selection.
                if (id == 1 && m) {
                    m->showMenu(MenuNames::VEHICLE_MENU);
                }
            }
        };
        const bool hasLevels = mode.id == 2;
        // Where there is a levels button, play moves up to make room: levels takes 26 to 110 units
        // from the bottom and play starts at 126. On the other cards play sits at 30.
        textButton("Play", card.owner(), {0.5f, 0.0f}, {0.0f, hasLevels ? 126.0f : 30.0f},
                   {280.0f, 92.0f},
                   {.color = kGreen, .iconSprite = "Play", .caption = "Play", .hint = "", .captionSize = 42.0f},
                   menu.clicks, play);
        if (hasLevels) {
            textButton("Levels", card.owner(), {0.5f, 0.0f}, {0.0f, 26.0f}, {280.0f, 84.0f},
                       {.color = kBlue, .iconSprite = "Star", .caption = "Levels", .hint = "",
                        .captionSize = 40.0f},
                       menu.clicks, [r = engine::Ref<SceneObject>(root)] {
                           if (r) {
                               // The level selection is built after this loop, so it can't be
                               // captured here and is looked up by name on each press. The name
                               // has to match the one given in buildLevelSelection, or the button
                               // does nothing.
                               if (engine::Transform* t = r->transform().find("LevelSelection")) {
                                   t->owner().setActive(true);
                               }
                           }
                       });
        }
        if (mode.id == 1) {
            // Added after the play button, so while the veil is on it covers the button and takes
            // its presses. The returned object goes to the mode selection, which can then switch
            // it.
            modes.TrafficJamLock = veil("TrafficJamLock", card.owner(), "Finish level 5 of Car park");
        }
    }
    // Built last, so that when opened it lies over the cards, the title and the back button. The
    // call also fills parts.levels with the screen's manager.
    parts.levelSelection = &buildLevelSelection(root, menu, levelCount, parts.levels);
    return parts;
}

// [SECTION] Environment selection

engine::Ref<game::EnviornmentSelectionMenu> buildEnvironmentPanel(SceneObject& canvas,
                                                                   const MenuContext& menu) {
    SceneObject& root =
        stretched("ENVIORNMENT_SELECTION", canvas).owner();
    root.setActive(false);
    // The component is given the menu while it is being added, and the panel has been shut just
    // before.
    auto& selection = root.addComponent<game::EnviornmentSelectionMenu>(
        [&](game::EnviornmentSelectionMenu& e) { e.menuManger = menu.menu; });
    const engine::Ref<game::EnviornmentSelectionMenu> environments(selection);
    backButton(root, menu, menu.call(&MainMenuManager::handleBackMenu));
    screenTitle(root, "CHOOSE A PLACE", "Star");

    RectTransform& cards = widget("Environments", root);
    // In a wide window the four cards stand in one row, 4 * 400 + 3 * 28 = 1684 of 1860 units. A
    // tall one has room for two across, as three would need 1256 of its 1060, and two rows take 2
    // * 560 + 40 = 1160 of 1240.
    responsive(cards, Placement::at({0.5f, 0.5f}, {0.0f, -86.0f}, {1860.0f, 620.0f}),
               Placement::at({0.5f, 0.5f}, {0.0f, -60.0f}, {1060.0f, 1240.0f}));
    constexpr vec2 kCell{400.0f, 560.0f};
    grid(cards, kCell, {28.0f, 40.0f});
    struct Place {
        const char* name;
        const char* line;
        const char* sprite;
        vec4 color;
    };
    // The position in this table is the environment id less one, so the rows must keep the order
    // that sceneForEnvironment uses. A fifth place also needs the loop's limit raised.
    const Place kPlaces[] = {
        {"Car park", "Open lots, cones and barriers.", "Car", kBlue},
        {"Hills", "Climbs, ramps and drops.", "Trophy", kGold},
        {"City", "Streets, junctions and traffic.", "SteeringWheel", kGreen},
        {"Holiday", "Sunny seaside parking.", "Star", kPurple},
    };
    engine::SceneManager& scenes = engine::SceneManager::instance();
    for (std::int32_t id = 1; id <= 4; ++id) {
        const Place& place = kPlaces[id - 1];
        RectTransform& card = widget("Env" + std::to_string(id), cards.owner());
        card.sizeDelta = kCell;
        RectTransform& rim = stretched("Rim", card.owner());
        rim.anchoredPosition = {0.0f, -10.0f};
        fill(rim, kPanelLine, "Panel", 0.7f).raycastTarget = false;
        // The face ignores presses here, unlike on the mode cards, because the card itself is the
        // button and has its own image to receive them.
        fill(stretched("Face", card.owner()), kPanel, "Panel", 0.7f).raycastTarget = false;
        RectTransform& header = widget("Header", card.owner());
        header.anchorMin = {0.0f, 1.0f};
        header.anchorMax = {1.0f, 1.0f};
        header.pivot = {0.5f, 1.0f};
        header.sizeDelta = {-24.0f, 250.0f};
        header.anchoredPosition = {0.0f, -12.0f};
        fill(header, place.color, "Panel", 0.8f).raycastTarget = false;
        icon("Icon", header.owner(), place.sprite, {0.5f, 0.5f}, {0.0f, 0.0f}, 170.0f);
        labelAt("Name", card.owner(), {0.5f, 1.0f}, {0.0f, -282.0f}, {370.0f, 64.0f}, place.name,
                {.size = 50.0f, .color = kWhite, .bold = true});
        labelAt("Line", card.owner(), {0.5f, 1.0f}, {0.0f, -350.0f}, {360.0f, 56.0f}, place.line,
                {.size = 30.0f, .color = kMuted});

        // An id without a scene and a scene the manager does not know end the same way: the card
        // is veiled and gets neither a button nor a lock controller. The empty optional is tested
        // first, before it is read.
        const std::optional<std::string> scene = MConstants::sceneForEnvironment(id);
        if (!scene || !scenes.hasScene(*scene)) {
            veil("ComingSoon", card.owner(), "Coming soon");
            continue;
        }
        // The whole card is the button; an open place invites, a locked one shows its price.
        card.owner().addComponent<Image>([](Image& i) { i.color = kClear; });
        menu.clicks.wire(card.owner().addComponent<Button>(), [environments, id] {
            if (environments) {
                // Called whether the place is open or locked, since the lock strip lets presses
                // through too. Telling the two apart is left to the selection.
                environments->SelectEnviornMent(id);
            }
        });
        RectTransform& go = placed("Drive", card.owner(), {0.5f, 0.0f}, {0.0f, 30.0f},
                                   {300.0f, 84.0f});
        fill(go, kGreen, "Panel", 0.8f).raycastTarget = false;
        icon("Icon", go.owner(), "Play", {0.0f, 0.5f}, {22.0f, 0.0f}, 44.0f);
        label("Text", go.owner(), "Drive", {.size = 40.0f, .color = kWhite, .bold = true});
        // The lock has the same anchor, offset and size as the drive strip and is made after it,
        // so it covers the strip when shown and uncovers it when hidden. The drive strip itself
        // never needs switching.
        RectTransform& lock = placed("Lock", card.owner(), {0.5f, 0.0f}, {0.0f, 30.0f},
                                     {300.0f, 84.0f});
        fill(lock, kSlate, "Panel", 0.8f).raycastTarget = false;
        icon("Icon", lock.owner(), "Lock", {0.0f, 0.5f}, {20.0f, 0.0f}, 48.0f, kWhite);
        icon("Coin", lock.owner(), "Coin", {0.0f, 0.5f}, {84.0f, 0.0f}, 44.0f, kGold);
        RectTransform& price = stretched("Price", lock.owner());
        // The price is 300 - 150 = 150 units wide and moved 60 to the right, so it runs from 135
        // to 285 and clears the coin, which ends at 84 + 44 = 128.
        price.sizeDelta = {-150.0f, 0.0f};
        price.anchoredPosition = {60.0f, 0.0f};
        Text& priceText = write(price, "0", {.size = 42.0f, .color = kGold, .bold = true});
        card.owner().addComponent<game::EnvironmentLockController>(
            [&](game::EnvironmentLockController& c) {
                // The controller gets the same id as the press handler, so the price shown and the
                // place selected belong together. The "0" above is only a starting text.
                c.EnvironmentId = id;
                c.lockOverLay = lock.owner();
                c.priceText = priceText;
            });
    }
    return environments;
}

// [SECTION] Garage

namespace {

struct RatingRow {
    std::vector<engine::Ref<Image>> bars;  ///< now, then after one more upgrade
};

// One rating: its name and a bar, with the rating after one more upgrade drawn lighter behind.
RatingRow ratingRow(SceneObject& stats, const char* name, const char* caption, float y,
                    vec4 color) {
    RectTransform& row = widget(name, stats);
    row.anchorMin = {0.0f, 1.0f};
    row.anchorMax = {1.0f, 1.0f};
    row.pivot = {0.5f, 1.0f};
    // The row hangs from the panel's top at y and is 48 units narrower than it. The callers step y
    // by 72, which leaves 8 units between rows 64 high; the last row, at -294, ends at 358 of the
    // panel's 380.
    row.sizeDelta = {-48.0f, 64.0f};
    row.anchoredPosition = {0.0f, y};
    RectTransform& what = placed("Caption", row.owner(), {0.0f, 0.5f}, {0.0f, 0.0f}, {210.0f, 56.0f});
    write(what, caption,
          {.size = 34.0f, .color = kMuted, .bold = true, .horizontal = engine::HorizontalAlign::LEFT});
    RectTransform& track = widget("Track", row.owner());
    track.anchorMin = {0.0f, 0.5f};
    track.anchorMax = {1.0f, 0.5f};
    // The track is 220 units shorter than its row and moved right by half of that, so it begins
    // 220 from the left, past the 210-unit caption, and ends at the row's right edge.
    track.sizeDelta = {-220.0f, 30.0f};
    track.anchoredPosition = {110.0f, 0.0f};
    fill(track, vec4(1.0f, 1.0f, 1.0f, 0.10f), "Bar", 1.0f).raycastTarget = false;
    auto bar = [&](const char* barName, vec4 barColor) -> Image& {
        Image& image = fill(stretched(barName, track.owner()), barColor, "Bar", 1.0f);
        // Both bars span the whole track and are cut by their fill amount, so equal amounts end at
        // the same point and the two can be compared.
        image.type = Image::Type::FILLED;
        image.fillMethod = Image::FillMethod::HORIZONTAL;
        image.raycastTarget = false;
        return image;
    };
    // Made first, so the other bar is drawn over it. Only the part reaching beyond the present
    // rating stays visible, in the same colour at 0.38 alpha, and that part is the gain.
    Image& next = bar("Next", vec4(color.r, color.g, color.b, 0.38f));
    Image& now = bar("Now", color);
    return {{now, next}};
}

// A wide button with a word over a price.
Button& priceButton(const std::string& name, SceneObject& parent, vec4 color, const char* word,
                    const char* currency, const MenuContext& menu, std::function<void()> action,
                    Text** outPrice) {
    // The button's image is on the widget itself and the word, icon and price are its children.
    // outPrice must not be null: it is written on each call, and the caller reads the price label
    // from it.
    RectTransform& rt = widget(name, parent);
    fill(rt, color, "Panel", 0.8f);
    Button& button = rt.owner().addComponent<Button>();
    labelAt("Word", rt.owner(), {0.5f, 1.0f}, {0.0f, -10.0f}, {360.0f, 50.0f}, word,
            {.size = 36.0f, .color = vec4(1.0f, 1.0f, 1.0f, 0.86f), .bold = true});
    icon("Icon", rt.owner(), currency, {0.5f, 0.0f}, {-110.0f, 44.0f}, 52.0f);  // on colour
    *outPrice = &labelAt("Price", rt.owner(), {0.5f, 0.0f}, {30.0f, 16.0f}, {230.0f, 64.0f}, "0",
                         {.size = 50.0f, .color = kWhite, .bold = true, .shadow = true});
    menu.clicks.wire(button, std::move(action));
    return button;
}

}  // namespace

GaragePanelParts buildGaragePanel(SceneObject& canvas, const MenuContext& menu,
                                  const ShowroomParts& showroom,
                                  std::vector<std::string> vehicleNames) {
    GaragePanelParts parts;
    SceneObject& root =
        stretched("VEHICLE_MENU", canvas).owner();
    root.setActive(false);
    parts.root = &root;

    // Behind everything else: dragging anywhere on the free space turns the camera round the car.
    RectTransform& drag = stretched("DragArea", root);
    // Clear and without a sprite, but still there to receive drags. As the panel's first child it
    // lies under the rest, so buttons placed over it get their presses first.
    fill(drag, kClear, nullptr);
    drag.owner().addComponent<engine::DragArea>().onDrag.add(
        [orbit = showroom.orbit](const engine::PointerEvent& event) {
            // The showroom's orbit is held as a reference, and a drag does nothing if there is
            // none.
            if (orbit) {
                orbit->OnDrag(event);
            }
        });

    // Added early because the arrows, the labels and the video button below need a reference to
    // it. Its own fields are filled in at the end, once the objects they point to exist.
    auto& manager = root.addComponent<game::VehicleMenuManager>();
    const engine::Ref<game::VehicleMenuManager> garage(manager);
    parts.garage = garage;
    // The garage's counterpart of MenuContext::call: wraps one of its methods as an action that
    // does nothing once the garage is gone.
    auto call = [garage](void (game::VehicleMenuManager::*op)()) {
        return [garage, op] {
            if (garage) {
                ((*garage).*op)();
            }
        };
    };
    backButton(root, menu, menu.call(&MainMenuManager::handleBackMenu));

    // The car on show: its name and number, the lock over it while it is not bought.
    Text& name = labelAt("Name", root, {0.5f, 1.0f}, {0.0f, kUnderBar}, {900.0f, 96.0f}, "",
                         {.size = 72.0f, .color = kWhite, .bold = true, .shadow = true});
    Text& count = labelAt("Count", root, {0.5f, 1.0f}, {0.0f, kUnderBar - 92.0f},
                          {600.0f, 50.0f}, "", {.size = 34.0f, .color = kMuted, .shadow = true});
    // The number of cars is copied into the label's binding below, so it stays as it was when the
    // panel was built.
    const auto cars = static_cast<std::int32_t>(showroom.garageCars.size());
    bind(name, [garage, names = std::move(vehicleNames)] {
        // currentCar counts from 1, so car 3 reads names[2]. A number below 1 or beyond the list
        // falls back to "Car n" instead of reading outside it, which also covers a list shorter
        // than the garage. Without a garage, car 1 is assumed.
        const std::int32_t n = garage ? garage->currentCar : 1;
        return n >= 1 && static_cast<std::size_t>(n) <= names.size()
                   ? names[static_cast<std::size_t>(n) - 1]
                   : "Car " + std::to_string(n);
    });
    bind(count, [garage, cars] {
        return "Car " + std::to_string(garage ? garage->currentCar : 1) + " of " +
               std::to_string(cars);
    });
    RectTransform& lock = placed("CarLock", root, {0.5f, 0.5f}, {0.0f, 60.0f}, {240.0f, 240.0f});
    fill(lock, kInk, "Circle").raycastTarget = false;
    icon("Icon", lock.owner(), "Lock", {0.5f, 0.5f}, {0.0f, 14.0f}, 130.0f, kGold);
    labelAt("Text", lock.owner(), {0.5f, 0.0f}, {0.0f, 26.0f}, {200.0f, 44.0f}, "LOCKED",
            {.size = 32.0f, .color = kWhite, .bold = true});
    // Shut at first; the object is handed to the manager as carLock at the end.
    lock.owner().setActive(false);

    // Browsing: arrows either side of the car.
    Button& previous = roundButton("Previous", root, {0.5f, 0.5f}, {0.0f, 0.0f}, 132.0f, "Back",
                                   menu.clicks, call(&game::VehicleMenuManager::loadPreviousCar));
    Button& next = roundButton("Next", root, {0.5f, 0.5f}, {0.0f, 0.0f}, 132.0f, "Arrow",
                               menu.clicks, call(&game::VehicleMenuManager::loadNextCar));
    for (Button* b : {&previous, &next}) {
        b->getComponent<Image>()->color = kBlue;
    }
    // Replaces the zero position given at creation. In a wide window the arrows stand 520 units
    // either side of the centre, level with the lock; in a tall one they are tied to the window's
    // edges, 28 units in and 100 higher, so they stay on screen whatever the width.
    responsive(*previous.getComponent<RectTransform>(),
               Placement::at({0.5f, 0.5f}, {-520.0f, 60.0f}, {132.0f, 132.0f}),
               Placement::at({0.0f, 0.5f}, {28.0f, 160.0f}, {132.0f, 132.0f}));
    responsive(*next.getComponent<RectTransform>(),
               Placement::at({0.5f, 0.5f}, {520.0f, 60.0f}, {132.0f, 132.0f}),
               Placement::at({1.0f, 0.5f}, {-28.0f, 160.0f}, {132.0f, 132.0f}));

    // The ratings: a panel at the left of a wide window, under the car in a tall one.
    RectTransform& stats = shapedCard(
        "Stats", root, Placement::at({0.0f, 0.0f}, {40.0f, 60.0f}, {620.0f, 380.0f}),
        Placement::at({0.5f, 0.0f}, {0.0f, 250.0f}, {1020.0f, 380.0f}), kInk);
    labelAt("Caption", stats.owner(), {0.5f, 1.0f}, {0.0f, -18.0f}, {560.0f, 44.0f},
            "RATINGS   (lighter: after one more upgrade)", {.size = 26.0f, .color = kMuted});
    const RatingRow speed = ratingRow(stats.owner(), "Speed", "Speed", -78.0f, kGold);
    const RatingRow acc = ratingRow(stats.owner(), "Acceleration", "Acceleration", -150.0f, kGreen);
    const RatingRow control = ratingRow(stats.owner(), "Control", "Control", -222.0f, kBlue);
    const RatingRow n2o = ratingRow(stats.owner(), "N2O", "N2O", -294.0f, kPurple);

    // Buying and upgrading share a place; the badge takes it once nothing is left to upgrade.
    Text* buyPrice = nullptr;
    Text* upgradePrice = nullptr;
    // Both price buttons only open a popup of the main menu; nothing is bought or upgraded from
    // here directly.
    Button& buy = priceButton("Buy", root, kGold * vec4(0.86f, 0.86f, 0.86f, 1.0f), "BUY", "Coin",
                              menu, menu.call(&MainMenuManager::openCarUnlockPopup), &buyPrice);
    Button& up = priceButton("Upgrade", root, kBlue, "UPGRADE", "Cash", menu,
                             menu.call(&MainMenuManager::openCarUpGradePopup), &upgradePrice);
    RectTransform& badge = widget("FullyUpgraded", root);
    fill(badge, kInk, "Panel", 0.8f).raycastTarget = false;
    icon("Icon", badge.owner(), "Trophy", {0.0f, 0.5f}, {22.0f, 0.0f}, 84.0f, kGold);
    RectTransform& badgeText = stretched("Text", badge.owner());
    badgeText.sizeDelta = {-130.0f, 0.0f};
    badgeText.anchoredPosition = {50.0f, 0.0f};
    write(badgeText, "Fully upgraded", {.size = 40.0f, .color = kGold, .bold = true});
    // All three get the same place and start shut, so only one of them should be switched on at a
    // time. In a wide window they end 500 units from the right edge, 40 short of the drive button,
    // which reaches to 460. In a tall one they span -480 to -20 and drive 20 to 480, again 40
    // apart.
    for (SceneObject* o : {&buy.owner(), &up.owner(), &badge.owner()}) {
        responsive(*o->getComponent<RectTransform>(),
                   Placement::at({1.0f, 0.0f}, {-500.0f, 60.0f}, {420.0f, 150.0f}),
                   Placement::at({0.5f, 0.0f}, {-250.0f, 60.0f}, {460.0f, 150.0f}));
        o->setActive(false);
    }

    Button& drive = textButton("Drive", root, {1.0f, 0.0f}, {-40.0f, 60.0f}, {420.0f, 150.0f},
                               {.color = kGreen, .iconSprite = "Play", .caption = "DRIVE",
                                .hint = "", .captionSize = 56.0f},
                               menu.clicks, menu.call(&MainMenuManager::openGameModesMenu));
    responsive(*drive.getComponent<RectTransform>(),
               Placement::at({1.0f, 0.0f}, {-40.0f, 60.0f}, {420.0f, 150.0f}),
               Placement::at({0.5f, 0.0f}, {250.0f, 60.0f}, {460.0f, 150.0f}));
    Button& video = textButton("FreeGold", root, {1.0f, 0.0f}, {-40.0f, 236.0f}, {420.0f, 96.0f},
                               {.color = kPurple, .iconSprite = "Video", .caption = "Free gold", .hint = "",
                                .captionSize = 40.0f},
                               menu.clicks, call(&game::VehicleMenuManager::ShowRewardedAdd));
    // In a wide window the button sits above drive, which ends at 60 + 150 = 210, with 26 units
    // between them. In a tall one it has to clear the ratings, which end at 250 + 380 = 630, so it
    // starts at 660.
    responsive(*video.getComponent<RectTransform>(),
               Placement::at({1.0f, 0.0f}, {-40.0f, 236.0f}, {420.0f, 96.0f}),
               Placement::at({0.5f, 0.0f}, {0.0f, 660.0f}, {420.0f, 96.0f}));

    manager.GarageCars = showroom.garageCars;
    manager.menuManger = menu.menu;
    manager.carLock = lock.owner();
    manager.target = showroom.target;
    // This is the showroom's speed. The local named speed is the row of the Speed rating, and its
    // bars go to SpeedBars below.
    manager.speed = showroom.speed;
    manager.parkingPoint = showroom.parkingPoint;
    manager.BuyButton = buy.owner();
    manager.UpgradeButton = up.owner();
    manager.FullyUpgradedButton = badge.owner();
    // Both pointers were set by the priceButton calls above, so these lines have to stay after
    // them.
    manager.BuyPrice = *buyPrice;
    manager.UpgradePrice = *upgradePrice;
    manager.SpeedBars = speed.bars;
    manager.AccBars = acc.bars;
    manager.CtrlBars = control.bars;
    manager.N2oBars = n2o.bars;
    return parts;
}

}  // namespace scenes::menu
