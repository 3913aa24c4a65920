// tests/scenes/menu/MenuSceneTest.cpp
// The menu scene as built and played through its buttons: a panel or popup at every position of
// the main menu's lists, play leading to the modes, the reward popup paying when it closes, the
// garage's drive stopping at the unlock gate for a locked car, the garage's rating bars and
// upgrade level and the camera framing the car clear of them, the city's lock hiding its play
// button, and modes and places whose scene is not built staying shut.
#include "scenes/menu/MenuScene.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/system/Application.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/camera/CarFraming.h"
#include "game/core/MConstants.h"
#include "game/core/Notices.h"
#include "game/core/PlayerDataController.h"
#include "game/core/ProfileFile.h"
#include "game/ui/ClassWideState.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/OutboundLink.h"
#include "scenes/common/NoticeBanner.h"
#include "scenes/menu/MenuScenes.h"
#include "tests/scenes/menu/MenuSceneFixture.h"
#include "tests/support/WindowSizes.h"

namespace {

using engine::SceneObject;
using game::MainMenuManager;
using game::SubMenuNames;

// Plays the menu through its widgets: a test opens the scene, presses buttons by path, and checks
// which objects are shown, what the texts say and what has changed in the profile and the static
// game state. Paths start below Interface/MenuCanvas unless the UI system or a scene-wide search
// is asked directly. The order in a test matters: open() loads the scene and runs three frames,
// and click() and tap() run frames of their own, so the next expectation sees the result. Tests
// that loop over cases call open() again to start each case from a freshly loaded menu.
class MenuSceneTest : public test::MenuSceneFixture {};

TEST_F(MenuSceneTest, EveryPanelAndPopupStandsAtItsPositionInTheMenusLists) {
    MainMenuManager& menu = open();
    // Object names exactly as the scene spells them, odd spellings included, because find() looks
    // them up by path. Their order is what is under test: entry i must be the object held at index
    // i of menusList.
    const std::array<const char*, 4> kPanels{"MAIN_MENU", "MODE_SELCT_MENU",
                                             "ENVIORNMENT_SELECTION", "VEHICLE_MENU"};
    const std::array<const char*, 19> kPopups{"SETTING_MENU",
                                              "CAR_UNLOCK_POPUP",
                                              "CAR_UPGRADE_POPUP",
                                              "OUT_OF_CASH",
                                              "ENV_UNLOCK_POPUP",
                                              "LOADING",
                                              "CONGRATS_POPUP",
                                              "FREE_GOLD_POPUP",
                                              "LEVEL_UP",
                                              "LEVEL_UNLOCK_POPUP",
                                              "NO_VIDEO_POPUP",
                                              "VIEWING_AD",
                                              "EXIT",
                                              "PRIVACY_POLICY",
                                              "COINS10000",
                                              "COINS20000",
                                              "AdsPurchased",
                                              "GOLD_TO_CASH",
                                              "MORE_GAMES"};
    // Asserted rather than expected, so the loop below cannot index past the end of a shorter
    // list.
    ASSERT_EQ(menu.menusList.size(), kPanels.size());
    for (std::size_t i = 0; i < kPanels.size(); ++i) {
        // An empty entry is refused first: with the object also missing from the scene, null would
        // equal null below and the check would pass.
        ASSERT_TRUE(menu.menusList[i]) << kPanels[i];
        EXPECT_EQ(menu.menusList[i].get(), find(kPanels[i])) << kPanels[i];
    }
    ASSERT_EQ(menu.subMenusList.size(), kPopups.size());
    for (std::size_t i = 0; i < kPopups.size(); ++i) {
        const std::string path = std::string("Popups/") + kPopups[i];
        ASSERT_TRUE(menu.subMenusList[i]) << path;
        EXPECT_EQ(menu.subMenusList[i].get(), find(path)) << path;
        // shown() is also false for a path that leads nowhere, but the two checks above have
        // already proved that the popup exists.
        EXPECT_FALSE(shown(path)) << path << " is shut at the start";
    }
    EXPECT_TRUE(shown("MAIN_MENU"));
    EXPECT_FALSE(shown("MODE_SELCT_MENU"));
    // Right after opening, the display already holds the full amount; it counts up only when the
    // gold changes later.
    EXPECT_EQ(text("TopBar/Gold/Amount"), std::to_string(profile().PlayerGold));
}

TEST_F(MenuSceneTest, PlayOpensTheModesAndBackReturnsToTheStart) {
    open();
    ASSERT_TRUE(click("MAIN_MENU/Play"));
    EXPECT_TRUE(shown("MODE_SELCT_MENU"));
    EXPECT_FALSE(shown("MAIN_MENU"));
    // The level list opens inside the mode panel, not in place of it, which is why there are two
    // Back buttons to go through: the first shuts the list, the second leaves the panel.
    ASSERT_TRUE(click("MODE_SELCT_MENU/Modes/Mode2/Levels"));
    EXPECT_TRUE(shown("MODE_SELCT_MENU/LevelSelection"));
    EXPECT_TRUE(shown("MODE_SELCT_MENU/LevelSelection/Panel/Pages/Page1/Level10"))
        << "a button for each of the car park's levels";
    ASSERT_TRUE(click("MODE_SELCT_MENU/LevelSelection/Panel/Back"));
    EXPECT_FALSE(shown("MODE_SELCT_MENU/LevelSelection"));
    ASSERT_TRUE(click("MODE_SELCT_MENU/Back"));
    EXPECT_TRUE(shown("MAIN_MENU"));
}

TEST_F(MenuSceneTest, TheGamesNoticesShowOverTheWholeMenuOneAfterAnotherInRealTime) {
    const std::string page = "https://social.example.com/studio";
    // The page is set on the opened menu, before the click, so the link button has a known address
    // to copy.
    open().facebookPage = page;
    SceneObject* root = SceneObject::find("Notices");
    ASSERT_NE(root, nullptr);
    SceneObject* banner = &root->transform().find("Notice")->owner();
    EXPECT_FALSE(banner->activeInHierarchy());
    // Compares sort orders across the root canvases of the world, so a new canvas placed at or
    // above the banner's order fails here by name.
    for (const engine::Canvas* canvas : engine::Canvas::rootCanvases(scene.world())) {
        if (&canvas->owner() != root) {
            EXPECT_LT(canvas->sortOrder, scenes::ui::NoticeBanner::kSortOrder)
                << canvas->owner().name() << " would cover the notices";
        }
    }
    // A launcher that returns false stands for a machine where the address cannot be opened, which
    // sends the link down its copy-to-clipboard path.
    engine::Application::setUrlLauncher([](const std::string&) { return false; });
    engine::LogCapture log;
    ASSERT_TRUE(click("MAIN_MENU/Links/Social"));  // no browser: the address is copied
    // Shown while the first notice is still up, so it has to wait its turn: the banner must still
    // read the link notice a frame later.
    game::Notices::show("a second notice");
    auto message = [&] {
        return banner->transform().find("Message")->owner().getComponent<engine::Text>()->text;
    };
    scene.runFrames(1);
    EXPECT_TRUE(banner->activeInHierarchy());
    EXPECT_EQ(message(), game::kLinkCopiedNotice);
    EXPECT_EQ(engine::Clipboard::getText(), page);

    // At this scale a notice that counted game time would get through only a thousandth of its
    // span in the frames below, and the second message would not appear.
    scene.setTimeScale(0.001f);  // as the pause sets it: the notices count real time
    // Sixty frames to the second for the whole span of a notice, and one more frame to step past
    // its end.
    scene.runFrames(static_cast<int>(game::Notices::kSeconds * 60.0f) + 1);
    EXPECT_EQ(message(), "a second notice");
    scene.runFrames(static_cast<int>(game::Notices::kSeconds * 60.0f) + 1);
    EXPECT_FALSE(banner->activeInHierarchy());
    // The launcher is set on Application, outside the scene, so it would outlive this test if it
    // were not taken back.
    engine::Application::setUrlLauncher(nullptr);
    log.clear();
}

// Only the popup's own buttons take presses while it is open, and the bare canvas takes none.
TEST_F(MenuSceneTest, AnOpenPopupKeepsPressesOffThePanelsBelow) {
    MainMenuManager& menu = open();
    menu.showExit();
    scene.runFrames(1);
    // The press goes through the UI system and not straight to the button's handler, so it can be
    // refused; the result is then false and carries the reason as text.
    const engine::UiActionResult press = click("MAIN_MENU/Play");
    EXPECT_FALSE(press);
    EXPECT_NE(press.reason.find("covered by"), std::string::npos) << press.reason;
    EXPECT_FALSE(shown("MODE_SELCT_MENU"));
    ASSERT_TRUE(click("Popups/EXIT/Panel/Stay"));
    EXPECT_FALSE(shown("Popups/EXIT"));
    // The middle of the fixture's 1280 x 720 window, where neither a popup nor a button stands
    // once the exit popup is shut.
    EXPECT_EQ(ui.receiverAt({640.0f, 360.0f}), nullptr) << "the showroom behind takes no press";
}

// In the garage the cockpit's customization raises the menu's own notices over it: not enough
// gold with the shortfall, no video; Escape shuts the notice, then the screen, then the garage.
TEST_F(MenuSceneTest, TheGaragesCockpitScreenUsesTheMenusNoticesAndEscapeShutsItFirst) {
    open();
    // Too little for slot 3: the shortfall of 380 expected below means a price of 500, since 500 -
    // 120 = 380.
    profile().PlayerGold = 120;
    ASSERT_TRUE(click("MAIN_MENU/Garage"));
    ASSERT_TRUE(click("VEHICLE_MENU/Cockpit"));
    EXPECT_TRUE(shown("Popups/CustomizationMenu"));
    // Opening the screen has written this key; had it not, the default of 0 passed here would come
    // back.
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("steering_0", 0), 1);
    ASSERT_TRUE(click("Popups/CustomizationMenu/Panel/Slots/Slot3"));
    ASSERT_TRUE(click("Popups/CustomizationMenu/Panel/Actions/Buy"));
    EXPECT_TRUE(shown("Popups/OUT_OF_CASH"));
    EXPECT_EQ(text("Popups/OUT_OF_CASH/Panel/Shortfall/Amount"), "380");
    // A refused purchase takes nothing, not even the part the player could pay.
    EXPECT_EQ(profile().PlayerGold, 120);
    tap(engine::Key::ESCAPE);
    EXPECT_FALSE(shown("Popups/OUT_OF_CASH"));
    EXPECT_TRUE(shown("Popups/CustomizationMenu"));
    ASSERT_TRUE(click("Popups/CustomizationMenu/Panel/Slots/Slot6"));
    ASSERT_TRUE(click("Popups/CustomizationMenu/Panel/Actions/Video"));
    EXPECT_TRUE(shown("Popups/NO_VIDEO_POPUP"));
    // Two presses for two screens: the first shuts the video notice, the second the customization.
    // The garage is still open after both.
    tap(engine::Key::ESCAPE);
    tap(engine::Key::ESCAPE);
    EXPECT_FALSE(shown("Popups/CustomizationMenu"));
    EXPECT_TRUE(shown("VEHICLE_MENU"));
}

