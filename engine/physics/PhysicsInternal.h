// engine/physics/PhysicsInternal.h
// The physics system's own bookkeeping over the simulation library: what stands behind each
// collider and body. Included only by engine/physics sources; never by other folders.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Transform;
class RigidBody;
class WheelCollider;
}  // namespace engine

namespace engine::physics_detail {

struct BodyProxy;
struct ColliderProxy;

/// The user pointer of every simulation object.
struct ObjectInfo {
    Collider* collider = nullptr;  ///< single-collider objects (static colliders, triggers)
    BodyProxy* body = nullptr;     ///< the body it belongs to
    int layer = 0;
    bool trigger = false;
    /// Static colliders of one layer share one compound object; its children by index.
    std::vector<ColliderProxy*>* group = nullptr;
};

struct ColliderProxy {
    Collider* collider = nullptr;
    BodyProxy* body = nullptr;  ///< bound body; nullptr while static or unbound
    bool bound = false;         ///< placed in the simulation (static object or part of a body)
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  ///< static colliders and triggers only
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    ObjectInfo info;
    std::uint32_t lastPoseChanges = 0;  ///< static ones: the transform's count at the last pose
    glm::mat4 localToBody{1.0f};        ///< triggers on a body: pose in the body object's frame
    int childIndex = -1;                ///< index among the body's or the static group's children
    int staticGroup = -1;
    const Transform* transform = nullptr;  ///< the collider's, for the per-step move check ///<
                                           ///< layer of the static group it is a child of, or -1
};

struct BodyProxy {
    RigidBody* body = nullptr;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderProxy*> children;  ///< compound children, by child index
    std::vector<ColliderProxy*> triggers;
    std::vector<WheelCollider*> wheels;
    ObjectInfo info;
    bool needsRebuild = true;
    // Settings as last given to the simulation.
    float mass = 0.0f;
    bool kinematic = false;
    glm::vec3 com{0.0f};  ///< object frame
    // The object's pose as last written or read, to notice teleports.
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // State just before the step, for contact speeds.
    glm::vec3 preVelocity{0.0f};
    glm::vec3 preAngularVelocity{0.0f};
    glm::vec3 preCom{0.0f};
};

/// Reach into the components' simulation state, for engine/physics sources only.
struct Access {
    static BodyProxy*& proxy(RigidBody& b);
    static ColliderProxy*& proxy(Collider& c);
    static glm::vec3& centerOfMass(RigidBody& b);
    static bool& centerOfMassSet(RigidBody& b);
    static Ref<RigidBody>& wheelBody(WheelCollider& w);
    static bool& wheelRegistered(WheelCollider& w);
    static void simulateWheels(WheelCollider* const* wheels, int count, RigidBody& body, float dt);
};

inline btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine::physics_detail
