// engine/render/Primitives.h
// Built-in shapes, centred on their local origin unless said otherwise, sizes in metres, with
// normals, tangents and texture coordinates. Boxes and wedges have flat faces; round shapes are
// smooth. `segments` counts the steps around a circle.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::primitives {

/// uvs 0..1 on every face, or tiled once per `uvTile` metres when that is above 0.
std::shared_ptr<Mesh> box(const glm::vec3& size = glm::vec3(1.0f), float uvTile = 0.0f);
/// Upright (along +Y).
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
/// Upright, narrowing from `bottomRadius` to `topRadius` (0 for a point): cones, posts, lamps.
std::shared_ptr<Mesh> cone(float bottomRadius, float topRadius, float height, int segments = 24);
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
/// Upright; `height` includes both hemispheres.
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
/// Flat on y = 0 facing +Y, `size` along X and Z; uvs repeat once per `uvTile` metres (0: once).
std::shared_ptr<Mesh> plane(const glm::vec2& size = glm::vec2(10.0f), int subdivisions = 1,
                            float uvTile = 0.0f);
/// A ramp: full height at +Z, down to nothing at -Z, flat bottom at y = -size.y / 2.
std::shared_ptr<Mesh> wedge(const glm::vec3& size = glm::vec3(1.0f));
/// A convex outline in the (z, y) plane, listed around it in either direction, extruded across
/// `width` along X and centred there; `bevel` (m) rounds the side edges with one chamfer.
std::shared_ptr<Mesh> extrudedProfile(const std::vector<glm::vec2>& zyOutline, float width,
                                      float bevel = 0.0f);
/// A wheel lying along X: a cylinder of `radius` and `width` whose rim and hub take the second
/// colour (vertex colours), the tyre the first.
std::shared_ptr<Mesh> wheel(float radius, float width, const glm::vec4& tyreColor,
                            const glm::vec4& rimColor, int segments = 24);

}  // namespace engine::primitives
