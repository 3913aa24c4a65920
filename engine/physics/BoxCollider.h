// engine/physics/BoxCollider.h
// A box collider: `size` edges centred at `center` in the object's frame, scaled with it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    glm::vec3 center{0.0f};  ///< m, object frame
    glm::vec3 size{1.0f};    ///< m

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::BOX;
        s.center = center;
        s.size = size;
        return s;
    }
};

}  // namespace engine
