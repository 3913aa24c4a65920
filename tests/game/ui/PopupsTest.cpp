// tests/game/ui/PopupsTest.cpp
// The small popups of the menu and the HUD: the reward paid on closing, the rank-up, the
// out-of-cash shortfall, the no-video notice, the rating prompt and the more-games links.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ui/CongratsPopup.h"
#include "game/ui/EnviornmentSelectionMenu.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/LevelUpMenuManager.h"
#include "game/ui/MoreGames.h"
#include "game/ui/NoVideoAlertDialogManager.h"
#include "game/ui/OutOfCashMenu.h"
#include "game/ui/RateUIMenuManager.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

// Each test sets up a profile and the labels a popup writes to, opens the popup by activating its
// object, and then presses a button or closes it. Results are read from the label texts, from the
// recorded links and from the profile, in two forms: playerData is the copy in memory,
// savedProfile() what has been stored. Some popups act on closing, so deactivating the object is
// itself a step under test. The out-of-cash amount is static and passes from one notice to the
// next.
class Popups : public test::MenuScreenFixture {
protected:
    Popups() {
        // Links are recorded instead of opened, and the true result reports each one as launched.
        engine::Application::setUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The launcher captures this fixture, so leaving it installed would let a later call reach a
    // destroyed object.
    ~Popups() override { engine::Application::setUrlLauncher(nullptr); }

    // Builds a popup in the order its opening needs: the object is shut, the component is added
    // and configured, and only then is the object activated. Labels and other fields are therefore
    // in place when the opening code reads them.
    template <class T, class F>
    T& openPopup(const std::string& name, F&& configure) {
        engine::SceneObject& popup = shutObject(name);
        T& component = popup.addComponent<T>(std::forward<F>(configure));
        popup.setActive(true);
        return component;
    }
    engine::Text& label(const std::string& name) {
        return scene.addObject(name).addComponent<engine::Text>();
    }

    std::vector<std::string> opened;
};

// [SECTION] Rewards

TEST_F(Popups, TheRewardIsPaidWhenThePopupClosesInTheMenu) {
    addMenuProfile().PlayerGold = 200;
    addMainMenu();
    engine::Text& shown = label("RequiredCoins");
    auto& popup = openPopup<game::CongratsPopup>(
        "CongratsPopup", [&](game::CongratsPopup& p) { p.requiredCoins = &shown; });
    EXPECT_EQ(shown.text, "1500");
    EXPECT_EQ(savedProfile().PlayerGold, 200) << "nothing while it is open";
    popup.owner().setActive(false);
    // The reward on the label is added to the balance: 200 + 1500 = 1700.
    EXPECT_EQ(savedProfile().PlayerGold, 1700);
}

TEST_F(Popups, InALevelTheHudPaysAndShowsTheNewBalanceAtOnce) {
    addMenuProfile().PlayerGold = 200;
    engine::Text& coins = label("CoinsAmount");
    scene.addObject("Hud").addComponent<game::HudMenuManager>(
        [&](game::HudMenuManager& h) { h.coinsAmount = &coins; });
    auto& popup = openPopup<game::CongratsPopup>("CongratsPopup", [](auto&) {});
    // No frame runs between the close and the check of the label, so the payment itself has to
    // rewrite the HUD's text.
    popup.owner().setActive(false);
    EXPECT_EQ(coins.text, "1700");
    EXPECT_EQ(savedProfile().PlayerGold, 1700);
}

// The popup pays through the main menu or the HUD. With neither in the scene, closing it must do
// no harm and leave the gold at 200.
TEST_F(Popups, WithNeitherHubTheRewardIsNotPaid) {
    addMenuProfile().PlayerGold = 200;
    auto& popup = openPopup<game::CongratsPopup>("CongratsPopup", [](auto&) {});
    popup.owner().setActive(false);
    EXPECT_EQ(game::PlayerDataController::Instance->playerData.PlayerGold, 200);
}

TEST_F(Popups, TheRankUpShowsTheNextRankAndCollectingPaysAndRaisesIt) {
    game::PlayerDataSerializeable& data = addMenuProfile();
    data.Rank = 3;
    data.PlayerGold = 200;
    engine::Text& reward = label("Reward");
    engine::Text& rank = label("Rank");
    auto& popup = openPopup<game::LevelUpMenuManager>("LevelUp", [&](auto& p) {
        p.requiredCoins = &reward;
        p.rankText = &rank;
    });
    // The label shows the rank about to be reached, the stored 3 plus 1, while the profile keeps 3
    // until the reward is collected. Collecting adds the 50 on the other label to 200 and stores
    // both changes.
    EXPECT_EQ(rank.text, "4");
    EXPECT_EQ(reward.text, "50");
    popup.giveReward();
    const game::PlayerDataSerializeable saved = savedProfile();
    EXPECT_EQ(saved.Rank, 4);
    EXPECT_EQ(saved.PlayerGold, 250);
}

// [SECTION] Notices

TEST_F(Popups, OutOfCashMeasuresAgainstTheAmountLastAskedFor) {
    game::PlayerDataSerializeable& data = addMenuProfile();
    struct Case {
        const char* why;
        int required;  // 0: as the process has it
        int gold;
        const char* shortfall;
    };
    // The order of the rows matters because the required amount is static. The first needs the
    // starting amount: 1800 short with 3200 gold means 5000. The second sets 500 and is short by
    // 500 - 450 = 50. The third inherits that 500, and 500 - 600 is shown as -100, not cut off at
    // zero.
    const Case cases[] = {
        {"a vehicle gate, at the program-start amount", 0, 3200, "1800"},
        {"after a customization item of 500", 500, 450, "50"},
        {"later notices keep the item's amount", 0, 600, "-100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Zero leaves the static alone, so the row sees what the previous one left there.
        if (c.required) {
            game::OutOfCashMenu::requiredCoinsAmount = c.required;
        }
        data.PlayerGold = c.gold;
        // Each pass has labels of its own, so a text written by an earlier notice cannot satisfy
        // the checks.
        engine::Text& shortfall = label("RequiredCoins");
        engine::Text& total = label("TotalCoins");
        openPopup<game::OutOfCashMenu>("OutOfCash", [&](auto& p) {
            p.requiredCoins = &shortfall;
            p.totalCoins = &total;
        });
        EXPECT_EQ(shortfall.text, c.shortfall);
        EXPECT_EQ(total.text, std::to_string(c.gold));
    }
}

// Every gate that refuses a purchase opens the notice measured against that purchase's price
// and the balance it is paid from.
TEST_F(Popups, StillNeededIsThePriceOfWhatWasRefusedLessItsBalance) {
    struct Case {
        const char* why;
        std::function<void(game::MainMenuManager&)> refuse;
        const char* shortfall;
        const char* balance;
        const char* title;
    };
    // Each shortfall is price less balance: 4000 - 3676 = 324, 20000 - 3676 = 16324, 1000 - 150 =
    // 850 and 5000 - 3676 = 1324. The four differ, so an amount left over from the row before
    // would be noticed. The upgrade is the one row paid in cash, which must change both the
    // balance shown and the title.
    const Case cases[] = {
        {"a place of 4,000 with 3,676 gold",
         [this](auto&) {
             scene.addObject("Places")
                 .addComponent<game::EnviornmentSelectionMenu>()
                 .SelectEnviornMent(2);
         },
         "324", "3676", "Not enough gold"},
        {"car 3 of 20,000 gold",
         [](auto& m) {
             // Replaces the vehicle 1 that the loop selects before each row.
             game::PlayerDataController::Instance->playerData.CurrentSelectedVehicle = 3;
             m.openCarUnlockPopup();
         },
         "16324", "3676", "Not enough gold"},
        {"an upgrade of car 1 (1,000 cash) with 150 cash", [](auto& m) { m.openCarUpGradePopup(); },
         "850", "150", "Not enough cash"},
        {"gold into cash, 5,000 at a time", [](auto& m) { m.converterGold_To_Cash(); }, "1324",
         "3676", "Not enough gold"},
    };
    game::PlayerDataSerializeable& data = addMenuProfile();
    // Places are numbered from 1 and the list from 0, so this is the price that
    // SelectEnviornMent(2) runs into.
    data.envioronmentList[1].UnlockPrice = 4000;
    game::MainMenuManager& menu = addMainMenu();
    menu.amounttoconvert = 5000;
    // The notice is the main menu's own popup for this enum value, so the rows go through the way
    // the menu really opens it.
    engine::SceneObject& notice =
        *popups[static_cast<std::size_t>(game::SubMenuNames::OUT_OF_CASH)];
    engine::Text& shortfall = label("RequiredCoins");
    engine::Text& total = label("TotalCoins");
    engine::Text& title = label("Title");
    // Added once and reopened for each row, so the notice has to work out its texts afresh on
    // every opening.
    notice.addComponent<game::OutOfCashMenu>([&](game::OutOfCashMenu& o) {
        o.requiredCoins = &shortfall;
        o.totalCoins = &total;
        o.title = &title;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Shuts the notice of the row before. Otherwise the check that it is shown could pass
        // without this row having opened anything.
        menu.CloseSubMenu();
        // Balances and vehicle are set again for each row, since a row may change them, as the one
        // for car 3 does.
        data.PlayerGold = 3676;
        data.PlayerCash = 150;
        data.CurrentSelectedVehicle = 1;
        c.refuse(menu);
        ASSERT_TRUE(popupShown(game::SubMenuNames::OUT_OF_CASH));
        EXPECT_EQ(shortfall.text, c.shortfall);
        EXPECT_EQ(total.text, c.balance);
        EXPECT_EQ(title.text, c.title);
    }
}

TEST_F(Popups, OkOnTheNoVideoNoticeRemovesItsWholeTree) {
    engine::SceneObject& root = scene.addObject("NoVideoPopup");
    engine::SceneObject& panel = scene.addObject("Panel", &root);
    engine::SceneObject& other = scene.addObject("OtherPopup");
    // Turns false when the root is destroyed, after which the plain reference must not be used.
    engine::Ref<engine::SceneObject> rootRef = &root;
    // The button sits two levels down, below the panel, so the notice has to climb to the topmost
    // parent. The other popup is a root of its own and must survive.
    auto& notice =
        scene.addObject("OkButton", &panel).addComponent<game::NoVideoAlertDialogManager>();
    notice.okButtonClicked();
    scene.runFrames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_TRUE(other.activeSelf());
}

// [SECTION] Rating and more games

TEST_F(Popups, TheRatingPromptGoesToItsSecondStepAndRatingOpensTheStore) {
    addMenuProfile();
    engine::SceneObject& first = scene.addObject("UI1");
    // Both steps start out active, so finding this one inactive after opening proves that the
    // prompt hid it.
    engine::SceneObject& second = scene.addObject("UI2");
    auto& prompt = openPopup<game::RateUIMenuManager>("RateUs", [&](auto& r) {
        r.UI1 = &first;
        r.UI2 = &second;
    });
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    prompt.enjoyingGame();
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    prompt.RateUSURL();
    EXPECT_EQ(opened, std::vector<std::string>{game::MConstants::RATE_US});
    EXPECT_FALSE(prompt.owner().activeSelf());
    EXPECT_TRUE(game::PlayerDataController::Instance->playerData.isRateUSDone);
}

TEST_F(Popups, NeverStopsTheRatingPromptWithoutSaving) {
    addMenuProfile();
    // Nothing is configured, so UI1 and UI2 stay unset, and the prompt must open and close without
    // them.
    auto& prompt = openPopup<game::RateUIMenuManager>("RateUs", [](auto&) {});
    prompt.NeverShoRateUS();
    EXPECT_FALSE(prompt.owner().activeSelf());
    EXPECT_TRUE(game::PlayerDataController::Instance->playerData.isRateUSDone);
    EXPECT_FALSE(savedProfile().isRateUSDone) << "the next save stores it";
    EXPECT_TRUE(opened.empty());
    game::PlayerDataController::Instance->Save();
    EXPECT_TRUE(savedProfile().isRateUSDone);
}

TEST_F(Popups, APromotedGameOpensItsStorePage) {
    auto& panel = openPopup<game::MoreGames>("MoreGames", [](game::MoreGames& m) {
        m.storeDetailsPage = "https://store.example.com/details?id=";
    });
    // The id is appended to storeDetailsPage as it is, so that text has to end just where the id
    // belongs.
    panel.oNMoreGames("com.example.truckpark");
    EXPECT_EQ(opened, std::vector<std::string>{
                          "https://store.example.com/details?id=com.example.truckpark"});
}

}  // namespace
