// engine/physics/PhysicsSystem.h
// The physics of one World: its bodies, colliders and wheels in one simulation, stepped once per
// fixed step (0.02 s of scaled time), with trigger and contact callbacks delivered right after.
// Create one beside the World (the app and tests do) and keep it alive while the World runs;
// components find it through their World. Either may go first. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class RigidBody;
class WheelCollider;
class World;

class PhysicsSystem final : public EngineSystem {
public:
    /// Registers itself with `world`.
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The system of `world`, or nullptr.
    static PhysicsSystem* of(const World* world);

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};  ///< m/s²
    std::uint64_t stepCount() const { return m_stepCount; }

    // [SECTION] Casts (see Physics); `ignore` is skipped along with its colliders
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance, std::uint32_t layerMask,
                                      QueryTriggerInteraction triggers,
                                      const RigidBody* ignore = nullptr);
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius,
                                         const glm::vec3& direction, float maxDistance,
                                         std::uint32_t layerMask, QueryTriggerInteraction triggers,
                                         const RigidBody* ignore = nullptr);

    // [SECTION] Membership, for the components themselves
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void refreshCollider(Collider& c);
    void addBody(RigidBody& b);
    void removeBody(RigidBody& b);
    void addWheel(WheelCollider& w);
    void removeWheel(WheelCollider& w);
    /// Brings the simulation up to date with the scene (bindings, poses); runs before each step
    /// and before each cast.
    void sync();

    struct Impl;

private:
    void physicsStep(float stepSeconds) override;
    void collectEvents();
    /// phase 0 enter, 1 stay, 2 exit; to both colliders' objects.
    void deliverTrigger(int phase, Collider& trigger, Collider& other);

    World& m_world;
    std::unique_ptr<Impl> m_impl;
    std::uint64_t m_stepCount = 0;
};

}  // namespace engine
