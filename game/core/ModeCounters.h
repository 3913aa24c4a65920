// game/core/ModeCounters.h
// The level counters of a game mode in the profile: the highest unlocked level, the selected
// level and the counter whose multiples prompt the rating. The profile's field names do not
// follow the modes ("Farm" belongs to MODERN, "Modern" to AMU), so every screen reads them here.
#pragma once

#include <cstdint>

#include "game/core/MConstants.h"

namespace game {

struct PlayerDataSerializeable;

/// Pointers into one profile; all null in draw-and-play, which keeps no selected level.
struct ModeCounters {
    std::int32_t* lastUnlocked = nullptr;
    std::int32_t* currentSelected = nullptr;
    std::int32_t* rateUs = nullptr;  ///< the counter whose multiples of 5 prompt the rating
};

ModeCounters countersOf(MConstants::GAME_MODES mode, PlayerDataSerializeable& data);

}  // namespace game
