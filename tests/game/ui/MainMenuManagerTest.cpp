// tests/game/ui/MainMenuManagerTest.cpp
// The main menu as the player meets it: panels and popups and the back action through them, the
// level start of each mode behind its gates, the gold display counting, the money actions and
// what they save, the settings it applies, its links and the cross-promotion offer.
#include "game/ui/MainMenuManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/SoundClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/system/Application.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Quality.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Notices.h"
#include "game/core/ProfileObjects.h"
#include "game/core/PromoDataController.h"
#include "game/ui/OutboundLink.h"
#include "platform/share/ShareSheet.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using game::MainMenuManager;
using game::MConstants;
using game::MenuNames;
using game::SubMenuNames;
using Mode = MConstants::GAME_MODES;

// The menu finds a panel or popup by using its enum value as a position in its list, so these
// counts have to cover every value the tests pass. VEHICLE_MENU, for example, is position 3, the
// last of four panels.
constexpr int kPanelCount = 4;
constexpr int kPopupCount = 19;

class MainMenu : public test::LevelScreenFixture {
protected:
    // These settings are static and outlive the scene, so a later test would start with them. The
    // URL launcher matters most: tests install lambdas that capture their own locals by reference,
    // and those are gone by the time this destructor runs.
    ~MainMenu() override {
        engine::Application::setUrlLauncher(nullptr);
        engine::Quality::setLevel(engine::Quality::kDefault);
        platform::VehicleSettings::setMobileController(2);
    }

    // A profile with one vehicle, selected.
    game::PlayerDataSerializeable& addProfileWithVehicle(bool locked, std::int32_t unlockPrice = 0,
                                                         std::int32_t upgradePrice = 0) {
        game::PlayerDataSerializeable& data = addProfile();
        game::PlayerCar car;
        car.ID = 1;
        car.isLocked = locked;
        car.UnlockPrice = unlockPrice;
        car.UpgradePrice = upgradePrice;
        data.CarsList.push_back(car);
        // Selects the car just added, whose ID is also 1. A test that sets 2 here points outside
        // the list of one.
        data.CurrentSelectedVehicle = 1;
        return data;
    }

    // The menu scene: four panels and nineteen popups (all shut), the gold label and the coin
    // sound. The menu opens on the start panel at once.
    MainMenuManager& addMenu() {
        // Both lists are filled in enum order, so list position, object name and enum value agree.
        // Everything is shut before the menu is added, so what a test finds open was opened by the
        // menu or by the test itself.
        std::vector<engine::Ref<engine::SceneObject>> panelRefs;
        std::vector<engine::Ref<engine::SceneObject>> popupRefs;
        for (int i = 0; i < kPanelCount; ++i) {
            panels.push_back(&scene.addObject("Panel" + std::to_string(i)));
            panels.back()->setActive(false);
            panelRefs.emplace_back(panels.back());
        }
        for (int i = 0; i < kPopupCount; ++i) {
            popups.push_back(&scene.addObject("Popup" + std::to_string(i)));
            popups.back()->setActive(false);
            popupRefs.emplace_back(popups.back());
        }
        goldLabel = &scene.addObject("Gold").addComponent<engine::Text>();
        coinSound = &scene.addObject("CoinSound")
                         .addComponent<engine::AudioSource>([](engine::AudioSource& s) {
                             // With no sound on awake, isPlaying() later tells whether the gold
                             // counter started the coin sound.
                             s.playOnAwake = false;
                             s.clip = content::SoundClips::get(content::Sound::COIN);
                         });
        // The references go in through the setup callback because the menu shows its start panel
        // as soon as it is added, and it needs the lists for that.
        return scene.addObject("UIManager").addComponent<MainMenuManager>([&](MainMenuManager& m) {
            m.menusList = panelRefs;
            m.subMenusList = popupRefs;
            m.PlayerGoldText = goldLabel;
            m.CoinSound = coinSound;
            m.facebookPage = "https://social.example.com/studio";
            m.youtubePage = "https://video.example.com/@studio";
        });
    }

    std::vector<int> shownPanels() const { return shown(panels); }
    std::vector<int> shownPopups() const { return shown(popups); }

    // Gives the positions of the open objects in ascending order. Comparing this with only()
    // checks two things at once: the wanted panel or popup is open, and no other is.
    static std::vector<int> shown(const std::vector<engine::SceneObject*>& objects) {
        std::vector<int> out;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->activeSelf()) {
                out.push_back(static_cast<int>(i));
            }
        }
        return out;
    }
    static std::vector<int> only(MenuNames m) { return {static_cast<int>(m)}; }
    static std::vector<int> only(SubMenuNames p) { return {static_cast<int>(p)}; }

    std::vector<engine::SceneObject*> panels;
    std::vector<engine::SceneObject*> popups;
    engine::Text* goldLabel = nullptr;
    engine::AudioSource* coinSound = nullptr;
};

