// engine/physics/RigidBody.cpp
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

using namespace physics_detail;

namespace {

/// The simulation body, built first if the body was enabled since the last step.
btRigidBody* simBody(const RigidBody& b, BodyProxy* proxy) {
    // With no proxy the body is not in any simulation, so there is nothing to build and callers
    // fall back to their own defaults.
    if (!proxy) {
        return nullptr;
    }
    // A missing or outdated Bullet body is brought up to date on demand, so even a getter may run
    // a full sync. The result can still be null, which every caller checks.
    if (!proxy->rb || proxy->needsRebuild) {
        if (PhysicsSystem* system = PhysicsSystem::of(&b.owner().world())) {
            system->sync();
        }
    }
    return proxy->rb.get();
}

// The body for forces and torques, or null if it is kinematic by either the proxy's flag or the
// current setting, which may have changed since the proxy was last updated. It also wakes the
// body, because Bullet does not move a sleeping one.
btRigidBody* dynamicBody(const RigidBody& b, BodyProxy* proxy) {
    btRigidBody* rb = simBody(b, proxy);
    if (!rb || proxy->kinematic || b.isKinematic) {
        return nullptr;
    }
    rb->activate(true);
    return rb;
}

// Rebuilds the inertia tensor from Bullet's inverse diagonal as R * D * transpose(R). An axis with
// inverse 0 cannot turn; it gets 0 here instead of a division by zero.
glm::mat3 inertiaWorld(const btRigidBody& rb) {
    const btVector3 inv = rb.getInvInertiaDiagLocal();
    const btVector3 diag(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                         inv.z() > 0 ? 1 / inv.z() : 0);
    const btMatrix3x3& r = rb.getWorldTransform().getBasis();
    const btMatrix3x3 m = r.scaled(diag) * r.transpose();
    glm::mat3 out;
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) {
            // Bullet indexes by row first, glm by column first.
            out[c][row] = m[row][c];
        }
    }
    return out;
}

}  // namespace

glm::vec3 RigidBody::velocity() const {
    const btRigidBody* rb = simBody(*this, m_proxy);
    return rb ? toGlm(rb->getLinearVelocity()) : glm::vec3(0.0f);
}

void RigidBody::setVelocity(const glm::vec3& v) {
    if (btRigidBody* rb = simBody(*this, m_proxy)) {
        rb->setLinearVelocity(toBt(v));
        // A sleeping body would keep the new velocity without moving.
        rb->activate(true);
    }
}

glm::vec3 RigidBody::angularVelocity() const {
    const btRigidBody* rb = simBody(*this, m_proxy);
    return rb ? toGlm(rb->getAngularVelocity()) : glm::vec3(0.0f);
}

void RigidBody::setAngularVelocity(const glm::vec3& w) {
    if (btRigidBody* rb = simBody(*this, m_proxy)) {
        rb->setAngularVelocity(toBt(w));
        rb->activate(true);
    }
}

glm::vec3 RigidBody::getPointVelocity(const glm::vec3& worldPoint) const {
    const btRigidBody* rb = simBody(*this, m_proxy);
    if (!rb) {
        return glm::vec3(0.0f);
    }
    // Bullet wants the offset from the centre of mass in world axes, and adds angular velocity x
    // offset to the linear velocity: turning at (0, 2, 0) with offset (0, 0, 1) adds (2, 0, 0).
    return toGlm(
        rb->getVelocityInLocalPoint(toBt(worldPoint) - rb->getWorldTransform().getOrigin()));
}

glm::vec3 RigidBody::centerOfMass() const {
    return m_centerOfMass;
}

void RigidBody::setCenterOfMass(const glm::vec3& local) {
    m_centerOfMass = local;
    m_centerOfMassSet = true;
}

void RigidBody::resetCenterOfMass() {
    m_centerOfMassSet = false;
    if (m_proxy) {
        // Makes the next simBody call sync first; m_centerOfMass keeps its old value until
        // something else writes it.
        m_proxy->needsRebuild = true;
    }
}

glm::vec3 RigidBody::worldCenterOfMass() const {
    const btRigidBody* rb = simBody(*this, m_proxy);
    // Bullet places a body's origin at its centre of mass, not at the object's origin.
    return rb ? toGlm(rb->getWorldTransform().getOrigin())
              : transform().transformPoint(m_centerOfMass);
}

glm::vec3 RigidBody::position() const {
    const btRigidBody* rb = simBody(*this, m_proxy);
    if (!rb) {
        return transform().position();
    }
    const btTransform& t = rb->getWorldTransform();
    // Steps back from the centre of mass to the object's origin: unrotated, with the centre at (0,
    // 2, 0) and com (0, 0.5, 0), the result is (0, 1.5, 0).
    return toGlm(t.getOrigin()) - toGlm(t.getRotation()) * m_proxy->com;
}

glm::quat RigidBody::rotation() const {
    const btRigidBody* rb = simBody(*this, m_proxy);
    return rb ? glm::normalize(toGlm(rb->getWorldTransform().getRotation()))
              : transform().rotation();
}

