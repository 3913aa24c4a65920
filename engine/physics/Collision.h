// engine/physics/Collision.h
// What a component hears when its object starts touching another: the other collider, body and
// object, how fast they met and where they touch.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    glm::vec3 point{0.0f};    ///< world position, m
    glm::vec3 normal{0.0f};   ///< world, unit, out of the other collider towards this one
    float separation = 0.0f;  ///< m, negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// Valid during the onCollisionEnter call only.
struct Collision {
    Collider* collider = nullptr;       ///< the other collider
    RigidBody* rigidbody = nullptr;     ///< the other collider's body; nullptr for a static one
    SceneObject* gameObject = nullptr;  ///< the other collider's object
    /// m/s, the other side's velocity relative to this side at the first contact point, as it
    /// was just before the step in which they met.
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
