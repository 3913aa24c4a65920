// game/vehicle/TorqueCurve.h
// How much of a computer car's engine torque one gear gives at each road speed: a factor of the
// full torque, linear between the points and held flat past the ends.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace game {

struct TorqueCurve {
    /// (speed, factor), speed rising, in the computer car's speed unit (m/s times 3).
    std::vector<glm::vec2> points;

    /// The factor at `speed`; 0 for a curve without points.
    float evaluate(float speed) const;
};

}  // namespace game
