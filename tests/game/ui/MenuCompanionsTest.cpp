// tests/game/ui/MenuCompanionsTest.cpp
// The menu's small companions: the splash's hand-over to the menu scene, the loading bar, the
// back keys of the menu and of the older screens, and the banner backdrop behind ads.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "game/ui/Loading.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuBackKey.h"
#include "game/ui/MenuManager.h"
#include "game/ui/OnBack.h"
#include "game/ui/Splash.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using game::MainMenuManager;
using game::MenuNames;
using game::SubMenuNames;

// The input system is a member here while the scene lives in the base class, so the scene outlives
// it. The destructor must therefore unregister the system, or the world would be left with one
// that no longer exists.
class MenuCompanions : public test::LevelScreenFixture {
protected:
    MenuCompanions() { scene.world().addSystem(input); }
    ~MenuCompanions() override {
        scene.world().removeSystem(input);
        // Pressed keys, the quit request and the screen density are static state; without these
        // resets they would carry over into the next test in the same process.
        engine::Input::reset();
        engine::Application::resetQuit();
        engine::Screen::setDpi(engine::Screen::kDefaultDpi);
    }

    // Presses a key or a pad button for one frame.
    void tap(engine::Key key) {
        engine::Input::pressKey(key);
        scene.runFrames(1);
        // The second frame runs with the key up, so a later tap() counts as a fresh press and not
        // as a key still held.
        engine::Input::releaseKey(key);
        scene.runFrames(1);
    }

    engine::InputSystem input;  // rolls the input frame, so presses reach the components
};

TEST_F(MenuCompanions, TheSplashLoadsTheMenuSceneAfterFourSeconds) {
    scene.add<game::Splash>("Splash");
    // The two steps straddle the four-second mark: 3.95 s must still be too early, and 3.95 + 0.15
    // = 4.10 s must be enough.
    scene.advance(3.95);
    EXPECT_EQ(activeSceneName(), "Untitled");
    scene.advance(0.15);
    EXPECT_EQ(activeSceneName(), "UIScene");
}

TEST_F(MenuCompanions, TheLoadingBarIsFullAfterFourSecondsOfScaledTime) {
    auto& bar = scene.addObject("Bar").addComponent<engine::Image>();
    auto& loading = scene.addObject("Loading").addComponent<game::Loading>(
        [&](game::Loading& l) { l.fillBar = &bar; });
    scene.advance(2.0);
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.01f);
    // At half speed the next 2 s add only 1 s of scaled time, so the bar stands at (2 + 1) / 4 =
    // 0.75; unscaled time would have filled it.
    scene.setTimeScale(0.5f);
    scene.advance(2.0);
    EXPECT_NEAR(bar.fillAmount, 0.75f, 0.01f);
    EXPECT_EQ(loading.value, bar.fillAmount);
}

TEST_F(MenuCompanions, TheOlderScreensQuitOnTheBackKeyAndHideTheirBackButton) {
    engine::SceneObject& back = scene.addObject("Back");
    scene.addObject("OnBack").addComponent<game::OnBack>([&](game::OnBack& o) { o.back = &back; });
    EXPECT_FALSE(back.activeSelf());
    // Frames without a key come first, so the quit request below can only stem from Escape.
    scene.runFrames(2);
    EXPECT_FALSE(engine::Application::quitRequested());
    tap(engine::Key::ESCAPE);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MenuCompanions, TheOlderTrackMenuAsksForScenesTheGameDoesNotHave) {
    auto& menu = scene.add<game::MenuManager>("Menu");
    menu.playCarScene();
    menu.playBikeScene();
    // The requests leave the active scene alone and show up only in the log, which must name both
    // tracks.
    scene.runFrames(1);
    EXPECT_EQ(activeSceneName(), "Untitled");
    EXPECT_TRUE(scene.log().contains("Race_Track_01"));
    EXPECT_TRUE(scene.log().contains("Race_Track_02-2"));
    tap(engine::Key::ESCAPE);
    EXPECT_TRUE(engine::Application::quitRequested());
}

class MenuBackKeys : public MenuCompanions {
protected:
    MainMenuManager& addMenu() {
        addProfile();
        // Both lists are indexed by the enum values, as the LOADING lookup in the last test shows,
        // so they need an entry for every panel and popup a test reaches.
        std::vector<engine::Ref<engine::SceneObject>> panels, popups;
        for (int i = 0; i < 4; ++i) {
            panels.emplace_back(&scene.addObject("Panel"));
        }
        for (int i = 0; i < 19; ++i) {
            popups.emplace_back(&scene.addObject("Popup"));
        }
        scene.add<game::MenuBackKey>("BackKey");
        return scene.addObject("UIManager").addComponent<MainMenuManager>([&](MainMenuManager& m) {
            m.menusList = panels;
            m.subMenusList = popups;
        });
    }
};

// One path is walked back with both inputs: Escape from the vehicles to the modes, pad B from
// there to the main menu, and Escape again to the exit popup.
TEST_F(MenuBackKeys, EscapeAndPadBStepTheMenuBack) {
    MainMenuManager& menu = addMenu();
    menu.StartMenuDrive();
    menu.showMenu(MenuNames::VEHICLE_MENU);
    tap(engine::Key::ESCAPE);
    EXPECT_EQ(menu.currentMenuName, MenuNames::MODE_SELCT_MENU);
    engine::Input::connectPad(7);
    engine::Input::setPadButton(7, engine::PadButton::B, true);
    scene.runFrames(1);
    engine::Input::setPadButton(7, engine::PadButton::B, false);
    scene.runFrames(1);
    EXPECT_EQ(menu.currentMenuName, MenuNames::MAIN_MENU);
    tap(engine::Key::ESCAPE);
    EXPECT_TRUE(menu.isSubMenuVisible);
    EXPECT_EQ(menu.currentSubMenu, SubMenuNames::EXIT);
    EXPECT_FALSE(engine::Application::quitRequested());  // the exit popup asks first
}

TEST_F(MenuBackKeys, TheLoadingPopupStaysUpWhileALevelLoads) {
    MainMenuManager& menu = addMenu();
    // LOADING is the popup that back must not close; otherwise the player could use the menu while
    // a level start is pending.
    menu.showSubMenu(SubMenuNames::LOADING);
    tap(engine::Key::ESCAPE);
    EXPECT_TRUE(menu.isSubMenuVisible);
    EXPECT_TRUE(menu.subMenusList[static_cast<int>(SubMenuNames::LOADING)]->activeSelf());
}

}  // namespace
