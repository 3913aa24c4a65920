// tests/game/ui/GameOverMenuManagerTest.cpp
// The level-end screen as the player meets it: what one opening pays and saves, which level
// counters move in which mode, when the rate-us prompt and the skip offer show, and where its
// buttons lead.
#include "game/ui/GameOverMenuManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/core/BuiltLevels.h"
#include "game/ui/AdRewardScreens.h"
#include "game/ui/ClassWideState.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/WinStars.h"
#include "game/ui/failedanim.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using game::GameOverMenuManager;
using game::MConstants;
using Mode = MConstants::GAME_MODES;

// The eight level counters of the profile, in one order for comparisons.
using Counters = std::array<std::int32_t, 8>;
// Positions within Counters: even ones hold a mode's last unlocked level, odd ones its selected
// level. The order has to match the list in countersOf.
enum CounterIndex {
    LAST_FARM,
    SELECT_FARM,
    LAST_MODERN,
    SELECT_MODERN,
    LAST_CLIMBING,
    SELECT_CLIMBING,
    LAST_AMUSEMENT,
    SELECT_AMUSEMENT,
};

// Fills the array by position, so an entry moved here without moving its name in CounterIndex
// would make the tables compare the wrong counters without a compile error.
Counters countersOf(const game::PlayerDataSerializeable& d) {
    return {d.LastUnlockedFarmLevel,
            d.currentSelectFarmLevel,
            d.LastUnlockedModernLevel,
            d.currentSelectModernLevel,
            d.LastUnlockedClimbingLevel,
            d.currentSelectedClimbingLevel,
            d.lastUnlockedAmusementparkingLevel,
            d.currentSelectedAmusementparkingLevel};
}

// The inverse of countersOf: what is written here by name reads back there at the same position.
void setCounters(game::PlayerDataSerializeable& d, const Counters& c) {
    d.LastUnlockedFarmLevel = c[LAST_FARM];
    d.currentSelectFarmLevel = c[SELECT_FARM];
    d.LastUnlockedModernLevel = c[LAST_MODERN];
    d.currentSelectModernLevel = c[SELECT_MODERN];
    d.LastUnlockedClimbingLevel = c[LAST_CLIMBING];
    d.currentSelectedClimbingLevel = c[SELECT_CLIMBING];
    d.lastUnlockedAmusementparkingLevel = c[LAST_AMUSEMENT];
    d.currentSelectedAmusementparkingLevel = c[SELECT_AMUSEMENT];
}

// Builds the screen shut and opens it as a separate step, because an opening reads the profile and
// the static values of MConstants. A test sets those first, then calls open().
class LevelEnd : public test::LevelScreenFixture {
protected:
    // The screen as the scene has it, closed; open() activates it as the HUD's GameOver does.
    GameOverMenuManager& addScreen() {
        // The starting states are chosen so that a change can be seen: the skip button and the win
        // image start on, hence finding them off means that the screen hid them.
        auto panel = [this](const char* name, bool active) {
            engine::SceneObject& o = scene.addObject(name);
            o.setActive(active);
            return &o;
        };
        completeUI = panel("CompleteUI", false);
        failUI = panel("FailUI", false);
        rateUsUI = panel("RateUsUI", false);
        skipButton = panel("SkipButton", true);
        winImage = panel("WinImage", true);
        loading = panel("Loading", false);
        goldLabel = &scene.addObject("GoldReward").addComponent<engine::Text>();
        // The overlay is handed to the HUD, not to the screen; the button tests watch it through
        // the fixture's loading pointer.
        scene.addObject("Hud").addComponent<game::HudMenuManager>(
            [this](game::HudMenuManager& h) { h.loading = loading; });
        engine::SceneObject& root = scene.addObject("GameOverMenu");
        // Shut before the component is added, so that nothing opens until open() is called and the
        // fields below are in place.
        root.setActive(false);
        // Optional parts such as nextButton or the ad panels are left out here. A test that needs
        // them assigns them between addScreen() and open().
        return root.addComponent<GameOverMenuManager>([this](GameOverMenuManager& s) {
            s.CompleteUI = completeUI;
            s.FailUI = failUI;
            s.RateUsUI = rateUsUI;
            s.skipButton = skipButton;
            s.winImage = winImage;
            s.goldReward = goldLabel;
        });
    }