// [SECTION] Navigation

TEST_F(MainMenu, OpensOnTheStartPanelWithAFreshHistory) {
    // The profile comes before the menu here and in most tests, because a menu that finds no
    // profile owner makes one from its template.
    addProfile();
    MainMenuManager& menu = addMenu();
    EXPECT_EQ(MainMenuManager::Instance, &menu);
    EXPECT_EQ(shownPanels(), only(MenuNames::MAIN_MENU));
    EXPECT_EQ(menu.menusStack, std::vector<MenuNames>{MenuNames::MAIN_MENU});
    // This puts a second entry in the history. Switching the menu's object off and on must drop
    // it, leaving the start panel alone in the stack.
    menu.StartMenuDrive();
    menu.owner().setActive(false);
    menu.owner().setActive(true);
    EXPECT_EQ(menu.menusStack, std::vector<MenuNames>{MenuNames::MAIN_MENU});
}

TEST_F(MainMenu, BackWithAPopupOpenClosesOnlyThePopup) {
    addProfile();
    MainMenuManager& menu = addMenu();
    menu.StartMenuDrive();
    menu.openSettings();
    // Popups are not part of the history: the stack holds the start and mode panels before this
    // call and still holds two entries after it, as the step back was spent on the popup.
    menu.handleBackMenu();
    EXPECT_TRUE(shownPopups().empty());
    EXPECT_FALSE(menu.isSubMenuVisible);
    EXPECT_EQ(shownPanels(), only(MenuNames::MODE_SELCT_MENU));
    EXPECT_EQ(menu.menusStack.size(), 2u);
}

TEST_F(MainMenu, BackWalksTheHistoryThenOffersToExitOverTheStartPanel) {
    addProfile();
    MainMenuManager& menu = addMenu();
    menu.StartMenuDrive();
    // The history is now start, mode, vehicle. Each back action removes the last entry and shows
    // the one before it.
    menu.showMenu(MenuNames::VEHICLE_MENU);
    menu.handleBackMenu();
    EXPECT_EQ(shownPanels(), only(MenuNames::MODE_SELCT_MENU));
    EXPECT_EQ(menu.currentMenuName, MenuNames::MODE_SELCT_MENU);
    menu.handleBackMenu();
    EXPECT_EQ(shownPanels(), only(MenuNames::MAIN_MENU));
    EXPECT_TRUE(shownPopups().empty());
    // With one entry left there is nothing to step back to, so the exit popup opens and the entry
    // stays. The stack is thus not emptied by the back action.
    menu.handleBackMenu();
    EXPECT_EQ(shownPopups(), only(SubMenuNames::EXIT));
    EXPECT_EQ(shownPanels(), only(MenuNames::MAIN_MENU));
    EXPECT_EQ(menu.menusStack.size(), 1u);
}

TEST_F(MainMenu, TheSamePanelTwiceIsTwoStepsBack) {
    addProfile();
    MainMenuManager& menu = addMenu();
    // Entries are added without a check for repeats: start, environment, environment makes three.
    // One step back leaves two entries and the same panel on show.
    menu.showMenu(MenuNames::ENVIORNMENT_SELECTION);
    menu.showMenu(MenuNames::ENVIORNMENT_SELECTION);
    EXPECT_EQ(menu.menusStack.size(), 3u);
    EXPECT_EQ(shownPanels(), only(MenuNames::ENVIORNMENT_SELECTION));
    menu.handleBackMenu();
    EXPECT_EQ(shownPanels(), only(MenuNames::ENVIORNMENT_SELECTION));
    EXPECT_EQ(menu.menusStack.size(), 2u);
}

TEST_F(MainMenu, APopupClosesEveryOtherAndLeavesThePanels) {
    addProfile();
    MainMenuManager& menu = addMenu();
    // Opened directly on the object, so the menu has no record of it. It closes below only because
    // showing a popup shuts the whole list and not just the popup the menu last opened.
    popups[static_cast<int>(SubMenuNames::PRIVACY_POLICY)]->setActive(true);  // left open
    menu.openSettings();
    menu.showSubMenu(SubMenuNames::OUT_OF_CASH);
    EXPECT_EQ(shownPopups(), only(SubMenuNames::OUT_OF_CASH));
    EXPECT_EQ(menu.currentSubMenu, SubMenuNames::OUT_OF_CASH);
    EXPECT_EQ(shownPanels(), only(MenuNames::MAIN_MENU));
    menu.CloseSubMenu();
    EXPECT_TRUE(shownPopups().empty());
}

TEST_F(MainMenu, APanelMissingFromTheSceneIsLoggedNotFollowed) {
    addProfile();
    MainMenuManager& menu = addMenu();
    // Removes position 3, where VEHICLE_MENU is looked up. The start panel is hidden even though
    // the new one cannot be found, which is why no panel shows at the end.
    menu.menusList.pop_back();
    menu.showMenu(MenuNames::VEHICLE_MENU);
    EXPECT_EQ(scene.log().count("MainMenuManager: no object at position 3 of menusList"), 1);
    EXPECT_TRUE(shownPanels().empty());
}

