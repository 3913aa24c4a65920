// tests/game/core/MConstantsTest.cpp
#include "game/core/MConstants.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/core/PlayerDataSerializeable.h"

namespace {

using game::MConstants;
using GAME_MODES = MConstants::GAME_MODES;

/// Every class-wide field of MConstants, as one value.
struct Fields {
    // The order here must match the list in fields(), which fills the struct by position. Two
    // neighbours of one type, such as CurrentLevelNumber and MaxLevelsInPage, could be swapped
    // there and still compile.
    std::int32_t CurrentLevelNumber, MaxLevelsInPage;
    bool isPlayerWin, isGameOver;
    std::string OffCityEnv, FreeModeEnv, ClimbingModeEnv, HolidayModeEnv, Env_3, RATE_US;
    bool isGameStarted;
    std::int32_t collisionCount, maxCollisions;
    bool allowCollision;
    std::int32_t MAX_LEVELS;
    bool ISNATIVE_AD_LOADED;
    std::int32_t AdsCount;
    bool isRetry;
    GAME_MODES CurrentGameMode;

    // The defaulted comparison takes in every member, so a field added to the struct and to
    // fields() is compared without further work.
    bool operator==(const Fields&) const = default;
};

Fields fields() {
    using M = MConstants;
    return {M::CurrentLevelNumber,
            M::MaxLevelsInPage,
            M::isPlayerWin,
            M::isGameOver,
            M::OffCityEnv,
            M::FreeModeEnv,
            M::ClimbingModeEnv,
            M::HolidayModeEnv,
            M::Env_3,
            M::RATE_US,
            M::isGameStarted,
            M::collisionCount,
            M::maxCollisions,
            M::allowCollision,
            M::MAX_LEVELS,
            M::ISNATIVE_AD_LOADED,
            M::AdsCount,
            M::isRetry,
            M::CurrentGameMode};
}

// Read before main() runs, after the fields' own initialisers (their header comes first): the
// values the program starts with.
const Fields kAtProgramStart = fields();

// Each field is changed alone first, so a failure names the field that the reset missed; then all
// are changed together.
TEST(MConstants, ResetToProgramStartRestoresEveryFieldAsThePreviousRunLeftIt) {
    using M = MConstants;
    struct Case {
        const char* field;
        std::function<void()> change;  ///< as a level or the menus might leave it
    };
    // One row per member of Fields, 19 in all. A new value has to differ from the one at program
    // start, or the ASSERT_NE below stops the test: a change to the same value would prove nothing
    // about the reset.
    const Case cases[] = {
        {"CurrentLevelNumber", [] { M::CurrentLevelNumber = 7; }},
        {"MaxLevelsInPage", [] { M::MaxLevelsInPage = 10; }},
        {"isPlayerWin", [] { M::isPlayerWin = true; }},
        {"isGameOver", [] { M::isGameOver = true; }},
        {"OffCityEnv", [] { M::OffCityEnv = "Elsewhere"; }},
        {"FreeModeEnv", [] { M::FreeModeEnv = "Elsewhere"; }},
        {"ClimbingModeEnv", [] { M::ClimbingModeEnv = "Elsewhere"; }},
        {"HolidayModeEnv", [] { M::HolidayModeEnv = "Elsewhere"; }},
        {"Env_3", [] { M::Env_3 = "Elsewhere"; }},
        {"RATE_US", [] { M::RATE_US = "https://store.example.com/details?id=com.example"; }},
        {"isGameStarted", [] { M::isGameStarted = true; }},
        {"collisionCount", [] { M::collisionCount = 2; }},
        {"maxCollisions", [] { M::maxCollisions = 5; }},
        {"allowCollision", [] { M::allowCollision = false; }},
        {"MAX_LEVELS", [] { M::MAX_LEVELS = 4; }},
        {"ISNATIVE_AD_LOADED", [] { M::ISNATIVE_AD_LOADED = true; }},
        {"AdsCount", [] { M::AdsCount = 9; }},
        {"isRetry", [] { M::isRetry = true; }},
        {"CurrentGameMode", [] { M::CurrentGameMode = GAME_MODES::DRAW_N_PLAY; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Starts the row from a known state, so that the difference seen next comes from this
        // change and not from an earlier test or row.
        MConstants::resetToProgramStart();
        c.change();
        ASSERT_NE(fields(), kAtProgramStart) << "the change must reach the field";
        MConstants::resetToProgramStart();
        EXPECT_EQ(fields(), kAtProgramStart);
    }
    // No reset between the changes here: the fields are all off their starting values when the
    // single reset below runs.
    for (const Case& c : cases) {
        c.change();
    }
    // This also leaves the class-wide fields at their starting values for tests that run later in
    // the same process.
    MConstants::resetToProgramStart();
    EXPECT_EQ(fields(), kAtProgramStart) << "all at once";
}

TEST(MConstants, EachEnvironmentNumberLoadsItsSceneAndOthersLoadNone) {
    struct Case {
        std::int32_t number;
        const char* scene;  ///< nullptr: none
    };
    // 1 to 5 are the numbers with a scene; 0 and 6 lie just outside that range on either side, and
    // -1 stands for negative input.
    const Case cases[] = {{1, "Car_Parking"},
                          {2, "Climb_Parking_Env"},
                          {3, "City_Car_Parking_Final"},
                          {4, "My Holiday Car 01"},
                          {5, "DrawAndPlay"},
                          {0, nullptr},
                          {6, nullptr},
                          {-1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const auto scene = MConstants::sceneForEnvironment(c.number);
        EXPECT_EQ(scene.has_value(), c.scene != nullptr);
        // EXPECT_EQ reports a mismatch but lets the test go on, so both sides are checked before
        // the optional is dereferenced.
        if (scene && c.scene) {
            EXPECT_EQ(*scene, c.scene);
        }
    }
}

TEST(MConstants, EachModeHasItsEnvironmentAndItsOwnLevelFields) {
    struct Case {
        GAME_MODES mode;
        std::int32_t environment;
        // A pointer to member names the field without an object; it is applied to a fresh profile
        // in the loop below.
        std::int32_t game::PlayerDataSerializeable::*selected;  ///< nullptr: none
        std::int32_t game::PlayerDataSerializeable::*lastUnlocked;
    };
    using P = game::PlayerDataSerializeable;
    // Mode names and field names do not line up: MODERN goes with the Farm level fields and AMU
    // with the Modern ones. DRAW_N_PLAY has a last unlocked level but no selected one.
    const Case cases[] = {
        {GAME_MODES::MODERN, 3, &P::currentSelectFarmLevel, &P::LastUnlockedFarmLevel},
        {GAME_MODES::AMU, 1, &P::currentSelectModernLevel, &P::LastUnlockedModernLevel},
        {GAME_MODES::CLIMBING, 2, &P::currentSelectedClimbingLevel, &P::LastUnlockedClimbingLevel},
        {GAME_MODES::AMUSEMENTPARKING, 4, &P::currentSelectedAmusementparkingLevel,
         &P::lastUnlockedAmusementparkingLevel},
        {GAME_MODES::DRAW_N_PLAY, 5, nullptr, &P::lastUnlockedDrawAndPlayLevel},
    };
    for (const Case& c : cases) {
        // A scoped enum has no implicit conversion to a number, hence the cast for the trace.
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(MConstants::environmentForMode(c.mode), c.environment);
        P data;
        // Addresses are compared, not values: in a fresh profile several level fields may hold the
        // same number, and a value check would then accept the wrong field.
        EXPECT_EQ(game::selectedLevel(data, c.mode), c.selected ? &(data.*c.selected) : nullptr);
        // This one returns a reference, so unlike selectedLevel() it has no way to say "none", and
        // each mode in the table names a field.
        EXPECT_EQ(&game::lastUnlockedLevel(data, c.mode), &(data.*c.lastUnlocked));
    }
}

}  // namespace
