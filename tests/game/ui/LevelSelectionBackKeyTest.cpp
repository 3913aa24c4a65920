// tests/game/ui/LevelSelectionBackKeyTest.cpp
// The back key over the level selection: one press, one step back, and the menu's own back key
// everywhere else.
#include "game/ui/LevelSelectionBackKey.h"

#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/ui/MenuBackKey.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

using game::MenuNames;
using game::SubMenuNames;

struct BackCase {
    const char* why;
    bool levelSelectionOpen;  ///< opened over the mode panel before the presses
    bool popupOver;           ///< the settings popup open over everything
    int presses;              ///< of Escape, a frame apart
    bool levelSelectionAfter;
    MenuNames panelAfter;
    bool popupAfter;
};

void PrintTo(const BackCase& c, std::ostream* out) {
    *out << c.why;
}

const BackCase kCases[] = {
    {"open alone: back closes it, the mode panel stays", true, false, 1, false,
     MenuNames::MODE_SELCT_MENU, false},
    {"closed by the first press, the second steps the menu back", true, false, 2, false,
     MenuNames::MAIN_MENU, false},
    {"a popup over it: the menu's key closes the popup first", true, true, 1, true,
     MenuNames::MODE_SELCT_MENU, false},
    {"shut: the menu's key steps back", false, false, 1, false, MenuNames::MAIN_MENU, false},
    {"no press: everything stays", true, false, 0, true, MenuNames::MODE_SELCT_MENU, false},
};

class LevelSelectionBackKeyTest : public test::MenuScreenFixture {
protected:
    LevelSelectionBackKeyTest() { scene.world().addSystem(input); }
    ~LevelSelectionBackKeyTest() override {
        scene.world().removeSystem(input);
        engine::Input::reset();
    }

    /// The main menu on its mode panel, a level selection inside that panel, and the two back
    /// keys on one object, the level selection's first.
    game::MainMenuManager& build(bool levelSelectionOpen) {
        addProfile();
        game::MainMenuManager& menu = addMainMenu();
        levelSelection = &scene.addObject("LevelSelection", panels[modePanel]);
        levelSelection->setActive(levelSelectionOpen);
        auto& levelBack = scene.add<game::LevelSelectionBackKey>("Keys");
        levelBack.levelSelection = *levelSelection;
        levelBack.menuBackKey = levelBack.owner().addComponent<game::MenuBackKey>();
        menu.StartMenuDrive();
        return menu;
    }

    void pressBack() {
        engine::Input::pressKey(engine::Key::ESCAPE);
        scene.runFrames(1);
        engine::Input::releaseKey(engine::Key::ESCAPE);
        scene.runFrames(1);
    }

    static constexpr auto modePanel = static_cast<std::size_t>(MenuNames::MODE_SELCT_MENU);
    engine::InputSystem input;  // rolls the input frame, so presses reach the components
    engine::SceneObject* levelSelection = nullptr;
};

class LevelSelectionBack : public LevelSelectionBackKeyTest,
                           public ::testing::WithParamInterface<BackCase> {};

TEST_P(LevelSelectionBack, ClosesTheLevelSelectionBeforeTheMenuStepsBack) {
    const BackCase& c = GetParam();
    SCOPED_TRACE(c.why);
    game::MainMenuManager& menu = build(c.levelSelectionOpen);
    if (c.popupOver) {
        menu.showSubMenu(SubMenuNames::SETTING_MENU);
    }
    scene.runFrames(1);
    for (int i = 0; i < c.presses; ++i) {
        pressBack();
    }
    EXPECT_EQ(levelSelection->activeSelf(), c.levelSelectionAfter);
    EXPECT_EQ(menu.currentMenuName, c.panelAfter);
    EXPECT_EQ(menu.isSubMenuVisible, c.popupAfter);
}

INSTANTIATE_TEST_SUITE_P(Presses, LevelSelectionBack, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::to_string(param.index); });

TEST_F(LevelSelectionBackKeyTest, LeftOpenUnderAShutModePanelItLeavesTheKeyToTheMenu) {
    game::MainMenuManager& menu = build(true);
    menu.showMenu(MenuNames::VEHICLE_MENU);  // the mode panel shuts, its level selection still on
    scene.runFrames(1);
    pressBack();
    EXPECT_EQ(menu.currentMenuName, MenuNames::MODE_SELCT_MENU);
    EXPECT_TRUE(levelSelection->activeSelf());
}

}  // namespace
