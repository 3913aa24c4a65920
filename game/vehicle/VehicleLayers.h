// game/vehicle/VehicleLayers.h
// The physics layer of what moves on the road and is in no navigation mesh: the cars (the
// player's and the computer's) and moving hurdles. Computer cars feel for it with their rays;
// the walls and kerbs they steer round by their path.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int kMovingObstacleLayer = 9;
inline constexpr std::uint32_t kMovingObstacleMask = 1u << kMovingObstacleLayer;

}  // namespace game