    // Returns the screen it was given, so that calls can be chained as open(addScreen()). To open
    // the same screen again, shut its owner in between.
    GameOverMenuManager& open(GameOverMenuManager& screen) {
        screen.owner().setActive(true);
        return screen;
    }

    // These point at the objects of the latest addScreen() call. A loop that builds a new screen
    // per row therefore checks that row's panels, not those of the row before.
    engine::SceneObject* completeUI = nullptr;
    engine::SceneObject* failUI = nullptr;
    engine::SceneObject* rateUsUI = nullptr;
    engine::SceneObject* skipButton = nullptr;
    engine::SceneObject* winImage = nullptr;
    engine::SceneObject* loading = nullptr;
    engine::Text* goldLabel = nullptr;
};

// One finished level: the mode, the level played and the result go in, and the eight saved
// counters come out.
struct OutcomeCase {
    const char* why;
    Mode mode;
    std::int32_t level;
    bool win;
    Counters after;  // from all counters at 10
};

// With each counter at 10, level 10 is the newest level in any mode that has counters, and level 4
// is an older one.
constexpr Counters kAllTen{10, 10, 10, 10, 10, 10, 10, 10};

// A winning row moves one pair, unlocked and selected, from 10 to 11: positions 0 and 1 for
// MODERN, 2 and 3 for AMU, 4 and 5 for CLIMBING, 6 and 7 for AMUSEMENTPARKING. Mode and counter
// names do not line up for the first two.
const OutcomeCase kOutcomeCases[] = {
    {"modern win on the newest level moves the farm counters",
     Mode::MODERN,
     10,
     true,
     {11, 11, 10, 10, 10, 10, 10, 10}},
    {"amu win on the newest level moves the modern counters",
     Mode::AMU,
     10,
     true,
     {10, 10, 11, 11, 10, 10, 10, 10}},
    {"climbing win moves the climbing counters",
     Mode::CLIMBING,
     10,
     true,
     {10, 10, 10, 10, 11, 11, 10, 10}},
    {"amusement win moves the amusement counters",
     Mode::AMUSEMENTPARKING,
     10,
     true,
     {10, 10, 10, 10, 10, 10, 11, 11}},
    {"winning an older level changes no counter", Mode::AMU, 4, true, kAllTen},
    {"a loss on the newest level changes no counter", Mode::CLIMBING, 10, false, kAllTen},
    {"draw-and-play has no counters here", Mode::DRAW_N_PLAY, 10, true, kAllTen},
};

TEST_F(LevelEnd, OneOpeningPaysTheRewardsMovesTheModesCountersAndSaves) {
    for (const OutcomeCase& c : kOutcomeCases) {
        SCOPED_TRACE(c.why);
        // A fixed seed gives each row the same draws on every run. The checks still use ranges, so
        // they do not depend on which values the seed yields.
        engine::Random::seed(7);
        game::PlayerDataSerializeable& data = addProfile();
        setCounters(data, kAllTen);
        // Marked as rated so that the prompt stays shut whatever the counters hold; the rows that
        // stay at 10 sit on a multiple of five.
        data.isRateUSDone = true;
        // Copied by value before the opening, because data is a reference to the live profile and
        // the payment is measured as a difference.
        const std::int32_t gold = data.PlayerGold, cash = data.PlayerCash, xp = data.xpoints;
        MConstants::CurrentGameMode = c.mode;
        MConstants::CurrentLevelNumber = c.level;
        MConstants::isPlayerWin = c.win;
        // The count is static and runs on from row to row, so the check is for a step of one
        // rather than for a fixed number.
        const std::int32_t adsCount = MConstants::AdsCount;

        GameOverMenuManager& screen = open(addScreen());

        EXPECT_EQ(MConstants::AdsCount, adsCount + 1);
        EXPECT_EQ(completeUI->activeSelf(), c.win);
        EXPECT_EQ(failUI->activeSelf(), !c.win);
        EXPECT_EQ(winImage->activeSelf(), c.win) << "hidden after a loss only";
        if (c.win) {
            // The band follows the level played, not the mode: level 10 pays 2000 to 2199 and
            // level 4 pays 1500 to 1699.
            const game::RewardRange range = game::winRewardRange(c.level);
            EXPECT_GE(screen.rewardGold, range.min);
            EXPECT_LE(screen.rewardGold, range.max);
            EXPECT_EQ(goldLabel->text, std::to_string(screen.rewardGold));
        } else {
            EXPECT_EQ(screen.rewardGold, 0);
        }
        EXPECT_GE(screen.cashBonus, 500) << "cash is paid win or lose";
        EXPECT_LE(screen.cashBonus, 999);
        EXPECT_GE(screen.xpBonus, 200);
        EXPECT_LE(screen.xpBonus, 299);

        // Compared with the saved copy instead of data, so a payment or counter that changed in
        // memory but was never written would fail here.
        const game::PlayerDataSerializeable saved = savedProfile();
        EXPECT_EQ(countersOf(saved), c.after);
        EXPECT_EQ(saved.PlayerGold, gold + screen.rewardGold);
        EXPECT_EQ(saved.PlayerCash, cash + screen.cashBonus);
        EXPECT_EQ(saved.xpoints, xp + screen.xpBonus);
        EXPECT_FALSE(rateUsUI->activeSelf()) << "rated already";
        EXPECT_FALSE(skipButton->activeSelf()) << "no ad facade, no skip offer";
    }
}