TEST_F(MainMenu, CreatesTheProfileOwnerFromItsTemplateWhenThereIsNone) {
    // A precondition: an owner left over from an earlier test would keep the menu from making its
    // own, and the gold checked below would prove nothing.
    ASSERT_EQ(game::PlayerDataController::Instance, nullptr);
    game::ProfileDefaults defaults;
    defaults.PlayerGold = 321;
    scene.addObject("UIManager").addComponent<MainMenuManager>([&](MainMenuManager& m) {
        m.PlayerData = game::playerDataTemplate(defaults);
    });
    ASSERT_NE(game::PlayerDataController::Instance, nullptr);
    EXPECT_EQ(game::PlayerDataController::Instance->playerData.PlayerGold, 321);
    // A menu without panels says so, as it hides the panel it is on and shows the start panel,
    // and still makes the profile owner.
    EXPECT_EQ(scene.log().count("MainMenuManager: no object at position 0 of menusList"), 2);
}

// [SECTION] Level start

struct StartCase {
    const char* why;
    Mode mode;
    bool locked;
    std::int32_t environment;  ///< expected CurrentEnvironment; 0: unchanged
    // Also selects the branch in the test: a null scene means the start is expected to stop at a
    // gate.
    const char* scene;         ///< active after 4 s and a few frames; nullptr: none loaded
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.why;
}

const StartCase kStartCases[] = {
    {"modern mode: the city", Mode::MODERN, false, 3, "City_Car_Parking_Final"},
    {"AMU: the lot", Mode::AMU, false, 1, "Car_Parking"},
    {"climbing", Mode::CLIMBING, false, 2, "Climb_Parking_Env"},
    {"holiday", Mode::AMUSEMENTPARKING, false, 4, "My Holiday Car 01"},
    {"draw and play", Mode::DRAW_N_PLAY, false, 5, "DrawAndPlay"},
    {"a locked vehicle stops at its unlock gate", Mode::MODERN, true, 0, nullptr},
};

class MainMenuStart : public MainMenu, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MainMenuStart, StartsTheModesSceneAfterFourSecondsBehindTheLoadingPopup) {
    const StartCase& c = GetParam();
    // The price equals the gold set on the next line, so the locked row meets the unlock popup.
    // One gold less and it would be OUT_OF_CASH instead.
    game::PlayerDataSerializeable& data = addProfileWithVehicle(c.locked, 500);
    data.PlayerGold = 500;  // the unlock is affordable
    // 9 is not an expected value in any row, so a start that writes the environment is visible,
    // and so is a stopped start that leaves it alone.
    data.CurrentEnvironment = 9;
    MainMenuManager& menu = addMenu();
    MConstants::CurrentGameMode = c.mode;
    scene.setTimeScale(0.0f);  // a menu screen that froze the showroom
    menu.openGameModesMenu();
    if (!c.scene) {
        EXPECT_EQ(shownPopups(), only(SubMenuNames::CAR_UNLOCK_POPUP));
        EXPECT_EQ(data.CurrentEnvironment, 9);
        // Longer than the four seconds a start takes, so a scene load queued behind the popup
        // would have happened.
        scene.advance(5.0);
        EXPECT_EQ(activeSceneName(), "Untitled");
        return;
    }
    EXPECT_EQ(data.CurrentEnvironment, c.environment);
    EXPECT_EQ(menu.env, c.scene);
    // The time scale is back to 1 as soon as the start is accepted, before any time has passed,
    // and not only once the new scene is active.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(shownPopups(), only(SubMenuNames::LOADING));
    // The two steps add up to 4.1 s, with a check on each side of the four-second mark.
    scene.advance(3.9);
    EXPECT_EQ(activeSceneName(), "Untitled");
    scene.advance(0.2);
    EXPECT_EQ(activeSceneName(), c.scene);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Cases are named by index because GoogleTest allows only letters, digits and underscores in these
// names, and the `why` texts contain spaces and colons.
INSTANTIATE_TEST_SUITE_P(Modes, MainMenuStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& param) { return std::to_string(param.index); });

TEST_F(MainMenu, AVehicleNumberOutsideTheProfileStartsNothing) {
    // The vehicle is unlocked, so the lock gate cannot be what stops the start; the number that
    // matches no car has to do it.
    game::PlayerDataSerializeable& data = addProfileWithVehicle(false);
    data.CurrentSelectedVehicle = 2;
    MainMenuManager& menu = addMenu();
    menu.openGameModesMenu();
    scene.advance(5.0);
    EXPECT_EQ(activeSceneName(), "Untitled");
    EXPECT_EQ(scene.log().count("MainMenuManager: no vehicle 2 in the profile"), 1);
}