TEST_F(MenuSceneTest, TheRewardPopupPaysItsGoldWhenItClosesAndTheDisplayCountsUp) {
    MainMenuManager& menu = open();
    // Read before the popup opens, so that the checks below measure the reward alone, whatever
    // gold the default profile starts with.
    const std::int32_t before = profile().PlayerGold;
    menu.showSubMenu(SubMenuNames::CONGRATS_POPUP);
    scene.runFrames(1);
    EXPECT_EQ(text("Popups/CONGRATS_POPUP/Panel/Reward/Amount"), "1500");
    EXPECT_EQ(profile().PlayerGold, before) << "nothing paid while it is open";

    ASSERT_TRUE(click("Popups/CONGRATS_POPUP/Panel/Ok"));
    EXPECT_FALSE(shown("Popups/CONGRATS_POPUP"));
    EXPECT_FALSE(menu.isSubMenuVisible);
    EXPECT_EQ(profile().PlayerGold, before + 1500);
    // Read back from the file in the test's own folder: closing the popup must save the profile,
    // not only change it in memory.
    auto saved = game::readProfileFile(folder / "GameState.Gd");
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_EQ(saved.value->PlayerGold, before + 1500);
    // Only the one frame that click() runs has passed since the payment, so the counter must still
    // be on its way. A missing label would make stoi throw, as text() then returns a placeholder
    // that is no number.
    const int shownNow = std::stoi(text("TopBar/Gold/Amount"));
    EXPECT_LT(shownNow, before + 1500) << "the display counts, it does not jump";
    // One second is enough for the counter to arrive, and it must stop on the exact sum.
    scene.advance(1.0);
    EXPECT_EQ(text("TopBar/Gold/Amount"), std::to_string(before + 1500));
}