// The win panel after a scene's last built level: the counters stay, and there is no Next.
TEST_F(LevelEnd, AfterTheLastBuiltLevelTheCountersStopAndThereIsNoNext) {
    struct Case {
        const char* why;
        std::int32_t built;  ///< levels of "Car_Parking"
        std::int32_t level;  ///< won, the newest
        std::int32_t counterAfter;
        bool next;
        const char* nextLoads;
        std::int32_t levelAfterNext;
    };
    // In the first row level 10 of 10 is won, so the counter stays at 10 and Next leads home. In
    // the second, winning level 9 moves it to 10. In the third the scene has 12 levels, so the
    // same level 10 moves it to 11.
    const Case cases[] = {
        {"the last built level", 10, 10, 10, false, "UIScene", 10},
        {"the one before it", 10, 9, 10, true, "Car_Parking", 10},
        {"a scene with more levels than another", 12, 10, 11, true, "Car_Parking", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The row before has loaded a scene and changed static values. The reset comes first so
        // that the level count and the constants set below are the ones this row runs with.
        game::resetClassWideState();
        game::BuiltLevels::active().set("Car_Parking", c.built);
        game::PlayerDataSerializeable& data = addProfile();
        // Environment 1 loads "Car_Parking", the scene whose level count was just set.
        data.CurrentEnvironment = 1;
        data.isRateUSDone = true;
        // Both counters equal the level played, which makes it the newest one; winning an older
        // level would move nothing, whatever the number of built levels.
        data.LastUnlockedModernLevel = data.currentSelectModernLevel = c.level;
        MConstants::CurrentGameMode = Mode::AMU;
        MConstants::CurrentLevelNumber = c.level;
        MConstants::isPlayerWin = true;
        engine::SceneObject& next = scene.addObject("Next");
        GameOverMenuManager& screen = addScreen();
        // Assigned before the opening, because it is the opening that decides whether the button
        // shows.
        screen.nextButton = next;
        open(screen);
        EXPECT_EQ(savedProfile().LastUnlockedModernLevel, c.counterAfter);
        EXPECT_EQ(savedProfile().currentSelectModernLevel, c.counterAfter);
        EXPECT_EQ(next.activeSelf(), c.next);
        // Called even in the row where the button is hidden, so the method itself has to turn
        // towards home after the last built level.
        screen.NextLevel();
        // Long enough for either destination: a level loads after 2 s, the home scene after 3 s.
        scene.advance(3.5f);
        EXPECT_EQ(activeSceneName(), c.nextLoads);
        EXPECT_EQ(MConstants::CurrentLevelNumber, c.levelAfterNext);
    }
}

// Both bounds belong to the band: min and max can each be drawn.
struct RangeCase {
    std::int32_t level, min, max;
};

// The rows sit on both sides of each change of band: 5 and 6, 10 and 11, 15 and 16, 20 and 21.
// Level 100 shows the last band still holding far above its start. The widths differ, from 200
// values to 400.
const RangeCase kRangeCases[] = {
    {1, 1500, 1699},  {5, 1500, 1699},  {6, 2000, 2199},  {10, 2000, 2199}, {11, 3000, 3299},
    {15, 3000, 3299}, {16, 4000, 4399}, {20, 4000, 4399}, {21, 4600, 4799}, {100, 4600, 4799},
};

TEST(WinRewardRange, EachBandOfLevelsPaysItsCoins) {
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.level);
        const game::RewardRange r = game::winRewardRange(c.level);
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
    }
}

