// engine/physics/MeshCollider.h
// A static triangle mesh collider (ground, ramps, kerbs). On a dynamic body it is ignored with a
// warning: only static and kinematic objects may carry one.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    std::vector<glm::vec3> vertices;  ///< m, object frame
    std::vector<int> indices;         ///< three per triangle, counter-clockwise seen from outside

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::MESH;
        s.vertices = &vertices;
        s.indices = &indices;
        return s;
    }
};

}  // namespace engine
