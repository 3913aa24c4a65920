// game/core/PlayerDataSerializeable.cpp
#include "game/core/PlayerDataSerializeable.h"

namespace game {

using GAME_MODES = MConstants::GAME_MODES;

// Maps a game mode to its level fields inside the given profile. Both functions hand out access to
// the field itself, so a write through the result changes the profile, and the result must not
// outlive it. selectedLevel() can return null, which callers have to check; lastUnlockedLevel()
// refers to a field in every case.
std::int32_t* selectedLevel(PlayerDataSerializeable& data, GAME_MODES mode) {
    switch (mode) {
        case GAME_MODES::MODERN:
            return &data.currentSelectFarmLevel;
        case GAME_MODES::AMU:
            return &data.currentSelectModernLevel;
        case GAME_MODES::CLIMBING:
            return &data.currentSelectedClimbingLevel;
        case GAME_MODES::AMUSEMENTPARKING:
            return &data.currentSelectedAmusementparkingLevel;
        case GAME_MODES::DRAW_N_PLAY:
            return nullptr;
    }
    return nullptr;
}

std::int32_t& lastUnlockedLevel(PlayerDataSerializeable& data, GAME_MODES mode) {
    switch (mode) {
        case GAME_MODES::MODERN:
            return data.LastUnlockedFarmLevel;
        case GAME_MODES::AMU:
            return data.LastUnlockedModernLevel;
        case GAME_MODES::CLIMBING:
            return data.LastUnlockedClimbingLevel;
        case GAME_MODES::AMUSEMENTPARKING:
            return data.lastUnlockedAmusementparkingLevel;
        case GAME_MODES::DRAW_N_PLAY:
            break;
    }
    // Draw-and-play breaks out to here, and a number outside the enum ends here too.
    return data.lastUnlockedDrawAndPlayLevel;
}

}  // namespace game
