// platform/vehicle/ChaseCamera.cpp
#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace platform {

namespace {

constexpr float kDriverEyesPitch = 8.0f;  // degrees down

/// Shortest signed difference b - a in degrees, -180 to 180.
float angleDelta(float a, float b) {
    float d = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
    return d;
}

}  // namespace

void ChaseCamera::onDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ChaseCamera::snap() {
    place(1.0f);
}

void ChaseCamera::nextMode() {
    switch (cameraMode) {
        case CameraMode::TPS:
            cameraMode = CameraMode::FPS;
            break;
        case CameraMode::FPS:
            cameraMode = CameraMode::TOP;
            break;
        case CameraMode::TOP:
            cameraMode = CameraMode::TPS;
            break;
    }
}

void ChaseCamera::lateUpdate() {
    // A new view is cut to, not glided to: gliding out of the cabin would pass through the car.
    const bool following = m_placed && cameraMode == m_placedMode;
    const float dt = engine::Time::deltaTime();
    place(following ? 1.0f - std::exp(-followSpeed * dt) : 1.0f);
}

void ChaseCamera::place(float blend) {
    VehicleController* car = target ? target.get() : PlayerVehicles::active();
    if (!car) {
        return;
    }
    m_placedMode = cameraMode;
    const engine::Transform& t = car->transform();
    const glm::vec3 forward = t.forward();
    const float carHeading = glm::degrees(std::atan2(forward.x, forward.z));
    const VehicleData& s = car->vehicleData;
    engine::Transform& me = transform();

    if (cameraMode == CameraMode::FPS) {
        // Driver's eyes or bonnet, fixed to the car: no lag, or the view would swim in the cabin.
        const float top = s.body.groundClearance + s.body.height;
        const glm::vec3 local = hoodCamera
                                    ? glm::vec3(-s.body.width * 0.2f, top + s.cabin.height * 0.55f,
                                                s.cabin.offset - 0.1f * s.cabin.length)
                                    : glm::vec3(0.0f, top + 0.15f, s.body.length * 0.5f - 0.4f);
        // From the seat the eyes look ahead, a little down to the road over the cockpit drawn on
        // the view, whatever the orbit: looking back through it would show the dashboard over
        // the rear window.
        const glm::quat look =
            hoodCamera
                ? t.rotation() * glm::angleAxis(glm::radians(kDriverEyesPitch), glm::vec3(1, 0, 0))
                : t.rotation() * glm::angleAxis(glm::radians(orbitX), glm::vec3(0, 1, 0));
        me.setPositionAndRotation(t.transformPoint(local), look);
        m_heading = carHeading;
        m_placed = true;
        return;
    }

    m_heading = m_placed ? m_heading + angleDelta(m_heading, carHeading) * blend : carHeading;
    const float yaw = glm::radians(m_heading + orbitX);
    const glm::vec3 back(-std::sin(yaw), 0.0f, -std::cos(yaw));
    const glm::vec3 pivot =
        t.position() + glm::vec3(0.0f, s.body.groundClearance + s.body.height, 0.0f);

    glm::vec3 wanted;
    glm::vec3 lookAt = pivot;
    if (cameraMode == CameraMode::TOP) {
        wanted = pivot + glm::vec3(0.0f, topHeight, 0.0f) - back * 0.01f;
    } else {
        wanted = pivot + back * distance + glm::vec3(0.0f, s.cabin.height + height, 0.0f);
        lookAt = pivot - back * lookAhead;
    }
    const glm::vec3 current = me.position();
    glm::vec3 next = m_placed ? current + (wanted - current) * blend : wanted;

    // Keep a clear line from the car to the camera: pull in in front of any wall.
    const glm::vec3 ray = next - pivot;
    const float length = glm::length(ray);
    if (length > 1e-3f) {
        if (auto* physics = engine::PhysicsSystem::of(&owner().world())) {
            const auto hit =
                physics->sphereCast(pivot, wallMargin, ray / length, length, wallLayers,
                                    engine::QueryTriggerInteraction::IGNORE, car->body());
            if (hit) {
                next = pivot + ray / length * std::max(0.0f, hit->distance);
            }
        }
    }
    const glm::vec3 up = cameraMode == CameraMode::TOP ? -back : glm::vec3(0, 1, 0);
    me.setPosition(next);
    if (glm::length(lookAt - next) > 1e-3f) {
        me.lookAt(lookAt, up);
    }
    m_placed = true;
}

}  // namespace platform
