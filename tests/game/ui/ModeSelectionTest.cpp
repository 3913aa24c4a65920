// tests/game/ui/ModeSelectionTest.cpp
// The mode panel and the environment panel as the player meets them: where each mode button
// leads, the level a city or holiday card plays, the lock overlay, the hidden debug unlock, and
// buying and starting environments.
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/camera/OrientationHandler.h"
#include "game/ui/EnviornmentSelectionMenu.h"
#include "game/ui/EnvironmentLockController.h"
#include "game/ui/EnvironmentPopupManager.h"
#include "game/ui/ModeSelectionMenu.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

using game::MConstants;
using game::MenuNames;
using game::SubMenuNames;
using Mode = MConstants::GAME_MODES;

// Tests compare the active scene with this name to prove that nothing was loaded.
constexpr const char* kMenuScene = "Untitled";  // the test's scene, standing in for the menu

class ModeSelection : public test::MenuScreenFixture {
protected:
    ModeSelection() : data(addMenuProfile()), menu(addMainMenu()) {}

    // Each call builds another panel. It is created shut and activated only after the lock is set,
    // because the panel decides about the lock when it opens; profile values that matter to it
    // must be set before this call.
    game::ModeSelectionMenu& addModePanel(engine::SceneObject* trafficJamLock = nullptr) {
        engine::SceneObject& panel = shutObject("ModePanel");
        auto& modes = panel.addComponent<game::ModeSelectionMenu>(
            [&](game::ModeSelectionMenu& m) { m.TrafficJamLock = trafficJamLock; });
        panel.setActive(true);
        return modes;
    }

    // Members are initialised in declaration order, so the profile exists before addMainMenu()
    // activates the menu. The menu looks at the selected vehicle as it opens, so swapping these
    // two members would let it open without a profile.
    game::PlayerDataSerializeable& data;
    game::MainMenuManager& menu;
};

// [SECTION] Mode buttons

struct PanelCase {
    const char* why;
    std::int32_t id;
    Mode mode;                       // from MODERN
    std::int32_t environment;        // from 3
    // Empty means that no other panel takes over and the mode panel is still the one showing.
    std::optional<MenuNames> panel;  // shown afterwards
};

// Ids 0 and 6 lie just outside the buttons' range of 1 to 5 and must leave the starting mode and
// environment alone. Ids 2 and 3 start a scene, so they have tests of their own below.
const PanelCase kPanelCases[] = {
    {"city: the mode and environment 1, the panel stays", 1, Mode::MODERN, 1, std::nullopt},
    {"holiday: on to the environments", 4, Mode::AMUSEMENTPARKING, 4,
     MenuNames::ENVIORNMENT_SELECTION},
    {"draw-and-play: on to the garage", 5, Mode::DRAW_N_PLAY, 5, MenuNames::VEHICLE_MENU},
    {"below the buttons: nothing", 0, Mode::MODERN, 3, std::nullopt},
    {"above the buttons: nothing", 6, Mode::MODERN, 3, std::nullopt},
};

TEST_F(ModeSelection, EachModeButtonSetsItsModeAndEnvironmentAndLeadsOn) {
    for (const PanelCase& c : kPanelCases) {
        SCOPED_TRACE(c.why);
        // Every case starts from the same mode, environment and panel, since the profile, the menu
        // and the static mode all outlast a pass of the loop.
        MConstants::CurrentGameMode = Mode::MODERN;
        data.CurrentEnvironment = 3;
        menu.showMenu(MenuNames::MODE_SELCT_MENU);
        addModePanel().SelectMode(c.id);
        EXPECT_EQ(MConstants::CurrentGameMode, c.mode);
        EXPECT_EQ(data.CurrentEnvironment, c.environment);
        EXPECT_EQ(panelShown(c.panel.value_or(MenuNames::MODE_SELCT_MENU)), true);
        // Five seconds is longer than the four a level start waits, so a load that was wrongly
        // scheduled would have happened by now.
        scene.advance(5.0);
        EXPECT_EQ(activeSceneName(), kMenuScene) << "no scene loads";
    }
}

TEST_F(ModeSelection, ParkingModeStartsTheNewestLevelInTheFirstEnvironmentFourSecondsLater) {
    data.LastUnlockedModernLevel = 7;
    addModePanel().SelectMode(2);
    EXPECT_EQ(MConstants::CurrentGameMode, Mode::AMU);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 7);
    EXPECT_EQ(data.currentSelectModernLevel, 7);
    EXPECT_EQ(data.CurrentEnvironment, 1) << "the level start moves it on from 2";
    EXPECT_TRUE(popupShown(SubMenuNames::LOADING));
    // 3.9 s is still too early and 3.9 + 0.2 = 4.1 s is past the delay, which leaves room for the
    // frame step on both sides.
    scene.advance(3.9);
    EXPECT_EQ(activeSceneName(), kMenuScene);
    scene.advance(0.2);
    EXPECT_EQ(activeSceneName(), "Car_Parking");
}

