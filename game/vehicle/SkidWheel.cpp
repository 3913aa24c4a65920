// game/vehicle/SkidWheel.cpp
#include "game/vehicle/SkidWheel.h"

#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "game/vehicle/ComputerCarController.h"

namespace game {

// Takes the body from the object carController sits on, so that reference must be set before this
// runs; without it m_rigidbody is null and fixedUpdate samples nothing.
void SkidWheel::start() {
    m_wheel = getComponent<engine::WheelCollider>();
    m_rigidbody = carController ? carController->getComponent<engine::RigidBody>() : nullptr;
    findSkidmarks("SkidWheel");
}

void SkidWheel::fixedUpdate() {
    if (m_wheel && m_rigidbody) {
        sample(m_wheel->getGroundHit(), m_rigidbody->velocity(), engine::Time::fixedDeltaTime());
    }
}

}  // namespace game
