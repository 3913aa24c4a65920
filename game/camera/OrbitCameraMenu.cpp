// game/camera/OrbitCameraMenu.cpp
#include "game/camera/OrbitCameraMenu.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEvent.h"

namespace game {

namespace {

constexpr float kDragScale = 1000.0f;  // px of drag per degree of velocity, at gain 1

/// Euler angles read back in 0 to 360; a camera tipped 10 degrees down is at -10, not 350.
float signedDegrees(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

}  // namespace

void OrbitCameraMenu::start() {
    const glm::vec3 angles = transform().eulerAngles();
    rotationYAxis = angles.y;
    rotationXAxis = signedDegrees(angles.x);
    if (auto* body = getComponent<engine::RigidBody>()) {
        body->constraints |= engine::FREEZE_ROTATION;
    }
}

void OrbitCameraMenu::OnDrag(const engine::PointerEvent& data) {
    velocityX += data.delta.x * speed * xSpeed / kDragScale;
    velocityY += data.delta.y * speed * ySpeed / kDragScale;
}

void OrbitCameraMenu::update() {
    if (autoRotateOn) {
        velocityX += autoRotateSpeed * autoRotateValue * engine::Time::deltaTime();
    }
    autoRotateValue = autoRotateReverse ? -1.0f : 1.0f;
}

void OrbitCameraMenu::lateUpdate() {
    if (!target) {
        engine::Log::warn("Orbit Camera - No Target Set");
        return;
    }
    rotationYAxis += velocityX;
    rotationXAxis -= velocityY;
    if (rotationXAxis < -360.0f) {
        rotationXAxis += 360.0f;
    }
    if (rotationXAxis > 360.0f) {
        rotationXAxis -= 360.0f;
    }
    rotationXAxis = std::clamp(rotationXAxis, yMinLimit, yMaxLimit);
    const glm::quat rotation = engine::quatFromEuler({rotationXAxis, rotationYAxis, 0.0f});
    const glm::vec3 centre = target->transform().position();

    if (collision) {
        const glm::vec3 from = centre;
        const glm::vec3 to = transform().position();
        if (const auto hit = engine::Physics::linecast(from, to)) {
            // In front of the obstacle, and the shorter distance stays.
            distance = std::min(distance, hit->distance);
        }
    }
    transform().setRotation(rotation);
    transform().setPosition(centre + rotation * glm::vec3(0.0f, 0.0f, -distance));

    const float damping = std::clamp(engine::Time::deltaTime() * smoothTime, 0.0f, 1.0f);
    velocityX *= 1.0f - damping;
    velocityY *= 1.0f - damping;
}

}  // namespace game