TEST_F(ModeSelection, ParkingModeWithALockedVehicleOpensTheUnlockGateInstead) {
    // Set after the fixture has opened the menu, because opening it would switch a locked
    // selection back to the player's own car. The price is 10000 * (2 - 1) = 10,000, so the gate
    // shows OUT_OF_CASH and not the offer to unlock.
    data.CurrentSelectedVehicle = 2;  // locked, 10,000 gold against 200
    addModePanel().SelectMode(2);
    EXPECT_TRUE(popupShown(SubMenuNames::OUT_OF_CASH));
    scene.advance(5.0);
    EXPECT_EQ(activeSceneName(), kMenuScene);
}

TEST_F(ModeSelection, ClimbingGoesToItsOwnSceneASecondLaterInPortrait) {
    data.CurrentEnvironment = 3;
    addModePanel().SelectMode(3);
    EXPECT_EQ(MConstants::CurrentGameMode, Mode::CLIMBING);
    EXPECT_EQ(data.CurrentEnvironment, 3) << "unchanged";
    EXPECT_TRUE(popupShown(SubMenuNames::LOADING));
    // The flag is already up while the menu scene is still active, about a second before the
    // climbing scene takes over.
    EXPECT_TRUE(game::OrientationHandler::isGoToGame);
    scene.advance(0.9);
    EXPECT_EQ(activeSceneName(), kMenuScene);
    scene.advance(0.2);
    EXPECT_EQ(activeSceneName(), "Game");
}

TEST_F(ModeSelection, ACardLeadingToALevelPlaysTheModesSelectedLevel) {
    struct Case {
        const char* why;
        Mode mode;
        std::int32_t selected, last, expected;
    };
    // The chosen level is held between 1 and the last unlocked one: 9 with 6 unlocked gives 6, and
    // 0 gives 1. Draw-and-play does not go through this and keeps the 15 set before each call.
    const Case cases[] = {
        {"the selected level of the city", Mode::MODERN, 4, 6, 4},
        {"the holiday mode's own counters", Mode::AMUSEMENTPARKING, 3, 9, 3},
        {"never past the last unlocked level", Mode::MODERN, 9, 6, 6},
        {"never below level 1", Mode::MODERN, 0, 6, 1},
        {"draw-and-play keeps the level as it was", Mode::DRAW_N_PLAY, 4, 6, 15},
    };
    auto& modes = addModePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // 15 is none of the clamped results, so a call that failed to set the level would be
        // noticed.
        MConstants::CurrentLevelNumber = 15;
        // Both pairs of counters get the same numbers, so a case need not say which pair its mode
        // reads.
        data.currentSelectFarmLevel = data.currentSelectedAmusementparkingLevel = c.selected;
        data.LastUnlockedFarmLevel = data.lastUnlockedAmusementparkingLevel = c.last;
        MConstants::CurrentGameMode = c.mode;
        modes.ContinueAtSelectedLevel();
        EXPECT_EQ(MConstants::CurrentLevelNumber, c.expected);
    }
}

TEST_F(ModeSelection, ModeLockButtonsSetTheModeOnly) {
    // These ids are not numbered like those of SelectMode(): 1 is AMUSEMENTPARKING here but MODERN
    // there, 2 is MODERN here but AMU there, and 4 is AMU here but AMUSEMENTPARKING there. Only 3
    // and 5 agree, so the two must not be swapped for one another.
    const std::pair<std::int32_t, Mode> cases[] = {
        {1, Mode::AMUSEMENTPARKING}, {2, Mode::MODERN},      {3, Mode::CLIMBING}, {4, Mode::AMU},
        {5, Mode::DRAW_N_PLAY},      {9, Mode::DRAW_N_PLAY},
    };
    auto& modes = addModePanel();
    for (const auto& [id, mode] : cases) {
        modes.showModeLockInfo(id);
        EXPECT_EQ(MConstants::CurrentGameMode, mode) << "id " << id;
    }
    // SelectMode() would have moved the environment for several of these modes; the lock buttons
    // leave it at its starting value.
    EXPECT_EQ(data.CurrentEnvironment, 1);
}

// [SECTION] Lock overlay and debug unlocks

