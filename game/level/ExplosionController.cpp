// game/level/ExplosionController.cpp
#include "game/level/ExplosionController.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"

namespace game {

// Detaches the effect and the loose parts, pushes the parts away from the prop's position, then
// hides the intact ones.
void ExplosionController::Explode() {
    if (particle) {
        particle->transform().setParent(nullptr);  // stays where it went off if the prop moves
        particle->setActive(true);
    }
    const glm::vec3 centre = transform().position();
    for (const engine::Ref<engine::SceneObject>& part : partsToExplode) {
        if (!part) {
            continue;
        }
        // Has to happen before partsToDeactive is hidden, or a loose part beneath one of those
        // would vanish with it.
        part->transform().setParent(nullptr);
        // A part without a body is still detached, but it stays put and is only logged.
        if (auto* body = part->getComponent<engine::RigidBody>()) {
            body->addExplosionForce(kForce, centre, kRadius, kUpwardsModifier,
                                    engine::ForceMode::IMPULSE);
        } else {
            engine::Log::warn("ExplosionController " + owner().path() + ": part " + part->path() +
                              " has no physics body");
        }
    }
    for (const engine::Ref<engine::SceneObject>& part : partsToDeactive) {
        if (part) {
            part->setActive(false);
        }
    }
}

}  // namespace game
