// engine/physics/Collider.cpp
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Ties a collider's enabling and disabling to its world's physics system and reads its body back
// through the proxy that system keeps; in a world without a system the calls do nothing and the
// body is nullptr.
RigidBody* Collider::attachedRigidbody() const {
    return m_proxy && m_proxy->body ? m_proxy->body->body : nullptr;
}

void Collider::refreshShape() {
    if (PhysicsSystem* system = PhysicsSystem::of(&owner().world())) {
        system->refreshCollider(*this);
    }
}

void Collider::onEnable() {
    if (PhysicsSystem* system = PhysicsSystem::of(&owner().world())) {
        system->addCollider(*this);
    }
}

void Collider::onDisable() {
    if (PhysicsSystem* system = PhysicsSystem::of(&owner().world())) {
        system->removeCollider(*this);
    }
}

}  // namespace engine