// [SECTION] Gates

struct GateCase {
    const char* why;
    std::int32_t gold, cash, unlockPrice, upgradePrice;
    // The popup each gate is expected to open: the unlock or upgrade popup when the balance covers
    // the price, OUT_OF_CASH when it does not.
    SubMenuNames unlockGate, upgradeGate;
};

// The last row tells the two currencies apart. 0 gold against 700 refuses the unlock while 5000
// cash against 300 allows the upgrade; a gate reading the wrong balance would give the opposite
// result.
const GateCase kGateCases[] = {
    {"prices equal to the balances pass", 700, 300, 700, 300, SubMenuNames::CAR_UNLOCK_POPUP,
     SubMenuNames::CAR_UPGRADE_POPUP},
    {"one short of each price", 699, 299, 700, 300, SubMenuNames::OUT_OF_CASH,
     SubMenuNames::OUT_OF_CASH},
    {"the unlock is paid in gold, the upgrade in cash", 0, 5000, 700, 300,
     SubMenuNames::OUT_OF_CASH, SubMenuNames::CAR_UPGRADE_POPUP},
};

TEST_F(MainMenu, TheVehicleGatesCompareTheBalanceWithThePrice) {
    game::PlayerDataSerializeable& data = addProfileWithVehicle(true);
    MainMenuManager& menu = addMenu();
    // One menu serves all rows without a reset between them, because opening a popup closes the
    // one before it.
    for (const GateCase& c : kGateCases) {
        SCOPED_TRACE(c.why);
        data.PlayerGold = c.gold;
        data.PlayerCash = c.cash;
        data.CarsList[0].UnlockPrice = c.unlockPrice;
        data.CarsList[0].UpgradePrice = c.upgradePrice;
        menu.openCarUnlockPopup();
        EXPECT_EQ(shownPopups(), only(c.unlockGate));
        menu.openCarUpGradePopup();
        EXPECT_EQ(shownPopups(), only(c.upgradeGate));
        // The gates only compare. Both balances have to be untouched after the popups open, as
        // payment is a separate step.
        EXPECT_EQ(data.PlayerGold, c.gold);
        EXPECT_EQ(data.PlayerCash, c.cash);
    }
}

// [SECTION] Gold display and counter

TEST_F(MainMenu, ARewardIsSavedAtOnceAndCountedUpInTwoThirdsOfASecond) {
    game::PlayerDataSerializeable& data = addProfile();
    data.PlayerGold = 200;
    MainMenuManager& menu = addMenu();
    EXPECT_EQ(goldLabel->text, "200");
    menu.RewardCoins(1500);
    // The balance takes the whole reward at once, 200 + 1500 = 1700, and is stored. Only the label
    // lags behind, so leaving during the count loses nothing.
    EXPECT_EQ(data.PlayerGold, 1700);
    EXPECT_EQ(savedProfile().PlayerGold, 1700);
    scene.advance(0.3);
    // 0.3 s is a little under half of the count, so the label has to be strictly between the old
    // and the new balance, with the coin sound looping meanwhile.
    const int shownMidway = std::stoi(goldLabel->text);
    EXPECT_GT(shownMidway, 200);
    EXPECT_LT(shownMidway, 1700);
    EXPECT_TRUE(coinSound->isPlaying());
    EXPECT_TRUE(coinSound->loop);
    scene.advance(0.3);
    EXPECT_NE(goldLabel->text, "1700");  // 0.6 s: not there yet
    // The total is now 0.7 s, just past two thirds of a second. The label shows the exact balance,
    // and the counter stops its sound and clears its flag.
    scene.advance(0.1);
    EXPECT_EQ(goldLabel->text, "1700");
    EXPECT_FALSE(coinSound->isPlaying());
    EXPECT_FALSE(menu._startAddingCoins);
}

TEST_F(MainMenu, ASecondChangeMidCountCarriesOnFromTheFirstChangesBalance) {
    game::PlayerDataSerializeable& data = addProfile();
    data.PlayerGold = 200;
    MainMenuManager& menu = addMenu();
    menu.RewardCoins(1500);
    // The first count is still under way here, with the label short of 1700.
    scene.advance(0.2);
    menu.RewardCoins(300);
    EXPECT_EQ(data.PlayerGold, 2000);
    // One frame is enough to show where the second count starts. It runs from 1700, the balance
    // after the first reward, to 1700 + 300 = 2000, so the label skips the rest of the first
    // count.
    scene.runFrames(1);
    const int shown = std::stoi(goldLabel->text);
    EXPECT_GE(shown, 1700);
    EXPECT_LT(shown, 2000);
    // The second count gets its own two thirds of a second from its start; the time already spent
    // on the first does not shorten it.
    scene.advance(0.7);
    EXPECT_EQ(goldLabel->text, "2000");
}

