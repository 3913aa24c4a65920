// tests/scenes/menu/MenuLayoutTest.cpp
// Every panel and popup of the menu, in every window size the game supports, laid out without
// two texts, buttons or pictures on top of each other, a cut text or a widget past the window:
// each popup the main menu lists (whatever it holds), the rating prompt, the level selection,
// the garage with a car bought, one still locked and one fully upgraded, and the cockpit
// customization over it.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/ui/MenuNames.h"
#include "scenes/menu/MenuScene.h"
#include "tests/scenes/menu/MenuSceneFixture.h"
#include "tests/support/WindowSizes.h"

namespace {

using engine::SceneObject;
using game::MainMenuManager;
using game::MenuNames;
using game::SubMenuNames;

class MenuLayout : public test::MenuSceneFixture {
protected:
    void checkPanel(MenuNames panel, const std::string& name) {
        MainMenuManager& menu = *MainMenuManager::Instance;
        menu.showMenu(panel);
        scene.runFrames(2);  // placed for the window's shape
        test::checkScreen(ui, name, faults);
    }
    void checkShown(SceneObject& popup, const std::string& name) {
        popup.setActive(true);
        scene.runFrames(2);
        test::checkScreen(ui, name, faults);
        popup.setActive(false);
        scene.runFrames(1);
    }
    void checkEveryScreen() {
        MainMenuManager& menu = open();
        checkPanel(MenuNames::MAIN_MENU, "the start panel");
        for (std::size_t i = 0; i < menu.subMenusList.size(); ++i) {
            if (SceneObject* popup = menu.subMenusList[i].get()) {
                checkShown(*popup, popup->name());
            }
        }
        checkShown(*find("Popups/RateUs"), "the rating prompt");
        checkPanel(MenuNames::MODE_SELCT_MENU, "the modes");
        checkShown(*find("MODE_SELCT_MENU/LevelSelection"), "the level selection");
        checkPanel(MenuNames::ENVIORNMENT_SELECTION, "the places");
        struct Shown {
            std::int32_t car;
            bool fullyUpgraded;
            const char* what;
        };
        for (const Shown& shown : {Shown{1, false, "a bought car"}, Shown{2, false, "a locked car"},
                                   Shown{1, true, "a fully upgraded car"}}) {
            profile().CurrentSelectedVehicle = shown.car;
            profile().CarsList[static_cast<std::size_t>(shown.car) - 1].isFullyUpgraded =
                shown.fullyUpgraded;
            checkPanel(MenuNames::MAIN_MENU, "the start panel");
            checkPanel(MenuNames::VEHICLE_MENU, std::string("the garage with ") + shown.what);
        }
        find("VEHICLE_MENU/Cockpit")->getComponent<engine::Button>()->onClick.notify();
        scene.runFrames(2);
        test::checkScreen(ui, "the cockpit customization", faults);
        find("Popups/CustomizationMenu")->setActive(false);
    }

    std::vector<std::string> faults;
};

TEST_F(MenuLayout, EveryScreenFitsEveryWindowSize) {
    for (const glm::ivec2 size : test::kWindowSizes) {
        engine::Screen::setSize(size.x, size.y);
        checkEveryScreen();
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << test::listed(faults);
}

}  // namespace
