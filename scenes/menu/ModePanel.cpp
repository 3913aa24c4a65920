// scenes/menu/ModePanel.cpp
// Builds the menu's mode panel, "MODE_SELCT_MENU": a card for each of the five modes (play, the
// car park's levels, "Coming soon" when its scene is not built, the city's lock), the title
// that doubles as the hidden test switch, and the level selection over the cards.
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "game/core/MConstants.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/ModeSelectionMenu.h"
#include "scenes/menu/MenuParts.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;
using game::MConstants;
using game::MenuNames;

namespace {

struct ModeCard {
    std::int32_t id;
    const char* name;
    const char* line;
    const char* sprite;
    vec4 color;
    std::string scene;  ///< the scene the mode needs; empty: the mode picks one later
};

constexpr vec2 kModeCell{330.0f, 600.0f};

// The title doubles as the hidden test switch: eleven taps unlock everything. The switch keeps
// the title's look: no glow under the mouse, no flash when pressed.
void titleWithTestSwitch(SceneObject& root, const MenuContext& menu,
                         const engine::Ref<game::ModeSelectionMenu>& selection) {
    Text& title = screenTitle(root, "CHOOSE A MODE", "Trophy");
    Button& secret = title.owner().parentObject()->addComponent<Button>();  // the title's band
    secret.colors.highlighted = kWhite;
    secret.colors.pressed = kWhite;
    menu.clicks.wire(secret, callOn(selection, &game::ModeSelectionMenu::OnTestBuildUnlockClick));
}

// What a mode card's play does: select the mode; the city and explore start at the mode's
// selected level, not the last one played, and the city goes through the garage, whose drive
// button starts it.
std::function<void()> playMode(const MenuContext& menu,
                               const engine::Ref<game::ModeSelectionMenu>& selection,
                               std::int32_t id) {
    return [selection, id, m = menu.menu] {
        if (!selection) {
            return;
        }
        selection->SelectMode(id);
        if (id == 1 || id == 4) {
            selection->ContinueAtSelectedLevel();
            if (id == 1 && m) {
                m->showMenu(MenuNames::VEHICLE_MENU);
            }
        }
    };
}

// The car park's card opens the level selection below its play button.
void levelsButton(SceneObject& cardObject, SceneObject& root, const MenuContext& menu) {
    textButton("Levels", cardObject, {0.5f, 0.0f}, {0.0f, 26.0f}, {280.0f, 84.0f},
               {.color = kBlue,
                .iconSprite = "Star",
                .caption = "Levels",
                .hint = "",
                .captionSize = 40.0f},
               menu.clicks, [r = engine::Ref<SceneObject>(root)] {
                   if (r) {
                       if (engine::Transform* t = r->transform().find("LevelSelection")) {
                           t->owner().setActive(true);
                       }
                   }
               });
}

void modeCard(const ModeCard& mode, SceneObject& cards, SceneObject& root, const MenuContext& menu,
              game::ModeSelectionMenu& selection) {
    const TileParts tile = headedTile("Mode" + std::to_string(mode.id), cards, kModeCell, 210.0f,
                                      mode.color, mode.sprite, 150.0f);
    SceneObject& card = tile.tile->owner();
    labelAt("Name", card, {0.5f, 1.0f}, {0.0f, -236.0f}, {300.0f, 64.0f}, mode.name,
            {.size = 48.0f, .color = kWhite, .bold = true});
    labelAt("Line", card, {0.5f, 1.0f}, {0.0f, -304.0f}, {290.0f, 84.0f}, mode.line,
            {.size = 30.0f, .color = kMuted});

    if (!mode.scene.empty() && !engine::SceneManager::instance().hasScene(mode.scene)) {
        veil("ComingSoon", card, "Coming soon");
        return;
    }
    const bool hasLevels = mode.id == 2;
    textButton("Play", card, {0.5f, 0.0f}, {0.0f, hasLevels ? 118.0f : 30.0f}, {280.0f, 92.0f},
               {.color = kGreen,
                .iconSprite = "Play",
                .caption = "Play",
                .hint = "",
                .captionSize = 42.0f},
               menu.clicks, playMode(menu, selection, mode.id));
    if (hasLevels) {
        levelsButton(card, root, menu);
    }
    if (mode.id == 1) {
        selection.TrafficJamLock = veil("TrafficJamLock", card, "Finish level 5 of Car park");
    }
}

}  // namespace

ModePanelParts buildModePanel(SceneObject& canvas, const MenuContext& menu, int levelCount) {
    ModePanelParts parts;
    SceneObject& root = stretched("MODE_SELCT_MENU", canvas).owner();
    root.setActive(false);
    parts.root = &root;
    auto& selection = root.addComponent<game::ModeSelectionMenu>();

    backButton(root, menu, menu.call(&MainMenuManager::handleBackMenu));
    titleWithTestSwitch(root, menu, selection);

    RectTransform& cards = widget("Modes", root);
    responsive(cards, Placement::at({0.5f, 0.5f}, {0.0f, -86.0f}, {1860.0f, 640.0f}),
               Placement::at({0.5f, 0.5f}, {0.0f, -70.0f}, {1060.0f, 1300.0f}));
    grid(cards, kModeCell, {20.0f, 40.0f});
    const ModeCard kCards[] = {
        {2, "Car park", "Ten car parks to master, then races and chases.", "Car", kBlue,
         MConstants::OffCityEnv},
        {1, "City", "Busy streets, tight spots and traffic all around.", "SteeringWheel", kGreen,
         MConstants::FreeModeEnv},
        {4, "Explore", "Pick a place, then park anywhere you like.", "Star", kPurple, ""},
        {3, "Hill climb", "Steep tracks and narrow ledges to the top.", "Trophy", kGold,
         MConstants::ClimbingModeEnv},
        {5, "Draw & drive", "Lay your own road piece by piece, then drive it.", "Pedal", kRed,
         MConstants::Env_3},
    };
    for (const ModeCard& mode : kCards) {
        modeCard(mode, cards.owner(), root, menu, selection);
    }

    const LevelSelectionParts levels = buildLevelSelection(root, menu, levelCount);
    parts.levelSelection = levels.root;
    parts.levels = levels.screen;
    return parts;
}

}  // namespace scenes::menu