TEST_F(MainMenu, AChangeOfNothingKeepsTheCounterWaiting) {
    game::PlayerDataSerializeable& data = addProfile();
    data.PlayerGold = 200;
    MainMenuManager& menu = addMenu();
    // A change of 0 sets the counting flag, but no count runs: after a full second the flag is
    // still set, the label is unchanged and the sound has not started.
    menu.SetCoinsText(0);
    scene.advance(1.0);
    EXPECT_TRUE(menu._startAddingCoins);
    EXPECT_EQ(goldLabel->text, "200");
    EXPECT_FALSE(coinSound->isPlaying());
}

TEST_F(MainMenu, ANegativeBalanceShowsAsNothing) {
    game::PlayerDataSerializeable& data = addProfile();
    data.PlayerGold = -40;
    MainMenuManager& menu = addMenu();
    EXPECT_EQ(goldLabel->text, "0");
    // Writing to the profile does not touch the label. RefreshData() is what draws the new
    // balance, and it does so at once, without counting.
    data.PlayerGold = 55;
    menu.RefreshData();
    EXPECT_EQ(goldLabel->text, "55");
}

// [SECTION] Money actions

struct ConversionCase {
    // `gate` is the popup after the request and `popupAfterConfirm` the one after the
    // confirmation, so each row follows both steps of a conversion.
    const char* why;
    std::int32_t gold;
    SubMenuNames gate;
    std::int32_t goldAfter, cashAfter;
    SubMenuNames popupAfterConfirm;  ///< GOLD_TO_CASH: the gate's popup stays as it was
};

// Both rows start with 500 cash and convert 1000 gold. The first pays 1000 * 2 = 2000 on top,
// which gives 2500 and leaves no gold; the second lacks one gold and keeps both balances.
const ConversionCase kConversionCases[] = {
    {"exactly enough gold", 1000, SubMenuNames::GOLD_TO_CASH, 0, 2500, SubMenuNames::GOLD_TO_CASH},
    {"one gold short", 999, SubMenuNames::OUT_OF_CASH, 999, 500, SubMenuNames::OUT_OF_CASH},
};

TEST_F(MainMenu, ConvertingPaysTwoCashPerGoldOnlyWhenTheGoldSuffices) {
    game::PlayerDataSerializeable& data = addProfile();
    MainMenuManager& menu = addMenu();
    menu.amounttoconvert = 1000;
    for (const ConversionCase& c : kConversionCases) {
        SCOPED_TRACE(c.why);
        data.PlayerGold = c.gold;
        data.PlayerCash = 500;
        // This call only opens the popup. GoldtoCash() makes the exchange and checks the gold
        // again itself, which the second row shows by confirming in spite of the refusal.
        menu.converterGold_To_Cash();
        EXPECT_EQ(shownPopups(), only(c.gate));
        menu.GoldtoCash();
        EXPECT_EQ(shownPopups(), only(c.popupAfterConfirm));
        EXPECT_EQ(data.PlayerGold, c.goldAfter);
        EXPECT_EQ(data.PlayerCash, c.cashAfter);
        // Only the row that converted is compared with the stored profile, since a refused
        // conversion has nothing new to save. The 0.8 s that follow outlast the label's count.
        if (c.goldAfter != c.gold) {
            EXPECT_EQ(savedProfile().PlayerGold, c.goldAfter);
            EXPECT_EQ(savedProfile().PlayerCash, c.cashAfter);
            scene.advance(0.8);
            EXPECT_EQ(goldLabel->text, std::to_string(c.goldAfter));
        }
    }
}

TEST_F(MainMenu, ACoinPackIsPaidOnceAndCountedUpWhenItsPopupCloses) {
    game::PlayerDataSerializeable& data = addProfile();
    data.PlayerGold = 300;
    MainMenuManager& menu = addMenu();
    // CoinsPurchaser() does the paying: pack 1 adds 10000 to the 300, stores 10300 and opens its
    // popup. The label is left alone until the popup is closed.
    menu.CoinsPurchaser(1);
    EXPECT_EQ(data.PlayerGold, 10300);
    EXPECT_EQ(savedProfile().PlayerGold, 10300);
    EXPECT_EQ(shownPopups(), only(SubMenuNames::COINS10000));
    scene.advance(0.5);
    EXPECT_EQ(goldLabel->text, "300");  // nothing refreshed the display yet
    // Closing the popup starts the count on the label and must not pay again, so the balance is
    // compared once more.
    menu.PurchasedCoins(1);
    EXPECT_EQ(data.PlayerGold, 10300);
    scene.runFrames(1);
    EXPECT_LT(std::stoi(goldLabel->text), 10300);
    scene.advance(0.7);
    EXPECT_EQ(goldLabel->text, "10300");

    // Pack 2 adds 20000, which takes 10300 to 30300.
    menu.CoinsPurchaser(2);
    EXPECT_EQ(data.PlayerGold, 30300);
    EXPECT_EQ(shownPopups(), only(SubMenuNames::COINS20000));
    // There is no pack 3. Neither call may change the gold, and pack 2's popup, which was never
    // closed, is still the one on show.
    menu.CoinsPurchaser(3);
    menu.PurchasedCoins(3);
    EXPECT_EQ(data.PlayerGold, 30300);
    EXPECT_EQ(shownPopups(), only(SubMenuNames::COINS20000));
}

