// engine/physics/RigidBody.h
// A body moved by the physics step: mass, velocities, drag, gravity, constraints, forces. Its
// colliders are those on its object and below it (down to a child with its own body). A dynamic
// body writes its pose to the transform after every step; a kinematic one follows its transform.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsSystem;
namespace physics_detail {
struct BodyProxy;
struct Access;
}  // namespace physics_detail

enum class ForceMode {
    FORCE,            ///< N, spread over the step
    ACCELERATION,     ///< m/s², spread over the step, mass ignored
    IMPULSE,          ///< N·s, at once
    VELOCITY_CHANGE,  ///< m/s, at once, mass ignored
};

/// Axes a body may not move along or turn about (world axes), combinable with |.
enum RigidbodyConstraints : std::uint32_t {
    FREEZE_NONE = 0,
    FREEZE_POSITION_X = 1u << 1,
    FREEZE_POSITION_Y = 1u << 2,
    FREEZE_POSITION_Z = 1u << 3,
    FREEZE_ROTATION_X = 1u << 4,
    FREEZE_ROTATION_Y = 1u << 5,
    FREEZE_ROTATION_Z = 1u << 6,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
};

class RigidBody final : public Component {
public:
    // Settings, read at every physics step (change them at any time).
    float mass = 1.0f;          ///< kg
    float drag = 0.0f;          ///< 1/s: velocity loses drag * step of itself per step
    float angularDrag = 0.05f;  ///< 1/s, likewise for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;  ///< follows its transform; pushes, is not pushed
    std::uint32_t constraints = FREEZE_NONE;
    float maxAngularVelocity = 7.0f;  ///< rad/s

    // [SECTION] State (main thread, between awake and onDestroy)
    glm::vec3 velocity() const;  ///< m/s, world
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  ///< rad/s, world
    void setAngularVelocity(const glm::vec3& w);
    /// m/s of the body's material at a world point.
    glm::vec3 getPointVelocity(const glm::vec3& worldPoint) const;
    /// Centre of mass in the object's frame; by default the middle of its colliders' bounds.
    glm::vec3 centerOfMass() const;
    void setCenterOfMass(const glm::vec3& local);
    void resetCenterOfMass();
    glm::vec3 worldCenterOfMass() const;
    /// Pose of the body as the physics step sees it (the object's origin).
    glm::vec3 position() const;
    glm::quat rotation() const;
    /// Teleports the body (and its object).
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    // [SECTION] Forces; ignored by kinematic bodies
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::FORCE);
    void addRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::FORCE);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::FORCE);  ///< N·m
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::FORCE);
    /// A blast at `centre` of `radius` m: full `force` at the centre falling linearly to 0 at the
    /// edge, pushing from the centre (moved `upwardsModifier` m down, which lifts the body).
    void addExplosionForce(float force, const glm::vec3& centre, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::FORCE);

    // [SECTION] For wheels and other in-step solvers
    float inverseMass() const;
    /// World inverse inertia tensor, 1/(kg·m²).
    glm::mat3 inverseInertiaWorld() const;

private:
    friend struct physics_detail::Access;
    void onEnable() override;
    void onDisable() override;

    physics_detail::BodyProxy* m_proxy = nullptr;  // owned by the physics system
    glm::vec3 m_centerOfMass{0.0f};
    bool m_centerOfMassSet = false;
};

}  // namespace engine
