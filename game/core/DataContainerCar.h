// game/core/DataContainerCar.h
// One vehicle's starting values in the scene's default profile: prices, ratings and lock. A new
// profile copies them into its car list; an older profile gains the vehicles it lacks from them.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class DataContainerCar final : public engine::Component {
public:
    std::int32_t ID = 0;            ///< 1-based, the vehicle's position in the list
    std::int32_t UnlockPrice = 0;   ///< gold
    std::int32_t UpgradePrice = 0;  ///< cash
    std::int32_t UpgradeLevel = 0;
    float Speed = 0.0f;  ///< ratings shown as bars in the garage
    float Acceleration = 0.0f;
    float Control = 0.0f;
    float N2O = 0.0f;
    bool isLocked = false;
    bool isFullyUpgraded = false;
    std::int32_t UnlockLevel = 0;
};

}  // namespace game
