// game/core/PlayerEnvironment.h
// One environment of the profile, at position ID - 1 of its list. Stored in this order.
#pragma once

#include <cstdint>

namespace game {

struct PlayerEnvironment {
    std::int32_t ID = 0;           ///< environment number
    std::int32_t UnlockPrice = 0;  ///< gold
    bool isLocked = false;

    bool operator==(const PlayerEnvironment&) const = default;
};

}  // namespace game