TEST_F(LevelEnd, AWinDrawsItsCoinsAcrossTheWholeBandBothEndsIncluded) {
    // Level 1's band holds 200 values: a few thousand openings reach both of its ends.
    MConstants::CurrentLevelNumber = 1;
    MConstants::isPlayerWin = true;
    // No profile is added, so these openings draw coins without paying or saving them.
    GameOverMenuManager& screen = addScreen();
    engine::Random::seed(11);
    // The low mark starts above any band and the high mark below, so the first draw replaces both.
    std::int32_t low = 1 << 30, high = 0;
    // With even draws, one given end of 200 values is missed 4000 times in a row with a chance of
    // about two in a billion. An upper bound left out of the draw would leave high at 1698.
    for (int i = 0; i < 4000; ++i) {
        open(screen);
        low = std::min(low, screen.rewardGold);
        high = std::max(high, screen.rewardGold);
        // Shut again so that the next open() is a real activation with a new draw.
        screen.owner().setActive(false);
    }
    EXPECT_EQ(low, 1500);
    EXPECT_EQ(high, 1699);
}

// The level equals the mode's unlocked counter in before, so the win moves both counters of that
// mode by one before the prompt is decided.
struct RateUsCase {
    const char* why;
    Mode mode;
    Counters before;
    std::int32_t level;
    bool rated;
    bool prompt;
};

// The counter is tested after the win. MODERN with 7 unlocked and 4 selected becomes 8 and 5, and
// the 5 prompts. AMUSEMENTPARKING with 9 and 3 becomes 10 and 4, and the 10 prompts; with 7 and 4
// it becomes 8 and 5, and the selected 5 does not.
const RateUsCase kRateUsCases[] = {
    {"amu's selected level reaches 5", Mode::AMU, {1, 1, 4, 4, 1, 1, 1, 1}, 4, false, true},
    {"reaching 6 is no multiple", Mode::AMU, {1, 1, 5, 5, 1, 1, 1, 1}, 5, false, false},
    {"rated once, never asked again", Mode::AMU, {1, 1, 4, 4, 1, 1, 1, 1}, 4, true, false},
    {"modern tests its selected level, not the unlocked one",
     Mode::MODERN,
     {7, 4, 1, 1, 1, 1, 1, 1},
     7,
     false,
     true},
    {"amusement tests its unlocked level, not the selected one",
     Mode::AMUSEMENTPARKING,
     {1, 1, 1, 1, 1, 1, 9, 3},
     9,
     false,
     true},
    {"amusement: the selected level at 5 does not count",
     Mode::AMUSEMENTPARKING,
     {1, 1, 1, 1, 1, 1, 7, 4},
     7,
     false,
     false},
};

TEST_F(LevelEnd, TheRateUsPromptShowsWhenTheModesCounterReachesAMultipleOfFive) {
    for (const RateUsCase& c : kRateUsCases) {
        SCOPED_TRACE(c.why);
        game::PlayerDataSerializeable& data = addProfile();
        setCounters(data, c.before);
        data.isRateUSDone = c.rated;
        MConstants::CurrentGameMode = c.mode;
        MConstants::CurrentLevelNumber = c.level;
        MConstants::isPlayerWin = true;
        // A new screen for each row, so the prompt panel starts shut and cannot stay open from the
        // row before.
        open(addScreen());
        EXPECT_EQ(rateUsUI->activeSelf(), c.prompt);
    }
}

TEST_F(LevelEnd, WithoutAProfileTheResultShowsButNothingIsPaid) {
    MConstants::isPlayerWin = true;
    MConstants::CurrentLevelNumber = 3;
    GameOverMenuManager& screen = open(addScreen());
    EXPECT_TRUE(completeUI->activeSelf());
    EXPECT_EQ(goldLabel->text, std::to_string(screen.rewardGold));
    // An opening without a profile must not create a save file of its own.
    EXPECT_FALSE(std::filesystem::exists(folder / "GameState.Gd"));
}

// One button press: the static level before and after it, the scene it leads to and the delay
// until that scene loads.
struct LoadCase {
    const char* why;
    std::int32_t levelBefore;
    // A pointer to a member function lets one loop press different buttons; it is called on the
    // row's own screen.
    void (GameOverMenuManager::*press)();
    std::int32_t levelAfter;
    const char* scene;
    float loadsAfter;  // s of scaled time
    bool retry;
};

