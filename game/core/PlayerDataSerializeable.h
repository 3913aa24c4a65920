// game/core/PlayerDataSerializeable.h
// The player's profile: progress, balances, settings and the vehicle and environment records,
// written whole to GameState.Gd. Members are in stored order with their stored names and types;
// the initial values are those of a newly made profile (a file that lacks a member reads it as
// zero instead, see ProfileCodec).
#pragma once

#include <cstdint>

#include "game/core/MConstants.h"
#include "game/core/PlayerCar.h"
#include "game/core/PlayerEnvironment.h"
#include "game/core/ProfileList.h"

namespace game {

struct PlayerDataSerializeable {
    std::int32_t PlayerGold = 100000;
    std::int32_t PlayerCash = 100000;
    std::int32_t Rank = 1;
    std::int32_t xpoints = 0;
    bool adspurchased = false;
    ProfileList<PlayerCar> CarsList = ProfileList<PlayerCar>::null();
    ProfileList<PlayerEnvironment> envioronmentList = ProfileList<PlayerEnvironment>::null();
    std::int32_t CurrentSelectedVehicle = 1;  ///< 1-based
    std::int32_t LastUnlockedVehicle = 1;
    std::int32_t CurrentCar = 1;
    std::int32_t CurrentFloor = 1;
    std::int32_t CurrentProp = 1;
    std::int32_t CurrentMode = 1;
    std::int32_t CurrentEnvironment = 1;  ///< see MConstants::sceneForEnvironment
    std::int32_t SelectedControl = 2;
    bool isSoundOn = true;
    bool isPromoClicked = false;
    bool isRateUSDone = false;
    bool isFlipedUI = false;
    // Level fields: the names do not follow the modes, see selectedLevel / lastUnlockedLevel.
    std::int32_t currentSelectFarmLevel = 1;
    std::int32_t currentSelectModernLevel = 1;
    std::int32_t currentSelectedClimbingLevel = 1;
    std::int32_t currentSelectedAmusementparkingLevel = 1;
    std::int32_t LastUnlockedModernLevel = 1;
    std::int32_t LastUnlockedClimbingLevel = 1;
    std::int32_t LastUnlockedFarmLevel = 1;
    std::int32_t lastUnlockedAmusementparkingLevel = 1;
    std::int32_t lastUnlockedDrawAndPlayLevel = 1;
    float SensivityValue = 1.0f;     ///< steering sensitivity
    float SensitivityValue2 = 1.0f;  ///< camera orbit sensitivity
    float BestTime = 500000.0f;
    bool isNotFirstTime = false;
    bool isHighQuality = false;
    bool isFpsOn = false;
    std::int64_t fetch_Time = 300;  ///< from the remote configuration
    bool AllowDoubleHit = true;
    bool ShowAppOpen = true;
    std::int32_t skinId = 0;
    std::int32_t steeringId = 0;
    std::int32_t hangingId = 0;
    std::int32_t gearsId = 0;
    std::int32_t dashItemsId = 0;
    std::int32_t dashboardId = 0;
    std::int32_t stickersId = 0;

    bool operator==(const PlayerDataSerializeable&) const = default;
};

/// The mode's selected-level field (none for DRAW_N_PLAY).
std::int32_t* selectedLevel(PlayerDataSerializeable& data, MConstants::GAME_MODES mode);
/// The mode's highest-unlocked-level field.
std::int32_t& lastUnlockedLevel(PlayerDataSerializeable& data, MConstants::GAME_MODES mode);

}  // namespace game