// One row of the gate test: the gold the player holds and the path of the popup that must then
// open.
struct GateCase {
    const char* why;
    std::int32_t gold;
    const char* opens;
};

TEST_F(MenuSceneTest, DrivingALockedCarStopsAtItsUnlockGate) {
    // The two sides of the price of 1,500: exactly enough still counts as enough, and one gold
    // less does not.
    const GateCase kCases[] = {
        {"enough gold: the unlock popup", 1500, "Popups/CAR_UNLOCK_POPUP"},
        {"too little gold: the out-of-cash popup", 1499, "Popups/OUT_OF_CASH"},
    };
    for (const GateCase& c : kCases) {
        SCOPED_TRACE(c.why);
        open();
        // Vehicle numbers start at 1 and the list at 0, so vehicle 2 is CarsList[1]. It is chosen
        // before the garage opens, so that the garage comes up on the locked car.
        profile().CurrentSelectedVehicle = 2;  // locked, priced 1,500 gold in the defaults
        profile().PlayerGold = c.gold;
        ASSERT_TRUE(profile().CarsList[1].isLocked);
        ASSERT_TRUE(click("MAIN_MENU/Garage"));
        EXPECT_TRUE(shown("VEHICLE_MENU/CarLock"));
        ASSERT_TRUE(click("VEHICLE_MENU/Drive"));
        EXPECT_TRUE(shown(c.opens));
        EXPECT_FALSE(shown("Popups/LOADING")) << "no level starts";
        // The same five seconds in which the draw-and-drive test gets to its new scene, so still
        // being in the menu means that no load was started.
        scene.advance(5.0);
        EXPECT_EQ(scene.world().activeScene().name(), "UIScene");
    }
}

