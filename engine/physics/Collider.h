// engine/physics/Collider.h
// The base of the shapes that collide: box, sphere, capsule and static triangle mesh. A collider
// on an object with a RigidBody, or below one, is part of that body (several make one compound
// body); any other collider is static. A trigger collider reports overlaps instead of colliding.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RigidBody;
class PhysicsSystem;
namespace physics_detail {
struct ColliderProxy;
struct Access;
}  // namespace physics_detail

/// The plain description of a collider's shape, in the collider object's own frame (unscaled).
struct ColliderShape {
    enum class Kind { BOX, SPHERE, CAPSULE, MESH };
    Kind kind = Kind::BOX;
    glm::vec3 center{0.0f};                            ///< m
    glm::vec3 size{1.0f};                              ///< m, box edges
    float radius = 0.5f;                               ///< m, sphere and capsule
    float height = 2.0f;                               ///< m, capsule end to end
    int direction = 1;                                 ///< capsule axis: 0 X, 1 Y, 2 Z
    const std::vector<glm::vec3>* vertices = nullptr;  ///< mesh
    const std::vector<int>* indices = nullptr;         ///< mesh, three per triangle
};

class Collider : public Component {
public:
    bool isTrigger = false;   ///< read when the collider is enabled
    float friction = 0.6f;    ///< Coulomb coefficient of body contacts
    float bounciness = 0.0f;  ///< 0 to 1
    /// Tyre grip of this surface for wheel colliders: 1 dry road, ~0.7 wet, ~0.15 ice.
    float surfaceGrip = 1.0f;

    bool hasTag(std::string_view tag) const { return compareTag(tag); }
    /// The body this collider is part of, or nullptr for a static collider. Settles at the next
    /// physics step after colliders or bodies were enabled or disabled.
    RigidBody* attachedRigidbody() const;
    virtual ColliderShape shape() const = 0;
    /// Rebuilds the collision shape after its dimensions were changed while enabled.
    void refreshShape();

protected:
    Collider() = default;

private:
    friend struct physics_detail::Access;
    void onEnable() override;
    void onDisable() override;

    physics_detail::ColliderProxy* m_proxy = nullptr;  // owned by the physics system
};

}  // namespace engine