TEST_F(ModeSelection, TheTrafficJamLockFallsAwayOnlyPastLevelFive) {
    // Level 5 is the last with the lock and level 6 the first without. Each pass needs a new lock
    // and a new panel, because the check runs as the panel opens.
    for (const auto& [level, shown] : {std::pair{5, true}, std::pair{6, false}}) {
        data.LastUnlockedModernLevel = level;
        engine::SceneObject& lock = scene.addObject("TrafficJamLock");
        addModePanel(&lock);
        EXPECT_EQ(lock.activeSelf(), shown) << "level " << level;
    }
}

TEST_F(ModeSelection, TheHiddenControlUnlocksEverythingFromTheEleventhTapOn) {
    auto& modes = addModePanel();
    // The tenth tap is logged but still changes nothing, neither in the live profile nor in the
    // saved one; the eleventh is the first to unlock.
    for (int tap = 1; tap <= 10; ++tap) {
        modes.OnTestBuildUnlockClick();
    }
    EXPECT_EQ(scene.log().count(" Click 10"), 1);
    EXPECT_EQ(data.PlayerGold, 200) << "ten taps only count";
    EXPECT_EQ(savedProfile().PlayerGold, 200);

    modes.OnTestBuildUnlockClick();
    const game::PlayerDataSerializeable saved = savedProfile();
    EXPECT_EQ(saved.PlayerGold, 50000);
    EXPECT_EQ(saved.PlayerCash, 50000);
    for (std::int32_t level :
         {saved.LastUnlockedModernLevel, saved.LastUnlockedFarmLevel,
          saved.LastUnlockedClimbingLevel, saved.lastUnlockedAmusementparkingLevel}) {
        EXPECT_EQ(level, MConstants::MAX_LEVELS);
    }
    for (const game::PlayerCar& car : saved.CarsList) {
        EXPECT_FALSE(car.isLocked) << "vehicle " << car.ID;
    }
    // Index 1 holds environment 2, which starts out locked. The unlock covers gold, cash, four
    // level counters and the vehicles, but not the environments, the draw-and-play counter or the
    // selected level.
    EXPECT_TRUE(saved.envioronmentList[1].isLocked) << "environments stay as they were";
    EXPECT_EQ(saved.lastUnlockedDrawAndPlayLevel, 1);
    EXPECT_EQ(saved.currentSelectModernLevel, 1);

    // Gold is moved off 50000 first; otherwise a twelfth tap that did nothing would look the same
    // as one that unlocked again.
    data.PlayerGold = 7;
    modes.OnTestBuildUnlockClick();
    EXPECT_EQ(scene.log().count(" Click 12"), 1);
    EXPECT_EQ(savedProfile().PlayerGold, 50000) << "the 12th tap does it again";
}

TEST_F(ModeSelection, TheDebugButtonUnlocksAtOnceAndDropsTheLock) {
    engine::SceneObject& lock = scene.addObject("TrafficJamLock");
    auto& modes = addModePanel(&lock);
    // The lock has to be up beforehand, or its absence afterwards would prove nothing. It falls
    // without the panel being reopened, and one press is enough, unlike the counted taps above.
    ASSERT_TRUE(lock.activeSelf());
    modes.TestUnlockAll();
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_EQ(savedProfile().PlayerGold, 50000);
}

// [SECTION] Environments

class EnvironmentSelection : public ModeSelection {
protected:
    game::EnviornmentSelectionMenu& addEnvironmentPanel() {
        return scene.addObject("EnvironmentPanel")
            .addComponent<game::EnviornmentSelectionMenu>([](game::EnviornmentSelectionMenu& e) {
                // Taken from the static instance, which the fixture's constructor has set up by
                // creating the main menu.
                e.menuManger = game::MainMenuManager::Instance;
            });
    }
};

TEST_F(EnvironmentSelection, ALockedEnvironmentOffersItselfOnlyWhenTheGoldReachesItsPrice) {
    auto& environments = addEnvironmentPanel();
    // The price is 3000, so 2999 is one short and 3000 is just enough. In both cases the
    // environment becomes the current one although it is still locked, which the unlock popup
    // relies on for its price.
    for (const auto& [gold, popup] : {std::pair{2999, SubMenuNames::OUT_OF_CASH},
                                      std::pair{3000, SubMenuNames::ENV_UNLOCK_POPUP}}) {
        data.PlayerGold = gold;
        environments.SelectEnviornMent(2);
        EXPECT_TRUE(popupShown(popup)) << gold << " gold";
        EXPECT_EQ(data.CurrentEnvironment, 2);
    }
    // An unlocked environment loads within one frame, so two frames are enough to show that a
    // locked one does not start.
    scene.runFrames(2);
    EXPECT_EQ(activeSceneName(), kMenuScene) << "nothing starts";
}

