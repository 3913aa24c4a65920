// platform/vehicle/AntiRollBar.cpp
#include "platform/vehicle/AntiRollBar.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace platform {

namespace {

/// 0 fully compressed, 1 fully extended or in the air.
float travel(const engine::WheelCollider& w) {
    const auto hit = w.getGroundHit();
    // A suspension without travel also counts as extended, which keeps the division below from
    // dividing by zero.
    if (!hit || w.suspensionDistance <= 0.0f) {
        return 1.0f;
    }
    // Measured along the wheel's own up axis, so a tilted car reads correctly. With radius 0.3 and
    // suspension 0.2, a hit 0.4 below gives (0.4 - 0.3) / 0.2 = 0.5.
    const float fromTop = glm::dot(w.transform().position() - hit->point, w.transform().up());
    return std::clamp((fromTop - w.radius) / w.suspensionDistance, 0.0f, 1.0f);
}

}  // namespace

void applyAntiRollBar(engine::RigidBody& body, const engine::WheelCollider& left,
                      const engine::WheelCollider& right, float stiffness) {
    if (stiffness <= 0.0f) {
        return;
    }
    // Travels of 0.2 left and 0.7 right at stiffness 1000 give -500: the body is pushed up at the
    // left wheel and down at the right.
    const float force = (travel(left) - travel(right)) * stiffness;
    if (left.isGrounded()) {
        body.addForceAtPosition(left.transform().up() * -force, left.wheelCenter());
    }
    if (right.isGrounded()) {
        body.addForceAtPosition(right.transform().up() * force, right.wheelCenter());
    }
}

}  // namespace platform