TEST_F(MainMenu, RemovingAdsGreysTheButtonsAndSavesEachTime) {
    game::PlayerDataSerializeable& data = addProfile();
    MainMenuManager& menu = addMenu();
    // A button with its own image, plus an icon and a caption as children. The greying has to
    // reach all three graphics, not just the button's.
    engine::SceneObject& button = scene.addObject("RemoveAds");
    auto& buttonImage = button.addComponent<engine::Image>();
    auto& remove = button.addComponent<engine::Button>();
    auto& icon = scene.addObject("Icon", &button).addComponent<engine::Image>();
    auto& caption = scene.addObject("Caption", &button).addComponent<engine::Text>();
    engine::SceneObject& driveButton = scene.addObject("RemoveAdsDrive");
    menu.Removeads = &remove;
    menu.RemoveadsDrivebutton = &driveButton;

    menu.adsremover();
    EXPECT_EQ(shownPopups(), only(SubMenuNames::AdsPurchased));
    EXPECT_FALSE(data.adspurchased);  // the entitlement comes with RemoveAds
    // The second round runs with ads already removed. The gold differs each time, 40 and then 41,
    // so finding 41 in the stored profile proves that the repeated call saved as well.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        data.PlayerGold = 40 + round;  // unsaved until RemoveAds saves
        menu.RemoveAds();
        EXPECT_TRUE(savedProfile().adspurchased);
        EXPECT_EQ(savedProfile().PlayerGold, 40 + round);
        EXPECT_FALSE(driveButton.activeSelf());
        EXPECT_FALSE(remove.interactable);
        for (const engine::Graphic* g :
             {static_cast<engine::Graphic*>(&buttonImage), static_cast<engine::Graphic*>(&icon),
              static_cast<engine::Graphic*>(&caption)}) {
            // The graphics stay white and only the alpha drops, to 70 of 255, about 0.27.
            EXPECT_EQ(g->color, glm::vec4(1.0f, 1.0f, 1.0f, 70.0f / 255.0f));
        }
    }
}

TEST_F(MainMenu, UnlockAllOpensTheFourModesLevelsAndEveryVehicleOnly) {
    game::PlayerDataSerializeable& data = addProfileWithVehicle(true);
    // Copies the locked vehicle, so there are two to open and a loop that stopped after the
    // selected one would be noticed.
    data.CarsList.push_back(data.CarsList[0]);
    data.PlayerCash = 77;
    // Values that UnlockAll() must leave alone: the cash, this level number and the environment
    // list, which is copied here for comparison afterwards.
    data.lastUnlockedDrawAndPlayLevel = 3;
    const auto environments = data.envioronmentList;
    MainMenuManager& menu = addMenu();
    menu.UnlockAll();
    const game::PlayerDataSerializeable saved = savedProfile();
    EXPECT_EQ(saved.PlayerGold, 100000);
    EXPECT_EQ(saved.PlayerCash, 77);
    EXPECT_EQ(saved.LastUnlockedFarmLevel, 100);
    EXPECT_EQ(saved.LastUnlockedModernLevel, 100);
    EXPECT_EQ(saved.LastUnlockedClimbingLevel, 100);
    EXPECT_EQ(saved.lastUnlockedAmusementparkingLevel, 100);
    EXPECT_EQ(saved.lastUnlockedDrawAndPlayLevel, 3);
    EXPECT_FALSE(saved.CarsList[0].isLocked);
    EXPECT_FALSE(saved.CarsList[1].isLocked);
    EXPECT_EQ(saved.envioronmentList, environments);
    // No time passes between the call and this check, so the label has been set directly and not
    // counted up.
    EXPECT_EQ(goldLabel->text, "100000");
}

TEST_F(MainMenu, AVideoForGoldWithNoAdsToShowSaysSo) {
    game::PlayerDataSerializeable& data = addProfile();
    MainMenuManager& menu = addMenu();
    test::LocalAds ads(scene);
    ads.start(false);  // a game started offline
    const std::int32_t gold = data.PlayerGold;
    // Opens the offer only. The video is asked for by AddCoinsByVideo(), and with none to show the
    // offer gives way to the no-video popup and the gold stays as it was.
    menu.AdGold();
    EXPECT_EQ(shownPopups(), only(SubMenuNames::FREE_GOLD_POPUP));
    menu.AddCoinsByVideo();
    EXPECT_EQ(shownPopups(), only(SubMenuNames::NO_VIDEO_POPUP));
    EXPECT_EQ(data.PlayerGold, gold);
}

