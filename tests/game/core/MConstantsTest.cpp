// tests/game/core/MConstantsTest.cpp
#include "game/core/MConstants.h"

#include <gtest/gtest.h>

#include "game/core/PlayerDataSerializeable.h"

namespace {

using game::MConstants;
using GAME_MODES = MConstants::GAME_MODES;

TEST(MConstants, EachEnvironmentNumberLoadsItsSceneAndOthersLoadNone) {
    struct Case {
        std::int32_t number;
        const char* scene;  ///< nullptr: none
    };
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
        if (scene && c.scene) {
            EXPECT_EQ(*scene, c.scene);
        }
    }
}

TEST(MConstants, EachModeHasItsEnvironmentAndItsOwnLevelFields) {
    struct Case {
        GAME_MODES mode;
        std::int32_t environment;
        std::int32_t game::PlayerDataSerializeable::*selected;  ///< nullptr: none
        std::int32_t game::PlayerDataSerializeable::*lastUnlocked;
    };
    using P = game::PlayerDataSerializeable;
    const Case cases[] = {
        {GAME_MODES::MODERN, 3, &P::currentSelectFarmLevel, &P::LastUnlockedFarmLevel},
        {GAME_MODES::AMU, 1, &P::currentSelectModernLevel, &P::LastUnlockedModernLevel},
        {GAME_MODES::CLIMBING, 2, &P::currentSelectedClimbingLevel, &P::LastUnlockedClimbingLevel},
        {GAME_MODES::AMUSEMENTPARKING, 4, &P::currentSelectedAmusementparkingLevel,
         &P::lastUnlockedAmusementparkingLevel},
        {GAME_MODES::DRAW_N_PLAY, 5, nullptr, &P::lastUnlockedDrawAndPlayLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(MConstants::environmentForMode(c.mode), c.environment);
        P data;
        EXPECT_EQ(game::selectedLevel(data, c.mode), c.selected ? &(data.*c.selected) : nullptr);
        EXPECT_EQ(&game::lastUnlockedLevel(data, c.mode), &(data.*c.lastUnlocked));
    }
}

}  // namespace
