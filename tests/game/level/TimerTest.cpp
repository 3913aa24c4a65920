// tests/game/level/TimerTest.cpp
// The level clock: counting down a timed level to its end, up everywhere else, only while the
// level runs; and how it reads.
#include "game/level/Timer.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/MConstants.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/ui/ClassWideState.h"
#include "game/ui/HudMenuManager.h"
#include "tests/support/TestScene.h"

namespace {

using game::MConstants;
using Mode = MConstants::GAME_MODES;

struct TextCase {
    float seconds;
    const char* text;
    const char* why;
};

// Both parts are cut towards zero: 95.7 s gives 1 minute and 35 seconds. For -5 s the minutes
// become 0 and the remainder -5, which is padded to "-05".
const TextCase kTexts[] = {
    {95.7f, "01 : 35", "whole minutes and whole seconds, both truncated"},
    {0.0f, "00 : 00", "at the end of a timed level"},
    {59.99f, "00 : 59", "seconds never round up"},
    {600.0f, "10 : 00", "whole minutes"},
    {6000.5f, "100 : 00", "more than two digits of minutes are all shown"},
    {-5.0f, "00 : -05", "a limit shorter than the first frame: the remainder keeps its sign"},
};

TEST(TimerClockText, ShowsMinutesAndSecondsWithAtLeastTwoDigits) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(game::clockText(c.seconds), c.text);
    }
}

/// One level scene: the level holder with levels 1 and 2 (level 2 in play), the HUD that ends
/// levels, and the clock.
class LevelClock : public ::testing::Test {
protected:
    test::TestScene scene;  // 60 frames a second; physics steps every 0.02 s of scaled time
    game::Level* level = nullptr;
    engine::Text* label = nullptr;
    engine::SceneObject* endScreen = nullptr;
    game::Timer* timer = nullptr;

    // Sets the state before any object exists, so a test can still change the mode or the start
    // flag between this and build().
    LevelClock() {
        game::resetClassWideState();
        MConstants::CurrentLevelNumber = 2;
        MConstants::isGameStarted = true;
    }

    // The level number counts from 1 and the list from 0, so level 2 is levels[1]. The extra frame
    // at the end lets the clock show its starting text, which the tests read before advancing any
    // further.
    void build(bool timed, bool survival, float limit, float sceneTempTime = 0.0f) {
        std::vector<engine::Ref<game::Level>> levels;
        for (int i = 1; i <= 2; ++i) {
            engine::SceneObject& o = scene.addObject("Level" + std::to_string(i));
            o.setActive(false);
            auto& l = o.addComponent<game::Level>();
            l.isTimedMission = timed;
            l.isSurvivalMission = survival;
            l.time = i == 2 ? limit : 1.0f;  // level 1 would end at once: it must not be read
            levels.push_back(&l);
        }
        level = levels[1].get();
        scene.addObject("Levels").addComponent<game::LevelsManager>(
            [&](game::LevelsManager& m) { m.Levels = levels; });
        endScreen = &scene.addObject("LevelEnd");
        endScreen->setActive(false);
        scene.addObject("Hud").addComponent<game::HudMenuManager>(
            [this](game::HudMenuManager& h) { h.gameOverMenu = endScreen; });
        label = &scene.add<engine::Text>("Clock");
        timer = &scene.addObject("Timer").addComponent<game::Timer>([&](game::Timer& t) {
            t.timerLabel = label;
            t.tempTime = sceneTempTime;
        });
        EXPECT_EQ(game::Timer::Instance, timer);
        scene.runFrames(1);
    }
};

struct EndCase {
    const char* why;
    // Passed on as the level's isSurvivalMission flag; the limit is the same 60 s in both cases.
    bool survival;
    bool win;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.why;
}

const EndCase kEnds[] = {
    {"an ordinary timed level is lost when time runs out", false, false},
    {"a survival level is won when time runs out", true, true},
};

