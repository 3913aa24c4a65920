// game/vehicle/LevelRoute.h
// The designer's drive line through a level: points on the ground in order, each with the speed
// to hold towards it. The autopilot follows it to prove the level can be won, and the level
// verifier drives every level with it.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

struct RoutePoint {
    glm::vec3 position{0.0f};  ///< m, world space; the car aims at it
    float speed = 15.0f;       ///< km/h to hold while heading here; negative: reverse
};

class LevelRoute final : public engine::Component {
public:
    std::vector<RoutePoint> points;
    float arriveRadius = 1.5f;  ///< m: a point counts as reached this close
    /// m/s² the line is driven braking with for its slower points: a racing line brakes late
    /// and hard. 0: the autopilot's own, gentle enough to park.
    float deceleration = 0.0f;
};

}  // namespace game