// [SECTION] Settings

TEST_F(MainMenu, OpeningAppliesTheStoredSoundQualityAndControls) {
    game::PlayerDataSerializeable& data = addProfile();
    // The settings are written before the menu is added because opening is the moment it applies
    // them; nothing else in this test does.
    data.isSoundOn = false;
    data.isHighQuality = true;
    data.SelectedControl = 1;
    addMenu();
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(engine::Quality::level(), 4);
    EXPECT_EQ(platform::VehicleSettings::mobileController(), platform::MobileController::TILT);
}

TEST_F(MainMenu, TheSoundSwitchIsAppliedAndSaved) {
    game::PlayerDataSerializeable& data = addProfile();
    MainMenuManager& menu = addMenu();
    auto& toggle = scene.addObject("Sound").addComponent<engine::Toggle>();
    menu.toggleSound = &toggle;
    toggle.setIsOn(false);
    // Without an argument the method takes the state from the toggle, applies it to the listener
    // and saves it. The toggle is therefore set first.
    menu.ToggleSound();
    EXPECT_FALSE(savedProfile().isSoundOn);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    data.isHighQuality = false;
    // With an argument the toggle is not consulted: it is still off, yet the volume goes to 1. The
    // call applies the picture quality too, which is why `isHighQuality` is set just before.
    menu.ToggleSound(true);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(engine::Quality::level(), engine::Quality::defaultLevel());
    EXPECT_FALSE(savedProfile().isSoundOn);  // applying a state does not save it
}

TEST_F(MainMenu, OnlyTheMenusThreeControlSchemesCanBeChosen) {
    addProfile();
    MainMenuManager& menu = addMenu();
    using platform::MobileController;
    const std::pair<std::int32_t, MobileController> kCases[] = {
        {0, MobileController::TOUCH_BUTTONS},
        {1, MobileController::TILT},
        {2, MobileController::STEERING_WHEEL},
        {3, MobileController::STEERING_WHEEL},  // the joystick is not offered here
        {-1, MobileController::STEERING_WHEEL},
    };
    for (const auto& [index, scheme] : kCases) {
        SCOPED_TRACE(index);
        // Every row starts from scheme 2, the steering wheel. For 3 and -1 that makes a refusal
        // visible as the scheme staying where it was.
        platform::VehicleSettings::setMobileController(2);
        menu.ChangeController(index);
        EXPECT_EQ(platform::VehicleSettings::mobileController(), scheme);
    }
}

// [SECTION] Links, sharing and cross-promotion

TEST_F(MainMenu, TheLinksOpenTheirPages) {
    // A static value shared by the tests, so each test that depends on the store address sets it
    // for itself.
    MConstants::RATE_US = "https://store.example.com/details?id=com.studio.carpark";
    addProfile();
    MainMenuManager& menu = addMenu();
    std::vector<std::string> opened;
    // Records the address and reports success, so no browser starts and the order of the links can
    // be checked.
    engine::Application::setUrlLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    menu.RateUs();
    menu.FB();
    menu.YoutubeSub();
    // Opens no page: four calls are made and only three addresses are expected.
    menu.ShowLeaderBoard();
    EXPECT_EQ(opened,
              (std::vector<std::string>{MConstants::RATE_US, "https://social.example.com/studio",
                                        "https://video.example.com/@studio"}));
    menu.MoreGames();
    EXPECT_EQ(shownPopups(), only(SubMenuNames::MORE_GAMES));
    EXPECT_EQ(shownPanels(), only(MenuNames::MAIN_MENU));
}

