// engine/physics/CapsuleCollider.h
// A capsule collider: `height` end to end along the axis `direction` (0 X, 1 Y, 2 Z), `radius`.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    glm::vec3 center{0.0f};  ///< m, object frame
    float radius = 0.5f;     ///< m
    float height = 2.0f;     ///< m, including both caps
    int direction = 1;       ///< 0 X, 1 Y, 2 Z

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::CAPSULE;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
};

}  // namespace engine
