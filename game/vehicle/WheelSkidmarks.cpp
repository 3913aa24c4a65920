// game/vehicle/WheelSkidmarks.cpp
#include "game/vehicle/WheelSkidmarks.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"

namespace game {

void WheelSkidmarks::start() {
    // Both references are settled here once; a wheel without a collider, or a vehicle unset or
    // without a rigid body, leaves one null, and fixedUpdate() then samples nothing.
    m_wheel = getComponent<engine::WheelCollider>();
    m_rigidbody = vehicle ? vehicle->getComponent<engine::RigidBody>() : nullptr;
    findSkidmarks("WheelSkidmarks");
}

void WheelSkidmarks::fixedUpdate() {
    if (m_wheel && m_rigidbody) {
        sample(m_wheel->getGroundHit(), m_rigidbody->velocity(), engine::Time::fixedDeltaTime());
    }
}

}  // namespace game