// Draw & drive: the garage first, whose drive button loads the draw-and-play scene.
TEST_F(MenuSceneTest, DrawAndDriveGoesThroughTheGarageToItsOwnScene) {
    open();
    ASSERT_TRUE(click("MAIN_MENU/Play"));
    ASSERT_TRUE(click("MODE_SELCT_MENU/Modes/Mode5/Play"));
    // Mode and environment are already set when the garage opens; the drive button only has to act
    // on them.
    EXPECT_EQ(game::MConstants::CurrentGameMode, game::MConstants::GAME_MODES::DRAW_N_PLAY);
    EXPECT_EQ(profile().CurrentEnvironment, 5);
    EXPECT_TRUE(shown("VEHICLE_MENU"));
    ASSERT_TRUE(click("VEHICLE_MENU/Drive"));
    EXPECT_TRUE(shown("Popups/LOADING"));
    // Time for the loading popup to run its course and the scene to change. The fixture registers
    // the target as an empty scene, so the load can finish.
    scene.advance(5.0);
    EXPECT_EQ(scene.world().activeScene().name(), game::MConstants::Env_3);
}

TEST_F(MenuSceneTest, ModesAndPlacesWhoseSceneIsNotBuiltSayComingSoonAndDoNothing) {
    open();
    ASSERT_TRUE(click("MAIN_MENU/Play"));
    for (const char* mode : {"Mode3"}) {
        const std::string card = std::string("MODE_SELCT_MENU/Modes/") + mode;
        EXPECT_TRUE(shown(card + "/ComingSoon")) << card;
        // The button must be absent altogether, not merely hidden.
        EXPECT_EQ(find(card + "/Play"), nullptr) << card;
        (void)click(card + "/ComingSoon");
        // The press must leave the static game mode as it was before the panel opened.
        EXPECT_EQ(game::MConstants::CurrentGameMode, game::MConstants::GAME_MODES::MODERN);
        EXPECT_TRUE(shown("MODE_SELCT_MENU"));
    }
    for (const char* built : {"Mode1", "Mode2", "Mode4", "Mode5"}) {
        EXPECT_FALSE(shown(std::string("MODE_SELCT_MENU/Modes/") + built + "/ComingSoon"));
    }
    ASSERT_TRUE(click("MODE_SELCT_MENU/Modes/Mode4/Play"));
    ASSERT_TRUE(shown("ENVIORNMENT_SELECTION"));
    for (const char* place : {"Env2", "Env4"}) {
        const std::string card = std::string("ENVIORNMENT_SELECTION/Environments/") + place;
        EXPECT_TRUE(shown(card + "/ComingSoon")) << card;
        // Without a Button on the card there is nothing to press; Env1, checked at the end, does
        // have one.
        EXPECT_EQ(find(card)->getComponent<engine::Button>(), nullptr) << card;
        (void)click(card);
        EXPECT_FALSE(MainMenuManager::Instance->isSubMenuVisible) << card;
    }
    EXPECT_NE(find("ENVIORNMENT_SELECTION/Environments/Env1")->getComponent<engine::Button>(),
              nullptr);
}

