// game/camera/OrbitCameraMenu.cpp
#include "game/camera/OrbitCameraMenu.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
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

// How far back from `centre` the camera can stand before the first obstacle, up to `distance`.
// The target's own colliders are looked through (the point circled may lie inside them), and so
// are trigger volumes, which hide nothing.
float OrbitCameraMenu::clearDistance(const glm::vec3& centre, const glm::vec3& back) const {
    constexpr int kMostLookedThrough = 4;
    constexpr float kPastSurface = 0.01f;  // m: the next cast starts just beyond a surface
    float walked = 0.0f;
    for (int i = 0; i <= kMostLookedThrough && walked < distance; ++i) {
        const auto hit = engine::Physics::raycast(centre + back * walked, back, distance - walked,
                                                  engine::Physics::kDefaultRaycastLayers,
                                                  engine::QueryTriggerInteraction::IGNORE);
        if (!hit) {
            return distance;
        }
        const engine::Transform& hitObject = hit->collider->owner().transform();
        if (!hitObject.isChildOf(target->transform()) && &hitObject != &target->transform()) {
            return walked + hit->distance;
        }
        walked += hit->distance + kPastSurface;
    }
    return distance;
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
    const glm::vec3 centre = target->transform().position() + glm::vec3(0.0f, targetHeight, 0.0f);
    const glm::vec3 back = rotation * glm::vec3(0.0f, 0.0f, -1.0f);

    // The cast reaches for the whole distance every frame, so the camera comes back out once the
    // obstacle has turned out of the way; pulled in for good, it would end up in the target.
    const float shown = collision ? clearDistance(centre, back) : distance;
    transform().setRotation(rotation);
    transform().setPosition(centre + back * shown);

    const float damping = std::clamp(engine::Time::deltaTime() * smoothTime, 0.0f, 1.0f);
    velocityX *= 1.0f - damping;
    velocityY *= 1.0f - damping;
}

}  // namespace game
