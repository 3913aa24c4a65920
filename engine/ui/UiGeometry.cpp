// engine/ui/UiGeometry.cpp
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

namespace engine {

// Maps points between a widget's local frame and window pixels through the matrix toWindow, and
// builds the hit test and the bounds on those maps.
glm::vec2 UiGeometry::toWindowPoint(glm::vec2 local) const {
    const glm::vec3 p = toWindow * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

glm::vec2 UiGeometry::toLocalPoint(glm::vec2 window) const {
    const float det = glm::determinant(toWindow);
    // Without rotation the determinant's size is the two scales multiplied: 0.001 both ways gives
    // 1e-6 and is still inverted, a zero on either axis is not.
    if (std::abs(det) < 1e-12f) {
        return min;
    }
    const glm::vec3 p = glm::inverse(toWindow) * glm::vec3(window, 1.0f);
    return {p.x, p.y};
}

bool UiGeometry::containsWindowPoint(glm::vec2 window) const {
    // The determinant is tested here too, since toLocalPoint would answer min for a flattened
    // widget, and min counts as inside.
    if (size.x <= 0.0f || size.y <= 0.0f || std::abs(glm::determinant(toWindow)) < 1e-12f) {
        return false;
    }
    const glm::vec2 p = toLocalPoint(window);
    return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
}

std::array<glm::vec2, 4> UiGeometry::windowCorners() const {
    return {toWindowPoint(min), toWindowPoint({min.x, min.y + size.y}), toWindowPoint(min + size),
            toWindowPoint({min.x + size.x, min.y})};
}

UiRect UiGeometry::windowBounds() const {
    const auto corners = windowCorners();
    glm::vec2 lo = corners[0];
    glm::vec2 hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