void RigidBody::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    // The transform moves first, so a sync started by simBody already finds the new pose.
    transform().setPositionAndRotation(p, q);
    if (btRigidBody* rb = simBody(*this, m_proxy)) {
        // The inverse of position(): the object's pose, then the shift by com along its rotated
        // axes. Velocities are left alone.
        const btTransform t = btTransform(toBt(q), toBt(p)) *
                              btTransform(btQuaternion::getIdentity(), toBt(m_proxy->com));
        rb->setWorldTransform(t);
        // Bullet interpolates from this second transform, which would otherwise still hold the
        // pose before the teleport.
        rb->setInterpolationWorldTransform(t);
        // Read back from the transform rather than copied from p and q, so that these match what
        // it reports, rounding included.
        m_proxy->lastPosition = transform().position();
        m_proxy->lastRotation = transform().rotation();
    }
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* rb = dynamicBody(*this, m_proxy);
    if (!rb) {
        return;
    }
    const btVector3 f = toBt(force);
    // An inverse mass of 0 means immovable; m is then 0 and the mass-independent modes do nothing.
    const btScalar m = rb->getInvMass() > 0 ? 1 / rb->getInvMass() : 0;
    switch (mode) {
        case ForceMode::FORCE:
            rb->applyCentralForce(f);
            break;
        case ForceMode::ACCELERATION:
            // Multiplying by the mass cancels Bullet's later division: 3 m/s² on 2 kg becomes 6 N.
            // VELOCITY_CHANGE does the same with an impulse.
            rb->applyCentralForce(f * m);
            break;
        case ForceMode::IMPULSE:
            rb->applyCentralImpulse(f);
            break;
        case ForceMode::VELOCITY_CHANGE:
            rb->applyCentralImpulse(f * m);
            break;
    }
}

void RigidBody::addRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    // Turns the force by the transform's rotation, not by the simulated body's.
    addForce(transform().rotation() * localForce, mode);
}

void RigidBody::addTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* rb = dynamicBody(*this, m_proxy);
    if (!rb) {
        return;
    }
    // The inertia tensor plays the part that mass has in addForce, so the requested angular
    // acceleration or velocity change comes out whatever the body's shape.
    const glm::vec3 scaled = (mode == ForceMode::ACCELERATION || mode == ForceMode::VELOCITY_CHANGE)
                                 ? inertiaWorld(*rb) * torque
                                 : torque;
    if (mode == ForceMode::FORCE || mode == ForceMode::ACCELERATION) {
        rb->applyTorque(toBt(scaled));
    } else {
        rb->applyTorqueImpulse(toBt(scaled));
    }
}

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
    btRigidBody* rb = dynamicBody(*this, m_proxy);
    if (!rb) {
        return;
    }
    // The lever arm from the centre of mass, in world axes; a force off the centre also turns the
    // body.
    const btVector3 rel = toBt(worldPoint) - rb->getWorldTransform().getOrigin();
    const btScalar m = rb->getInvMass() > 0 ? 1 / rb->getInvMass() : 0;
    const btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::FORCE:
            rb->applyForce(f, rel);
            break;
        case ForceMode::ACCELERATION:
            // Only mass is cancelled here, so the resulting turn still depends on the body's
            // inertia, unlike in addTorque.
            rb->applyForce(f * m, rel);
            break;
        case ForceMode::IMPULSE:
            rb->applyImpulse(f, rel);
            break;
        case ForceMode::VELOCITY_CHANGE:
            rb->applyImpulse(f * m, rel);
            break;
    }
}

void RigidBody::addExplosionForce(float force, const glm::vec3& centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
    const glm::vec3 target = worldCenterOfMass();
    const glm::vec3 from = centre - glm::vec3(0.0f, upwardsModifier, 0.0f);
    // Range and falloff use the true centre; only the direction uses the lowered one. With the
    // body 3 m to the side at equal height and a modifier of 4, the push is 0.6 sideways and 0.8
    // up.
    const float distance = glm::length(target - centre);
    if (radius > 0.0f && distance >= radius) {
        return;
    }
    // At 4 m of a 10 m radius, 0.6 of the force remains. A radius of 0 or less means full force at
    // any distance.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    glm::vec3 dir = target - from;
    const float len = glm::length(dir);
    // A body right at the lowered centre has no direction to be pushed in, so it goes straight up.
    dir = len > 1e-5f ? dir / len : glm::vec3(0.0f, 1.0f, 0.0f);
    addForce(dir * (force * falloff), mode);
}

float RigidBody::inverseMass() const {
    const btRigidBody* rb = simBody(*this, m_proxy);
    // Without a simulated body, 0 makes it count as immovable in impulse formulas.
    return rb ? rb->getInvMass() : 0.0f;
}

glm::mat3 RigidBody::inverseInertiaWorld() const {
    const btRigidBody* rb = simBody(*this, m_proxy);
    if (!rb) {
        return glm::mat3(0.0f);
    }
    const btMatrix3x3& m = rb->getInvInertiaTensorWorld();
    glm::mat3 out;
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) {
            out[c][row] = m[row][c];
        }
    }
    return out;
}

void RigidBody::onEnable() {
    // The system is looked up each time rather than stored, since it may be created after the
    // World or destroyed before it; without one, nothing is registered.
    if (PhysicsSystem* system = PhysicsSystem::of(&owner().world())) {
        system->addBody(*this);
    }
}

void RigidBody::onDisable() {
    if (PhysicsSystem* system = PhysicsSystem::of(&owner().world())) {
        system->removeBody(*this);
    }
}

}  // namespace engine
