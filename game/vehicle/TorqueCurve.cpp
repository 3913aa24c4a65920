// game/vehicle/TorqueCurve.cpp
#include "game/vehicle/TorqueCurve.h"

#include <cstddef>

namespace game {

// Joins neighbouring points with straight lines and holds the end values beyond them. Points must
// ascend in x, since the first segment ending at or above speed is used. Between (0, 100) and (10,
// 200), speed 4 gives 140.
float TorqueCurve::evaluate(float speed) const {
    if (points.empty()) {
        return 0.0f;
    }
    if (speed <= points.front().x) {
        return points.front().y;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec2& a = points[i - 1];
        const glm::vec2& b = points[i];
        if (speed <= b.x) {
            const float t = b.x > a.x ? (speed - a.x) / (b.x - a.x) : 1.0f;
            return a.y + (b.y - a.y) * t;
        }
    }
    return points.back().y;
}

}  // namespace game
