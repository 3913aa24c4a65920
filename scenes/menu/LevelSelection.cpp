// scenes/menu/LevelSelection.cpp
// Builds the mode panel's level selection, "MODE_SELCT_MENU/LevelSelection": pages of level
// buttons, each in its four looks (unlocked, current, free by video, locked), the arrows that
// turn the pages, back and continue.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/core/MConstants.h"
#include "game/ui/LevelSelectionMenuManager.h"
#include "game/ui/LevelUIController.h"
#include "scenes/menu/MenuParts.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::LevelSelectionMenuManager;

namespace {

// One look of a level button, over its face and shut until the button's controller shows it.
SceneObject& look(SceneObject& button, const char* name, vec4 color) {
    // The face is stretched over the whole button, so the four looks lie on one another and only
    // the one switched on should show.
    RectTransform& face = stretched(name, button);
    // With raycastTarget off, a press passes through the face to the button's own image
    // underneath.
    fill(face, color, "Panel", 1.0f).raycastTarget = false;
    face.owner().setActive(false);
    return face.owner();
}

// One level button of the level selection, in each of its four looks.
game::LevelUIController& levelButton(SceneObject& page, int level, const MenuContext& menu,
                                     const engine::Ref<LevelSelectionMenuManager>& screen) {
    RectTransform& rt = widget("Level" + std::to_string(level), page);
    // This dim backing is the part of the button that takes presses, since all four looks let them
    // through. Keep it even if it can't be seen behind a look.
    fill(rt, vec4(0.0f, 0.0f, 0.0f, 0.25f), "Panel", 1.0f);
    Button& button = rt.owner().addComponent<Button>();
    SceneObject& unlocked = look(rt.owner(), "Unlocked", kBlue);
    SceneObject& current = look(rt.owner(), "Current", kGold);
    // A ring round the number, stretched to its square like a panel, not an icon beside it.
    icon("Ring", current, "Ring", {0.5f, 0.5f}, {0.0f, 0.0f}, 112.0f, kWhite).preserveAspect =
        false;
    SceneObject& free = look(rt.owner(), "Free", kPurple);
    icon("Icon", free, "Video", {0.5f, 0.5f}, {0.0f, 6.0f}, 64.0f);
    labelAt("Number", free, {0.5f, 0.0f}, {0.0f, 6.0f}, {110.0f, 34.0f}, std::to_string(level),
            {.size = 26.0f, .color = kWhite, .bold = true});
    SceneObject& locked = look(rt.owner(), "Lock", kSlate);
    icon("Icon", locked, "Lock", {0.5f, 0.5f}, {0.0f, 0.0f}, 60.0f, kMuted);
    // Made after the looks, as a later sibling, so the number is drawn over whichever of them is
    // on.
    Text& number = label("Number", rt.owner(), std::to_string(level),
                         {.size = 54.0f, .color = kWhite, .bold = true, .shadow = true});
    auto& controller =
        rt.owner().addComponent<game::LevelUIController>([&](game::LevelUIController& c) {
            c.levelID = level;
            c.levelNoText = number;
            c.currentImage = current;
            // levelButton receives the unlocked face, not the Button component made above.
            c.levelButton = unlocked;
            c.freeLockedImage = free;
            c.lockImage = locked;
        });
    // The handler keeps references instead of addresses and tests both, so a press after the
    // screen or the controller has gone does nothing.
    menu.clicks.wire(button, [screen, c = engine::Ref<game::LevelUIController>(controller)] {
        if (screen && c) {
            screen->onLevelClick(*c);
        }
    });
    return controller;
}

// The pages, MaxLevelsInPage buttons each.
void pages(SceneObject& body, int levelCount, const MenuContext& menu,
           LevelSelectionMenuManager& manager) {
    RectTransform& pages = stretched("Pages", body);
    // The inset leaves 1320 by 430 units of the wide panel and 800 by 790 of the tall one. With
    // 124-unit cells and 20-unit gaps, 9 by 3 buttons fit in the first (1276 by 412) and 5 by 5 in
    // the second (700 by 700), so a page of more than 25 levels would spill over in a tall window.
    pages.sizeDelta = {-240.0f, -330.0f};
    pages.anchoredPosition = {0.0f, 10.0f};
    const int perPage = game::MConstants::MaxLevelsInPage;
    // first is the 1-based number of the page's first level. With 20 to a page it runs 1, 21, 41,
    // and first / perPage + 1 names them Page1, Page2, Page3. A count of zero builds no page, and
    // perPage must be positive or the loop would not end.
    for (int first = 1; first <= levelCount; first += perPage) {
        RectTransform& page =
            stretched("Page" + std::to_string(first / perPage + 1), pages.owner());
        grid(page, {124.0f, 124.0f}, {20.0f, 20.0f});
        // The second test cuts the last page short: with 45 levels and 20 to a page, the third
        // holds 41 to 45.
        for (int level = first; level < first + perPage && level <= levelCount; ++level) {
            // Levels are added in ascending order across the pages, so level n sits at index n - 1
            // of levelsList.
            manager.levelsList.emplace_back(&levelButton(page.owner(), level, menu, manager));
        }
        // Added once per page, so page p is at index p - 1 of levelsParent.
        manager.levelsParent.emplace_back(page.owner());
    }
}

// An arrow turning the pages; shown by the screen once there are pages to turn.
SceneObject& arrow(SceneObject& body, const MenuContext& menu, const char* name, const char* sprite,
                   const char* tip, vec2 anchor, float x,
                   const engine::Ref<LevelSelectionMenuManager>& screen,
                   void (LevelSelectionMenuManager::*op)()) {
    Button& b = roundButton(name, body, anchor, {x, 10.0f}, 104.0f, sprite, tip, menu.clicks,
                            callOn(screen, op));
    b.getComponent<Image>()->color = kBlue;
    b.owner().setActive(false);
    return b.owner();
}

}  // namespace

