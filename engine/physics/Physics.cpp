// engine/physics/Physics.cpp
#include "engine/physics/Physics.h"

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// Keeps the shared layer matrix as one 32-bit mask per layer and hands casts to the physics system
// of the current world. The matrix is static, so a change holds across worlds until
// resetLayerCollisions. PhysicsSystem asks it which pairs may meet. Without a current system a
// cast reports no hit.
bool validLayer(int layer) {
    return layer >= 0 && layer < Physics::kLayerCount;
}

PhysicsSystem* currentSystem() {
    return PhysicsSystem::of(World::currentOrNull());
}

}  // namespace

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!validLayer(layerA) || !validLayer(layerB)) {
        return;
    }
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    // Both rows change together, which keeps the matrix symmetric: ignoring 3 and 8 clears bit 8
    // in row 3 and bit 3 in row 8, so getIgnoreLayerCollision needs to read just one row.
    if (ignore) {
        s_masks[layerA] &= ~bitB;
        s_masks[layerB] &= ~bitA;
    } else {
        s_masks[layerA] |= bitB;
        s_masks[layerB] |= bitA;
    }
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
    if (!validLayer(layerA) || !validLayer(layerB)) {
        return false;
    }
    return (s_masks[layerA] & (1u << layerB)) == 0;
}

void Physics::resetLayerCollisions() {
    for (std::uint32_t& mask : s_masks) {
        mask = kAllLayers;
    }
}

std::uint32_t Physics::collisionMask(int layer) {
    // A layer outside 0 to 31 collides with all layers, in line with getIgnoreLayerCollision,
    // which answers false for it.
    return validLayer(layer) ? s_masks[layer] : kAllLayers;
}

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    PhysicsSystem* system = currentSystem();
    if (!system) {
        return std::nullopt;
    }
    return system->raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::linecast(const glm::vec3& start, const glm::vec3& end,
                                            std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    // The system's raycast makes the direction unit itself; equal ends give a length of 0 and so
    // no hit.
    return raycast(start, end - start, glm::length(end - start), layerMask, triggers);
}

std::optional<RaycastHit> Physics::sphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsSystem* system = currentSystem();
    if (!system) {
        return std::nullopt;
    }
    return system->sphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

}  // namespace engine