// Next moves 7 to 8, but at 100 the number stays and the home scene loads, after 3 s instead of
// the 2 s of a level. Retry is the row that sets isRetry.
const LoadCase kLoadCases[] = {
    {"next level loads the environment with the following level", 7,
     &GameOverMenuManager::NextLevel, 8, "Car_Parking", 2.0f, false},
    {"next after the last level goes home", 100, &GameOverMenuManager::NextLevel, 100, "UIScene",
     3.0f, false},
    {"retry replays the same level", 7, &GameOverMenuManager::Retry, 7, "Car_Parking", 2.0f, true},
    {"home", 7, &GameOverMenuManager::Continue, 7, "UIScene", 3.0f, false},
};

TEST_F(LevelEnd, ButtonsShowLoadingAndLoadTheirSceneAfterTheirDelay) {
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.why);
        game::resetClassWideState();
        addProfile().CurrentEnvironment = 1;
        MConstants::CurrentLevelNumber = c.levelBefore;
        GameOverMenuManager& screen = open(addScreen());
        const engine::Ref<GameOverMenuManager> levelScene = &screen;  // gone once a scene loads
        (screen.*c.press)();
        // Checked before time runs on, because the overlay belongs to the scene that is about to
        // be replaced.
        EXPECT_TRUE(loading->activeSelf());
        EXPECT_EQ(MConstants::CurrentLevelNumber, c.levelAfter);
        EXPECT_EQ(MConstants::isRetry, c.retry);
        // The two steps bracket the delay: for a level load the old screen must still exist at 1.9
        // s and be gone at 2.1 s.
        scene.advance(c.loadsAfter - 0.1f);
        EXPECT_TRUE(levelScene);
        scene.advance(0.2f);
        EXPECT_FALSE(levelScene);
        EXPECT_EQ(activeSceneName(), c.scene);
    }
}

TEST_F(LevelEnd, AnEnvironmentOutsideOneToFiveLoadsNothing) {
    // Six is the first number past the range.
    addProfile().CurrentEnvironment = 6;
    GameOverMenuManager& screen = open(addScreen());
    const engine::Ref<GameOverMenuManager> levelScene = &screen;
    screen.Retry();
    // Longer than the 2 s after which a retry loads its level, so a load that was merely delayed
    // would show.
    scene.advance(3.0f);
    EXPECT_TRUE(levelScene);
    EXPECT_TRUE(loading->activeSelf()) << "the loading overlay stays";
}

// With a draw of 1600, say, the labels read 1600 and 3200 while the profile gains another 1600.
// The checks read rewardGold after the call, so it must still hold the single amount.
TEST_F(LevelEnd, DoublingPaysTheCoinsOnceMoreAndShowsBothAmounts) {
    addProfile();
    MConstants::isPlayerWin = true;
    MConstants::CurrentLevelNumber = 2;
    GameOverMenuManager& screen = addScreen();
    auto* single = &scene.addObject("Single").addComponent<engine::Text>();
    auto* twice = &scene.addObject("Double").addComponent<engine::Text>();
    screen.CurrentGoldReward = single;
    screen.DoubleGoldReward = twice;
    open(screen);
    // Taken after the opening, so the win's own payment is already in it and what follows measures
    // the doubling alone.
    const std::int32_t afterOpening = savedProfile().PlayerGold;
    screen.doubleCoins();
    EXPECT_EQ(single->text, std::to_string(screen.rewardGold));
    EXPECT_EQ(twice->text, std::to_string(2 * screen.rewardGold));
    EXPECT_EQ(goldLabel->text, std::to_string(2 * screen.rewardGold));
    EXPECT_EQ(savedProfile().PlayerGold, afterOpening + screen.rewardGold);
}

TEST_F(LevelEnd, SkippingUnlocksTheNextAmuLevelAndLoadsIt) {
    game::PlayerDataSerializeable& data = addProfile();
    data.CurrentEnvironment = 1;
    data.LastUnlockedModernLevel = 6;
    data.currentSelectModernLevel = 6;
    // A mode other than AMU, so the check below proves that skipping changes it. The level loaded
    // comes from the unlocked counter, 6 plus 1, not from the level number, which this test never
    // sets.
    MConstants::CurrentGameMode = Mode::CLIMBING;
    GameOverMenuManager& screen = open(addScreen());
    screen.skipLevelYesClick();
    EXPECT_EQ(MConstants::CurrentGameMode, Mode::AMU);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 7);
    EXPECT_EQ(savedProfile().LastUnlockedModernLevel, 7);
    EXPECT_FALSE(MConstants::isRetry);
    scene.advance(2.1f);
    EXPECT_EQ(activeSceneName(), "Car_Parking");
}

