// game/core/PlayerCar.h
// One vehicle of the profile, at position ID - 1 of its car list. Stored member by member in
// this order; the names are the stored names.
#pragma once

#include <cstdint>

namespace game {

/// The upgrades a vehicle takes: at this UpgradeLevel it is fully upgraded.
inline constexpr std::int32_t kFullUpgradeLevel = 5;

struct PlayerCar {
    std::int32_t ID = 0;           ///< 1-based vehicle number
    std::int32_t UnlockPrice = 0;  ///< gold
    std::int32_t UnlockLevel = 0;
    std::int32_t UpgradePrice = 0;  ///< cash
    std::int32_t UpgradeLevel = 0;
    float Speed = 0.0f;  ///< the four performance ratings that upgrades raise
    float Acceleration = 0.0f;
    float Control = 0.0f;
    float N2O = 0.0f;
    bool isLocked = false;
    bool isFullyUpgraded = false;
    // Stored only: the game uses the profile-level items.
    std::int32_t skinId = 0;
    std::int32_t steeringId = 0;
    std::int32_t hangingId = 0;
    std::int32_t gearsId = 0;
    std::int32_t dashItemsId = 0;
    std::int32_t dashboardId = 0;
    std::int32_t stickersId = 0;

    bool operator==(const PlayerCar&) const = default;
};

}  // namespace game
