// engine/physics/Physics.h
// Scene queries of the current world's physics (ray, line and sphere casts) and the layer
// collision matrix shared by every world. Main thread.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class RigidBody;

enum class QueryTriggerInteraction {
    USE_GLOBAL,  ///< as Physics::queriesHitTriggers says
    IGNORE,
    COLLIDE,
};

struct RaycastHit {
    glm::vec3 point{0.0f};   ///< world, m
    glm::vec3 normal{0.0f};  ///< world, unit, out of the surface hit
    float distance = 0.0f;   ///< m along the cast from its origin
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;  ///< nullptr for a static collider
};

class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Default for casts that say USE_GLOBAL.
    static inline bool queriesHitTriggers = true;

    // [SECTION] Layer collision matrix (layers 0 to 31), symmetric, all colliding at start
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    static void resetLayerCollisions();
    /// Layers that `layer` collides with, as a mask.
    static std::uint32_t collisionMask(int layer);

    // [SECTION] Casts in the current world; nothing is hit without a PhysicsSystem
    /// Nearest hit along `direction` (need not be unit) within `maxDistance` m.
    static std::optional<RaycastHit> raycast(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
        std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    static std::optional<RaycastHit> linecast(
        const glm::vec3& start, const glm::vec3& end,
        std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    /// A sphere of `radius` swept along `direction`; `point` is where it first touches.
    static std::optional<RaycastHit> sphereCast(
        const glm::vec3& origin, float radius, const glm::vec3& direction,
        float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);

private:
    static inline std::uint32_t s_masks[kLayerCount] = {
        kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
        kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
        kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
        kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
        kAllLayers, kAllLayers, kAllLayers, kAllLayers};
};

}  // namespace engine