// The solid bar is the rating now, the lighter one behind it the rating after one more upgrade;
// the defaults' first car has Speed 120 and Control 55 of 220 and 100.
TEST_F(MenuSceneTest, TheGarageBarsShowTheRatingSolidAndTheNextUpgradeLighter) {
    open();
    // Set before the garage opens, so the bars and the level line are filled from level 2.
    profile().CarsList[0].UpgradeLevel = 2;
    ASSERT_TRUE(click("MAIN_MENU/Garage"));
    // Gives -1 when the object or its image is missing, which no expected fill equals, so a wrong
    // path fails instead of passing as an empty bar.
    auto fillOf = [this](const std::string& path) {
        SceneObject* o = find("VEHICLE_MENU/Stats/" + path);
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image ? image->fillAmount : -1.0f;
    };
    EXPECT_FLOAT_EQ(fillOf("Speed/Track/Now"), 120.0f / 220.0f);
    // One more upgrade adds a tenth of the rating: 120 becomes 132 of 220 here, and 55 becomes
    // 60.5 of 100 for Control below.
    EXPECT_FLOAT_EQ(fillOf("Speed/Track/Next"), 132.0f / 220.0f);
    EXPECT_FLOAT_EQ(fillOf("Control/Track/Now"), 0.55f);
    EXPECT_FLOAT_EQ(fillOf("Control/Track/Next"), 0.605f);
    EXPECT_EQ(text("VEHICLE_MENU/Stats/UpgradeLevel"), "Upgrade 2 of 5");
}

