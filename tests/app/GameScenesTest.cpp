// tests/app/GameScenesTest.cpp
// The game's start-up: its settings made active, and no mode offering a level its scene lacks.
#include "app/GameScenes.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/OrientationHandler.h"
#include "game/core/BuiltLevels.h"
#include "game/core/GameSettings.h"
#include "game/core/MConstants.h"
#include "game/ui/ClassWideState.h"

namespace {

using game::MConstants;

TEST(GameScenes, StartUpSetsTheRateAddressAndTheFewestLevelsOfABuiltScene) {
    // An empty string means success; otherwise the text returned is shown in the failure.
    ASSERT_EQ(app::startUpGame(), "");
    EXPECT_EQ(MConstants::RATE_US, "https://store.example.com/details?id=com.example.carpark");
    EXPECT_EQ(game::GameSettings::active().studioName, "Zelvio Studio");

    // Zero stands for "no level scene counted yet", so the first count is taken as it is and later
    // ones only lower it: counts of 20, 15 and 18 would leave 20, 15 and 15.
    int fewest = 0;
    for (const auto& [mode, name] : MConstants::kGameModeNames) {
        const app::LevelCount levels = app::countLevels(mode);
        if (mode == MConstants::GAME_MODES::DRAW_N_PLAY) {
            // One track, the one the player draws: it offers no next level and lowers nothing.
            EXPECT_EQ(levels.count, 1) << levels.error;
            EXPECT_EQ(game::BuiltLevels::active().countIn(MConstants::Env_3), 1);
            continue;
        }
        // A mode whose levels cannot be counted is passed over here rather than failed; the
        // assertion after the loop catches the case where that happens to them all.
        if (levels.error.empty()) {
            EXPECT_GE(levels.count, MConstants::MAX_LEVELS) << name;
            fewest = fewest == 0 ? levels.count : std::min(fewest, levels.count);
        }
    }
    ASSERT_GT(fewest, 0) << "no built level scene";
    // The loop shows that no counted scene has fewer levels than the limit; equality with the
    // smallest count also shows that the limit is not set lower than it need be.
    EXPECT_EQ(MConstants::MAX_LEVELS, fewest);
    game::resetClassWideState();
}

TEST(GameScenes, StartUpBeginsFromTheStateTheProgramStartsWith) {
    // As a level played before in the same process leaves it.
    MConstants::CurrentGameMode = MConstants::GAME_MODES::DRAW_N_PLAY;
    // Each value set here differs from the one expected after start-up, so a field the reset
    // leaves out fails its check.
    MConstants::CurrentLevelNumber = 7;
    MConstants::isPlayerWin = true;
    MConstants::isGameOver = true;
    MConstants::collisionCount = 2;
    game::OrientationHandler::isGoToGame = true;

    ASSERT_EQ(app::startUpGame(), "");
    EXPECT_EQ(MConstants::CurrentGameMode, MConstants::GAME_MODES::MODERN);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 15);
    EXPECT_FALSE(MConstants::isPlayerWin);
    EXPECT_FALSE(MConstants::isGameOver);
    EXPECT_EQ(MConstants::collisionCount, 0);
    EXPECT_FALSE(game::OrientationHandler::isGoToGame);
    EXPECT_FALSE(MConstants::RATE_US.empty()) << "the settings are read after the reset";
    game::resetClassWideState();
}

TEST(GameScenes, TheSplashOpensTheBuildAndTheMenuAndTheLevelScenesFollow) {
    {
        // The world lives only in this block; the checks below it ask about scenes with no world
        // in being.
        engine::World world;
        app::registerGameScenes(world.scenes());
        EXPECT_EQ(world.scenes().sceneNameAt(0), "Splash");
        EXPECT_EQ(world.scenes().sceneNameAt(1), "UIScene");
        EXPECT_EQ(world.scenes().sceneNameAt(2), "Car_Parking");
        EXPECT_EQ(world.scenes().sceneNameAt(7), "Game");
    }
    EXPECT_TRUE(app::sceneIsBuilt(app::sceneOfMode(MConstants::GAME_MODES::AMU)));
    // The underscore matters: the scene is registered as "Car_Parking", and the same name with a
    // space does not count as built.
    EXPECT_FALSE(app::sceneIsBuilt("Car Parking"));
}

}  // namespace
