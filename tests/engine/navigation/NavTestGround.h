// tests/engine/navigation/NavTestGround.h
// Small grounds for the navigation tests: a flat 40 m square, its top at height 0, with walls
// and raised platforms added where a test needs them.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavGeometry.h"

namespace test {

inline constexpr float kGroundHalf = 20.0f;  // m
inline constexpr float kWallHeight = 2.0f;   // m

inline engine::NavGeometry flatSquare() {
    engine::NavGeometry g;
    g.addBox(glm::mat4(1.0f), {0.0f, -0.5f, 0.0f}, {2.0f * kGroundHalf, 1.0f, 2.0f * kGroundHalf});
    return g;
}

/// A 0.4 m thick wall standing on the ground from (x0, z0) to (x1, z1), along x or along z.
inline void addWall(engine::NavGeometry& g, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 mid = 0.5f * (from + to);
    const glm::vec2 extent = glm::abs(to - from) + glm::vec2(0.4f);
    g.addBox(glm::mat4(1.0f), {mid.x, 0.5f * kWallHeight, mid.y},
             {extent.x, kWallHeight, extent.y});
}

/// The square with a wall across it at z = 0 from the left edge to x = 10: the way from one
/// side to the other goes round the wall's end.
inline engine::NavGeometry squareWithWall() {
    engine::NavGeometry g = flatSquare();
    addWall(g, {-kGroundHalf, 0.0f}, {10.0f, 0.0f});
    return g;
}

}  // namespace test