// The city's lock stands where the card's line and play button would be: they hide under it,
// and come back in the next frame once progress lifts it.
TEST_F(MenuSceneTest, TheCityLockHidesThePlayButtonUnderItUntilItLifts) {
    open();
    ASSERT_TRUE(click("MAIN_MENU/Play"));
    ASSERT_TRUE(shown("MODE_SELCT_MENU/Modes/Mode1/TrafficJamLock")) << "a new player's city";
    EXPECT_FALSE(shown("MODE_SELCT_MENU/Modes/Mode1/Play"));
    EXPECT_FALSE(shown("MODE_SELCT_MENU/Modes/Mode1/Line"));
    // The mode's name stays readable beside the lock; only the line and the button give way.
    EXPECT_TRUE(shown("MODE_SELCT_MENU/Modes/Mode1/Name"));
    // Switched off by hand in place of earned progress: the button and the line follow the lock
    // object's active state.
    find("MODE_SELCT_MENU/Modes/Mode1/TrafficJamLock")->setActive(false);
    scene.runFrames(1);
    EXPECT_TRUE(shown("MODE_SELCT_MENU/Modes/Mode1/Play"));
    EXPECT_TRUE(shown("MODE_SELCT_MENU/Modes/Mode1/Line"));
}

// The largest car on the turntable, seen by the menu camera, stands inside the space the garage
// leaves free in every window size (so clear of "Car N of 6", the ratings and the buttons), and
// the camera has its own aim back once the garage closes.
TEST_F(MenuSceneTest, TheGarageFramesTheLargestCarInTheSpaceItsInterfaceLeaves) {
    for (const glm::ivec2 size : test::kWindowSizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        // The size is set before the menu is opened, so the scene is built and laid out for this
        // window from its first frame.
        engine::Screen::setSize(size.x, size.y);
        open();
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        // Taken before the garage moves the camera; the last check of the loop compares against
        // it.
        const glm::vec3 restPosition = camera->transform().position();
        ASSERT_TRUE(click("MAIN_MENU/Garage"));
        scene.runFrames(3);
        auto* framing = find("VEHICLE_MENU/CarSpace")->getComponent<game::CarFraming>();
        ASSERT_NE(framing, nullptr);
        // Brings the layout up to date before the rectangle is read. rectOf() takes the full path
        // from the root, unlike find(), and its result is dereferenced, so the path must exist.
        ui.layout();
        const engine::UiRect space = *ui.rectOf("Interface/MenuCanvas/VEHICLE_MENU/CarSpace");
        // Twelve points 30 degrees apart, at the floor and at the car's height, outline a cylinder
        // around the car. Being round, it covers the car at any angle of the turntable.
        for (int i = 0; i < 12; ++i) {
            const float angle = glm::radians(30.0f * static_cast<float>(i));
            for (const float up : {0.0f, framing->carHeight}) {
                const glm::vec3 point =
                    framing->carBase + glm::vec3(0.0f, up, 0.0f) +
                    framing->carRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
                const glm::vec3 seen = camera->worldToScreenPoint(point);
                // Screen points count y from the bottom and interface rectangles from the top, so
                // y is flipped: in a window 720 high, 700 becomes 20.
                const glm::vec2 window{seen.x, static_cast<float>(size.y) - seen.y};
                // A point behind the camera could still project into the rectangle, so it must
                // also lie in front.
                EXPECT_GT(seen.z, 0.0f);
                // One pixel of slack on each side allows for rounding.
                EXPECT_TRUE(window.x >= space.x - 1.0f &&
                            window.x <= space.x + space.width + 1.0f &&
                            window.y >= space.y - 1.0f && window.y <= space.y + space.height + 1.0f)
                    << "a point of the car at " << window.x << ", " << window.y;
            }
        }
        ASSERT_TRUE(click("VEHICLE_MENU/Back"));
        scene.runFrames(3);
        EXPECT_LT(glm::distance(camera->transform().position(), restPosition), 0.01f);
    }
}