LevelSelectionParts buildLevelSelection(SceneObject& modePanel, const MenuContext& menu,
                                        int levelCount) {
    RectTransform& root = screenLayer("LevelSelection", modePanel);
    // The layer is shut before the manager is added and its lists and arrows are filled in below.
    root.owner().setActive(false);
    RectTransform& body = shapedCard(
        "Panel", root.owner(), Placement::at({0.5f, 0.5f}, {0.0f, -70.0f}, {1560.0f, 760.0f}),
        Placement::at({0.5f, 0.5f}, {0.0f, -40.0f}, {1040.0f, 1120.0f}));
    ribbon(body.owner(), 1040.0f, "CAR PARK LEVELS", kBlue, "Car");
    auto& manager = root.owner().addComponent<LevelSelectionMenuManager>();
    const engine::Ref<LevelSelectionMenuManager> screen(manager);

    pages(body.owner(), levelCount, menu, manager);
    manager.Leftbutton = arrow(body.owner(), menu, "Left", "Back", "Previous page", {0.0f, 0.5f},
                               40.0f, screen, &LevelSelectionMenuManager::leftArrow);
    manager.Rightbutton = arrow(body.owner(), menu, "Right", "Arrow", "Next page", {1.0f, 0.5f},
                                -40.0f, screen, &LevelSelectionMenuManager::RightArrow);
    // Back only hides this layer; the mode panel it was built on is left as it is.
    Button& back = roundButton("Back", body.owner(), {0.0f, 1.0f}, {22.0f, -22.0f}, 96.0f, "Back",
                               "Back", menu.clicks, hideAction(root.owner()));
    back.getComponent<Image>()->color = kSlate;
    textButton("Continue", body.owner(), {0.5f, 0.0f}, {0.0f, 50.0f}, {480.0f, 124.0f},
               {.color = kGreen, .iconSprite = "Play", .caption = "Continue", .hint = "Enter"},
               menu.clicks, callOn(screen, &LevelSelectionMenuManager::LoadLevel));
    return {&root.owner(), screen};
}

}  // namespace scenes::menu
