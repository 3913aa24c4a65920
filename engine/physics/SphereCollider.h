// engine/physics/SphereCollider.h
// A sphere collider of `radius` about `center`, scaled by the object's largest scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    glm::vec3 center{0.0f};  ///< m, object frame
    float radius = 0.5f;     ///< m

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::SPHERE;
        s.center = center;
        s.radius = radius;
        return s;
    }
};

}  // namespace engine