TEST_F(EnvironmentSelection, ConfirmingPaysUnlocksSavesAndStartsIt) {
    auto& environments = addEnvironmentPanel();
    data.PlayerGold = 3000;
    environments.SelectEnviornMent(2);
    // It takes no id: it acts on the environment picked by the SelectEnviornMent() call before it.
    // Paying 3000 from 3000 leaves 0, and the saved profile must show both the payment and the
    // unlock.
    environments.UnlockEnviornment();
    const game::PlayerDataSerializeable saved = savedProfile();
    EXPECT_EQ(saved.PlayerGold, 0);
    EXPECT_FALSE(saved.envioronmentList[1].isLocked);
    EXPECT_TRUE(popupShown(SubMenuNames::LOADING));
    environments.UnlockEnviornment();  // pressed twice in one frame
    EXPECT_EQ(data.PlayerGold, 0) << "paid once";
    scene.runFrames(1);
    EXPECT_EQ(activeSceneName(), "Climb_Parking_Env");
}

TEST_F(EnvironmentSelection, AnUnlockedEnvironmentStartsWhateverTheMode) {
    // Index 2 is environment 3, as the list counts from 0 and the ids from 1.
    data.envioronmentList[2].isLocked = false;
    for (Mode mode : {Mode::MODERN, Mode::CLIMBING, Mode::DRAW_N_PLAY}) {
        MConstants::CurrentGameMode = mode;
        MConstants::CurrentLevelNumber = 9;
        addEnvironmentPanel().SelectEnviornMent(3);
        scene.runFrames(1);
        EXPECT_EQ(activeSceneName(), "City_Car_Parking_Final");
        EXPECT_EQ(MConstants::CurrentGameMode, mode) << "the mode is left as it was";
        EXPECT_EQ(MConstants::CurrentLevelNumber, 9);
        scene.world().scenes().loadScene("UIScene");  // the menu goes with the old scene
        scene.runFrames(1);
    }
}

// A lock counts only if the record at index id - 1 also carries that id. Here slot 1 says 7
// instead of 2, so its lock is ignored and the environment starts without payment.
TEST_F(EnvironmentSelection, ARecordOutOfPlaceIsNotTreatedAsLocked) {
    data.envioronmentList[1].ID = 7;  // locked, but not where environment 2 belongs
    addEnvironmentPanel().SelectEnviornMent(2);
    scene.runFrames(1);
    EXPECT_EQ(activeSceneName(), "Climb_Parking_Env");
}

TEST_F(EnvironmentSelection, ButtonsShowTheirPriceAndDropTheLockOnceUnlocked) {
    // A price unlike the other environments' 3000 shows that the button reads its own record.
    data.envioronmentList[3].UnlockPrice = 4500;
    for (const auto& [environmentId, lockShown] : {std::pair{1, false}, std::pair{4, true}}) {
        const std::int32_t id = environmentId;  // clang 14 cannot capture a structured binding
        // The button stays shut until its id, lock and text are set, since it fills them in when
        // activated. Environment 1 loses its lock but still shows its price.
        engine::SceneObject& button = shutObject("EnvironmentButton");
        engine::SceneObject& lock = scene.addObject("Lock", &button);
        auto& price = scene.addObject("Price", &button).addComponent<engine::Text>();
        button.addComponent<game::EnvironmentLockController>(
            [&](game::EnvironmentLockController& c) {
                c.EnvironmentId = id;
                c.lockOverLay = &lock;
                c.priceText = &price;
            });
        button.setActive(true);
        EXPECT_EQ(lock.activeSelf(), lockShown) << "environment " << id;
        EXPECT_EQ(price.text, id == 4 ? "4500" : "3000");
    }
}

TEST_F(EnvironmentSelection, TheUnlockPopupShowsThePickedEnvironmentsPrice) {
    data.envioronmentList[3].UnlockPrice = 4500;
    // The popup is given no id; it looks up the price of the current environment as it opens, so
    // this must be set before setActive(true).
    data.CurrentEnvironment = 4;
    engine::SceneObject& popup = shutObject("EnvUnlockPopup");
    auto& price = scene.addObject("Price").addComponent<engine::Text>();
    popup.addComponent<game::EnvironmentPopupManager>(
        [&](game::EnvironmentPopupManager& p) { p.requiredCoins = &price; });
    popup.setActive(true);
    EXPECT_EQ(price.text, "4500");
}

}  // namespace