// A row of elements in their order of appearance, used for both the win stars and the fail panel.
struct Panel {
    std::vector<engine::SceneObject*> elements;
    int shown() const {
        int n = 0;
        for (const auto* e : elements) {
            n += e->activeSelf() ? 1 : 0;
        }
        return n;
    }
};

// The elements start hidden, so each one counted later was switched on by the component under
// test.
Panel hiddenElements(test::TestScene& scene, int count) {
    Panel panel;
    for (int i = 0; i < count; ++i) {
        panel.elements.push_back(&scene.addObject("Element" + std::to_string(i)));
        panel.elements.back()->setActive(false);
    }
    return panel;
}

TEST_F(LevelEnd, WinStarsAppearOneEveryThreeTenthsEachTimeThePanelShows) {
    Panel stars = hiddenElements(scene, 3);
    engine::SceneObject& panel = scene.addObject("CompleteUI");
    // Shut while the component is added and filled, so that the sequence starts at the activation
    // below.
    panel.setActive(false);
    panel.addComponent<game::WinStars>([&stars](game::WinStars& w) {
        w.stars.assign(stars.elements.begin(), stars.elements.end());
    });
    panel.setActive(true);
    // Stars are due at 0.3, 0.6 and 0.9 s. The checks fall at 0.25 s with none, 0.35 s with one
    // and 0.95 s with three; the last, at 1.95 s, finds no change.
    scene.advance(0.25f);
    EXPECT_EQ(stars.shown(), 0);
    scene.advance(0.1f);
    EXPECT_EQ(stars.shown(), 1);
    scene.advance(0.6f);
    EXPECT_EQ(stars.shown(), 3) << "all of them, whatever the player did";
    scene.advance(1.0f);
    EXPECT_EQ(stars.shown(), 3);
}

TEST_F(LevelEnd, FailPanelElementsAppearTwoSecondsApartFromActivation) {
    Panel elements = hiddenElements(scene, 3);
    auto& anim = scene.add<game::failedanim>("FailUI");
    anim.stars.assign(elements.elements.begin(), elements.elements.end());
    // Called directly here, without a starter component or an opening of the panel.
    anim.Activation();
    EXPECT_EQ(elements.shown(), 1);
    scene.advance(1.9f);
    EXPECT_EQ(elements.shown(), 1);
    scene.advance(0.2f);
    EXPECT_EQ(elements.shown(), 2);
    // This reaches 8.1 s. The third element was due at 4 s, and further steps would have fallen at
    // 6 and 8 s, so the index has had time to run past the end if it could.
    scene.advance(6.0f);
    EXPECT_EQ(elements.shown(), 3);
    EXPECT_EQ(anim.count, 2) << "stops at the last element";
}

// [SECTION] Ads at the level end

class LevelEndWithAds : public LevelEnd {
protected:
    // Makes the ad rewards reachable for the screen; the body runs after the ads member has been
    // built.
    LevelEndWithAds() { game::AdRewardScreens::publish(); }
    // The hook is static and would outlive this fixture. Cleared, it leaves later tests without an
    // ad facade, which the plain LevelEnd tests count on.
    ~LevelEndWithAds() override { game::AdRewardHooks::instance = nullptr; }

    // The screen with the panels its ads step shows and hides.
    GameOverMenuManager& addScreenWithAds() {
        // The content and the doubling button start on, the advert and the doubled menu off, so
        // each swap made by the ads step is visible.
        GameOverMenuManager& screen = addScreen();
        gameOverMenu = &scene.addObject("Content");
        advert = &scene.addObject("ViewAdvertisment");
        advert->setActive(false);
        doubleButton = &scene.addObject("Reward2xButton");
        doubled = &scene.addObject("Reward2xMenu");
        doubled->setActive(false);
        screen.GameOverMenu = gameOverMenu;
        screen.ViewAdvertisment = advert;
        screen.Reward2xButton = doubleButton;
        screen.Reward2xMenu = doubled;
        return screen;
    }

    // Built after the base class's scene and destroyed before it, so the reference it is given
    // stays valid throughout.
    test::LocalAds ads{scene};
    engine::SceneObject* gameOverMenu = nullptr;
    engine::SceneObject* advert = nullptr;
    engine::SceneObject* doubleButton = nullptr;
    engine::SceneObject* doubled = nullptr;
};