TEST_F(MainMenu, ALinkThatCannotOpenPutsItsAddressOnTheClipboardAndTellsThePlayer) {
    struct Case {
        const char* why;
        std::string page;
        bool clipboardTakesIt;
        std::string notice;
        std::string clipboard;  ///< afterwards
    };
    const std::string page = "https://social.example.com/studio";
    // The rows go from mild to strict. A failed link is copied; if the clipboard refuses it, the
    // notice carries the address itself; an address of a kind that must not be opened is not
    // copied either, although the clipboard would take it.
    const Case cases[] = {
        {"no browser to start", page, true, game::kLinkCopiedNotice, page},
        {"nor a clipboard", page, false, game::kLinkNotCopiedNotice + page, "before"},
        {"an address the desktop must not open", "file:///etc/passwd", true,
         game::kLinkRefusedNotice, "before"},
    };
    addProfile();
    MainMenuManager& menu = addMenu();
    engine::Application::setUrlLauncher([](const std::string&) { return false; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Notices are shared state, so the last row's message has to go before current() can speak
        // for this row.
        game::Notices::clear();
        // Stands for what the player had copied earlier. It has to survive when the address is not
        // put on the clipboard.
        std::string held = "before";
        // The first function stores text and reports whether it was taken, the second reads it
        // back. Both refer to `held` and `c`, which last for one pass of the loop, so every pass
        // installs its own pair.
        engine::Clipboard::setBackend({[&](const std::string& text) {
                                           if (c.clipboardTakesIt) {
                                               held = text;
                                           }
                                           return c.clipboardTakesIt;
                                       },
                                       [&]() -> std::optional<std::string> { return held; }});
        engine::LogCapture log;
        menu.facebookPage = c.page;
        menu.FB();
        ASSERT_NE(game::Notices::current(), nullptr);
        EXPECT_EQ(*game::Notices::current(), c.notice);
        EXPECT_EQ(engine::Clipboard::getText(), c.clipboard);
        log.clear();  // the refusals the engine logs
    }
    // The last backend still refers to variables of the finished loop. It has to be replaced
    // before anything uses the clipboard again.
    engine::Clipboard::setBackend({});
    game::Notices::clear();
}

TEST_F(MainMenu, SharingCopiesTheInvitationAndTellsThePlayer) {
    MConstants::RATE_US = "https://store.example.com/details?id=com.studio.carpark";
    addProfile();
    MainMenuManager& menu = addMenu();
    std::vector<std::string> notices;
    // Collects what the menu reports to the player. Comparing the whole list checks that there is
    // exactly one notice.
    menu.onShared = [&](const std::string& notice) { notices.push_back(notice); };
    menu.shareText();
    const std::string body = "Free Download Zelvio " + MConstants::RATE_US;
    EXPECT_EQ(engine::Clipboard::getText(), body);
    EXPECT_EQ(notices, std::vector<std::string>{platform::ShareSheet::kCopied});
}

class MainMenuPromo : public MainMenu {
protected:
    // The promo list, with these clicked flags; pictures named after their game.
    // The picks are random: a fixed sequence, so a test is not the one run in a hundred whose
    // tries all land on followed games.
    MainMenuManager& addMenuWithPromos(const std::vector<bool>& clicked) {
        engine::Random::seed(1);
        game::ProfileDefaults defaults;
        for (std::size_t i = 0; i < clicked.size(); ++i) {
            // Ids count from 1, so entry 1 has id 2, an address ending in game2 and the picture
            // "game2" built further down. The tests rely on these three agreeing.
            const auto id = static_cast<std::int32_t>(i + 1);
            defaults.PromoListList.push_back(
                {id, "https://store.example.com/details?id=com.studio.game" + std::to_string(id),
                 clicked[i]});
        }
        // The owner of the promo list is created before the menu, so the list is there when the
        // menu is asked for an offer.
        scene.world().instantiate(game::promoDataTemplate(defaults));
        addProfile();
        MainMenuManager& menu = addMenu();
        promoImage = &scene.addObject("Promo").addComponent<engine::Image>();
        menu.promoImage = promoImage;
        for (std::size_t i = 0; i < clicked.size(); ++i) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = "game" + std::to_string(i + 1);
            menu.promoSpriteList.push_back(sprite);
        }
        return menu;
    }
    engine::Image* promoImage = nullptr;
};

TEST_F(MainMenuPromo, OffersOnlyAGameNotFollowedYet) {
    // Only the middle entry is unfollowed, so id 2 is the one valid offer whatever the random
    // picks are.
    MainMenuManager& menu = addMenuWithPromos({true, false, true});
    menu.refreshPromoData();
    // Stops the test here if there is no offer, because the next line follows the pointer.
    ASSERT_TRUE(menu.promo);
    EXPECT_EQ(menu.promo->Id, 2);
    EXPECT_TRUE(promoImage->owner().activeSelf());
    ASSERT_TRUE(promoImage->sprite);
    EXPECT_EQ(promoImage->sprite->name, "game2");
}

TEST_F(MainMenuPromo, FollowingTheLastOfferHidesThePicture) {
    MainMenuManager& menu = addMenuWithPromos({true, false});
    std::vector<std::string> opened;
    engine::Application::setUrlLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    menu.refreshPromoData();
    // Opens the offer's page, marks its entry as clicked and looks for the next offer. With game 1
    // already followed, game 2 was the last one left.
    menu.PromoteGame();
    EXPECT_EQ(opened,
              std::vector<std::string>{"https://store.example.com/details?id=com.studio.game2"});
    EXPECT_TRUE(game::PromoDataController::Instance->playerData.PromoListList[1].isPromoClicked);
    EXPECT_FALSE(promoImage->owner().activeSelf());  // every entry followed: 8 tries, none left
}

TEST_F(MainMenuPromo, WithoutPromotedGamesThePictureIsHidden) {
    MainMenuManager& menu = addMenuWithPromos({});
    // An empty list must neither be picked from nor leave an old picture showing, so the image's
    // object is switched off.
    menu.refreshPromoData();
    EXPECT_FALSE(promoImage->owner().activeSelf());
    menu.PromoteGame();  // nothing offered: nothing to follow
    EXPECT_FALSE(menu.promo);
}

}  // namespace
