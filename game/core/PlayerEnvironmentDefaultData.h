// game/core/PlayerEnvironmentDefaultData.h
// One environment's starting price and lock in the scene's default profile.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class PlayerEnvironmentDefaultData final : public engine::Component {
public:
    std::int32_t ID = 0;           ///< 1-based environment number
    std::int32_t UnlockPrice = 0;  ///< gold
    bool isLocked = false;
};

}  // namespace game
