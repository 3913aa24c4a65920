// game/core/MConstants.cpp
#include "game/core/MConstants.h"

namespace game {

// Resets the class-wide state and translates between modes, environment numbers, scenes and mode
// names. A mode reaches its scene in two steps: CLIMBING gives environment 2, which gives the
// current value of ClimbingModeEnv. The reset repeats the header's initial values, so a change to
// one must be made in both.
void MConstants::resetToProgramStart() {
    CurrentLevelNumber = 15;
    MaxLevelsInPage = 25;
    isPlayerWin = false;
    isGameOver = false;
    OffCityEnv = "Car_Parking";
    FreeModeEnv = "City_Car_Parking_Final";
    ClimbingModeEnv = "Climb_Parking_Env";
    HolidayModeEnv = "My Holiday Car 01";
    Env_3 = "DrawAndPlay";
    RATE_US.clear();
    isGameStarted = false;
    collisionCount = 0;
    maxCollisions = 3;
    allowCollision = true;
    MAX_LEVELS = kMostLevels;
    ISNATIVE_AD_LOADED = false;
    AdsCount = 0;
    isRetry = false;
    CurrentGameMode = GAME_MODES::MODERN;
}

std::optional<std::string> MConstants::sceneForEnvironment(std::int32_t environmentNumber) {
    switch (environmentNumber) {
        case 1:
            return OffCityEnv;
        case 2:
            return ClimbingModeEnv;
        case 3:
            return FreeModeEnv;
        case 4:
            return HolidayModeEnv;
        case 5:
            return Env_3;
        default:
            return std::nullopt;
    }
}

// The environment number is not the mode's own value: MODERN is 0 but plays in 3, and
// AMUSEMENTPARKING is 3 but plays in 4.
std::int32_t MConstants::environmentForMode(GAME_MODES mode) {
    switch (mode) {
        case GAME_MODES::MODERN:
            return 3;
        case GAME_MODES::AMU:
            return 1;
        case GAME_MODES::CLIMBING:
            return 2;
        case GAME_MODES::AMUSEMENTPARKING:
            return 4;
        case GAME_MODES::DRAW_N_PLAY:
            return 5;
    }
    // Reached only by a value outside the enum; sceneForEnvironment has no scene for 0.
    return 0;
}

std::string_view MConstants::gameModeName(GAME_MODES mode) {
    for (const auto& [m, name] : kGameModeNames) {
        if (m == mode) {
            return name;
        }
    }
    // No mode has this name, so gameModeFromName does not read it back.
    return "?";
}

std::optional<MConstants::GAME_MODES> MConstants::gameModeFromName(std::string_view name) {
    for (const auto& [mode, n] : kGameModeNames) {
        if (n == name) {
            return mode;
        }
    }
    return std::nullopt;
}

}  // namespace game