class TimedLevelEnds : public LevelClock, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TimedLevelEnds, ACountdownFromSixtySecondsEndsTheLevelAtZero) {
    const EndCase& c = GetParam();
    // Starts as the opposite of the expected result, so the test passes only if the clock really
    // writes the outcome.
    MConstants::isPlayerWin = !c.win;
    build(true, c.survival, 60.0f);
    EXPECT_EQ(label->text, "01 : 00") << "the whole limit shows until the run starts";
    // The seconds are cut off, not rounded, so anything just under 30 s left already reads as 29.
    scene.advance(30.0);
    EXPECT_EQ(label->text, "00 : 29");
    // At about 59.8 s the level must still be running; the next 0.3 s carries it over the limit.
    // Together the two checks place the end within that short span.
    scene.advance(29.8);
    EXPECT_FALSE(MConstants::isGameOver);
    scene.advance(0.3);
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_EQ(MConstants::isPlayerWin, c.win);
    EXPECT_TRUE(endScreen->activeSelf());
    EXPECT_EQ(label->text, "00 : 00");
    // The remaining time is held at exactly zero although the last step may overshoot; a negative
    // rest would show up in the label.
    EXPECT_FLOAT_EQ(timer->tempTime, 0.0f);

    const float stoppedAt = timer->time;
    scene.advance(5.0);
    EXPECT_FLOAT_EQ(timer->time, stoppedAt) << "the clock stops with the level";
    EXPECT_EQ(label->text, "00 : 00");
}

INSTANTIATE_TEST_SUITE_P(Limits, TimedLevelEnds, ::testing::ValuesIn(kEnds));

TEST_F(LevelClock, AnUntimedLevelCountsUp) {
    // The limit of 60 is only a starting text here: the count begins at zero and runs past 60 s
    // without ending the level.
    build(false, false, 60.0f);
    EXPECT_EQ(label->text, "01 : 00") << "before the first step it shows the whole limit";
    scene.advance(95.7);
    EXPECT_EQ(label->text, "01 : 35");
    EXPECT_FALSE(MConstants::isGameOver);
}

TEST_F(LevelClock, DrawAndPlayCountsUpFromItsSceneValueAndNeverEndsByTime) {
    // Must be set before build(), since the clock picks its starting text during the first frame.
    MConstants::CurrentGameMode = Mode::DRAW_N_PLAY;
    build(true, false, 60.0f, 12.0f);
    EXPECT_EQ(label->text, "00 : 12") << "the scene value shows before the first step";
    // The count itself begins at zero: 70.5 s reads as 01 : 10, where adding the scene's 12 s
    // would give 01 : 22. It also passes the 60 s limit of a level marked as timed, which this
    // mode ignores.
    scene.advance(70.5);
    EXPECT_EQ(label->text, "01 : 10");
    EXPECT_FALSE(MConstants::isGameOver);
    EXPECT_FALSE(endScreen->activeSelf());
}

// Built without the fixture, because that would add a level holder and a HUD; the clock has to
// manage with its label alone.
TEST(DrawnTrackClock, CountsUpWithoutALevelHolder) {
    game::resetClassWideState();
    MConstants::CurrentGameMode = Mode::DRAW_N_PLAY;
    MConstants::isGameStarted = true;
    test::TestScene scene;
    auto& label = scene.add<engine::Text>("Clock");
    scene.addObject("Timer").addComponent<game::Timer>(
        [&](game::Timer& t) { t.timerLabel = label; });
    scene.advance(42.5);
    EXPECT_EQ(label.text, "00 : 42");
    // Keeps the drawing mode and the started flag from leaking into tests that run later in the
    // same process.
    game::resetClassWideState();
}

TEST_F(LevelClock, StandsStillUntilTheLevelHasStartedAndAfterItEnded) {
    MConstants::isGameStarted = false;
    build(true, false, 60.0f);
    scene.advance(10.0);
    EXPECT_EQ(label->text, "01 : 00");
    EXPECT_FALSE(MConstants::isGameOver);

    // The 10 s spent waiting must not have been counted: only the 10 s after the start are taken
    // from the limit, leaving just under 50.
    MConstants::isGameStarted = true;
    scene.advance(10.0);
    EXPECT_EQ(label->text, "00 : 49");

    // Sets the flag alone, without ending the level through the HUD, so the clock has to notice it
    // by itself.
    MConstants::isGameOver = true;  // the level was won at a parking bay
    scene.advance(10.0);
    EXPECT_EQ(label->text, "00 : 49");
}

TEST_F(LevelClock, RunsOnScaledTime) {
    build(false, false, 0.0f);
    scene.setTimeScale(0.5f);
    // At half speed 20.5 s count as 10.25. After the reset 3.5 s read as 03; without it the label
    // would show 13. Both totals stay clear of a whole second, so a single step cannot change the
    // text.
    scene.advance(20.5);
    EXPECT_EQ(label->text, "00 : 10");
    timer->resetTime();
    scene.setTimeScale(1.0f);
    scene.advance(3.5);
    EXPECT_EQ(label->text, "00 : 03");
}

}  // namespace