// [SECTION] Keys in popups

// A player on the keyboard alone: Enter plays, the next Enter shows the focus on the car park
// (not on Back, the first button of the panel), the one after starts its level.
TEST_F(MenuSceneTest, EnterAloneLeadsFromTheStartPanelIntoTheCarPark) {
    open();
    // tap() also releases the key and runs a frame after it, so the three taps count as separate
    // presses and not as one held key.
    tap(engine::Key::ENTER);
    ASSERT_TRUE(shown("MODE_SELCT_MENU"));
    tap(engine::Key::ENTER);
    tap(engine::Key::ENTER);
    EXPECT_TRUE(shown("Popups/LOADING"));
    EXPECT_TRUE(shown("MODE_SELCT_MENU")) << "not back on the start panel";
}

// A key shown on a button presses it at the first press; Escape closes the top-most screen only.
TEST_F(MenuSceneTest, KeysAnswerTheTopMostScreenAtTheFirstPress) {
    // One row: openIt brings up the screen on a freshly opened menu, key is tapped once, and
    // expect checks the outcome. An empty openIt leaves the start panel itself to answer.
    struct Case {
        const char* why;
        std::function<void()> openIt;
        engine::Key key;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"Enter on the start panel presses Play", [] {}, engine::Key::ENTER,
         [this] { EXPECT_TRUE(shown("MODE_SELCT_MENU")); }},
        {"Escape on the rating prompt closes it and opens nothing behind it",
         [this] { ASSERT_TRUE(click("MAIN_MENU/Links/Rate")); }, engine::Key::ESCAPE,
         [this] {
             EXPECT_FALSE(shown("Popups/RateUs"));
             // Escape must be used up by the prompt: had it also reached the menu below, the exit
             // popup would have opened in the same press.
             EXPECT_FALSE(MainMenuManager::Instance->isSubMenuVisible) << "no exit dialog";
             EXPECT_TRUE(shown("MAIN_MENU"));
         }},
        {"Enter on the rating prompt says yes",
         [this] { ASSERT_TRUE(click("MAIN_MENU/Links/Rate")); }, engine::Key::ENTER,
         [this] {
             EXPECT_TRUE(shown("Popups/RateUs/Rate"));
             EXPECT_FALSE(shown("MODE_SELCT_MENU")) << "Play under the prompt stays unpressed";
         }},
        {"Enter closes the no-video notice", [] { MainMenuManager::Instance->AddCoinsByVideo(); },
         engine::Key::ENTER,
         [this] {
             // Searched for in the whole scene by name, as this notice is not looked up under the
             // menu canvas like the popups.
             EXPECT_EQ(SceneObject::find("NoVideoDialog"), nullptr);
             EXPECT_FALSE(MainMenuManager::Instance->isSubMenuVisible);
             EXPECT_FALSE(shown("MODE_SELCT_MENU"));
         }},
        {"Escape closes the no-video notice", [] { MainMenuManager::Instance->AddCoinsByVideo(); },
         engine::Key::ESCAPE,
         [] {
             EXPECT_EQ(SceneObject::find("NoVideoDialog"), nullptr);
             EXPECT_FALSE(MainMenuManager::Instance->isSubMenuVisible);
         }},
        {"Enter on the exit popup stays", [] { MainMenuManager::Instance->showExit(); },
         engine::Key::ENTER,
         [this] {
             EXPECT_FALSE(shown("Popups/EXIT"));
             // Enter has to land on the button that stays, so the popup is gone and no quit has
             // been asked for.
             EXPECT_FALSE(engine::Application::quitRequested());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        open();
        c.openIt();
        // A frame for the opened screen to come up before the key arrives; the single tap after it
        // is what proves that the first press already counts.
        scene.runFrames(1);
        tap(c.key);
        c.expect();
    }
}

}  // namespace