struct PacingCase {
    const char* why;
    std::int32_t level;
    std::int32_t openingsBefore;  ///< AdsCount as the screen opens
    bool interstitial;
};

// The opening adds one before the count is judged: 0, 1 and 4 become 1, 2 and 5, and the odd ones
// show an ad. Level 2 also reaches 1, so there it is the level that holds the ad back.
const PacingCase kPacingCases[] = {
    {"level 2 never", 2, 0, false},
    {"level 3 at the first opening", 3, 0, true},
    {"level 3 at the second opening", 3, 1, false},
    {"level 9 at the fifth opening", 9, 4, true},
};

TEST_F(LevelEndWithAds, EverySecondOpeningFromLevelThreeShowsAnInterstitialASecondLater) {
    addProfile().isRateUSDone = true;
    ads.start();
    for (const PacingCase& c : kPacingCases) {
        SCOPED_TRACE(c.why);
        MConstants::CurrentLevelNumber = c.level;
        MConstants::AdsCount = c.openingsBefore;
        MConstants::isPlayerWin = true;
        // Without a loaded ad the rows that expect none would pass for the wrong reason, so the
        // test stops here.
        ASSERT_TRUE(ads.facade->isGamePlayAdReadyToShow());
        GameOverMenuManager& screen = open(addScreenWithAds());
        EXPECT_EQ(advert->activeSelf(), c.interstitial);
        EXPECT_EQ(gameOverMenu->activeSelf(), !c.interstitial);
        // The steps bracket the one-second wait: nothing at 0.9 s, the ad at 1.1 s.
        scene.advance(0.9);
        EXPECT_FALSE(test::LocalAds::showing()) << "not before 1 s";
        scene.advance(0.2);
        EXPECT_EQ(test::LocalAds::showing(), c.interstitial);
        EXPECT_TRUE(gameOverMenu->activeSelf()) << "the result shows under the ad";
        EXPECT_FALSE(advert->activeSelf());
        // An ad left open would still be showing in the next row and fail its check before 1 s.
        if (c.interstitial) {
            ads.close();
        }
        // The old screen is removed and a frame run, so the next row's screen works alone.
        scene.world().destroy(screen.owner());
        scene.runFrames(1);
    }
}

TEST_F(LevelEndWithAds, TheDoubledRewardIsOfferedWithAVideoAndPaidOnceWatched) {
    game::PlayerDataSerializeable& data = addProfile();
    data.isRateUSDone = true;
    ads.start();
    // Level 1 is below the first level with an interstitial, so the reward video is the one ad in
    // this test.
    MConstants::CurrentLevelNumber = 1;
    MConstants::isPlayerWin = true;
    GameOverMenuManager& screen = open(addScreenWithAds());
    ASSERT_TRUE(doubleButton->activeSelf()) << "a video is loaded: the doubling is offered";
    const std::int32_t goldAfterWin = savedProfile().PlayerGold;

    screen.DoubleReward();
    ads.watchToTheEnd();
    EXPECT_EQ(savedProfile().PlayerGold, goldAfterWin + screen.rewardGold) << "doubled, once";
    EXPECT_TRUE(doubled->activeSelf());
    EXPECT_FALSE(doubleButton->activeSelf()) << "no second doubling";
    // Lets the ad's remaining work run, then reads the gold again: a reward reported late or twice
    // must not pay a second time.
    ads.settle();
    EXPECT_EQ(savedProfile().PlayerGold, goldAfterWin + screen.rewardGold);
}

// Both buttons are created switched on, so finding them off means that the screen withdrew the
// offers.
TEST_F(LevelEndWithAds, OfflineNeitherTheDoublingNorTheSkipIsOffered) {
    addProfile().isRateUSDone = true;
    ads.start(false);
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "a win" : "a loss");
        MConstants::CurrentLevelNumber = 1;  // the newest level: a loss could be skipped
        MConstants::isPlayerWin = win;
        GameOverMenuManager& screen = open(addScreenWithAds());
        if (win) {
            EXPECT_FALSE(doubleButton->activeSelf());  // after a loss its win panel is shut
        }
        EXPECT_FALSE(skipButton->activeSelf());
        scene.world().destroy(screen.owner());
        scene.runFrames(1);
    }
}

}  // namespace
