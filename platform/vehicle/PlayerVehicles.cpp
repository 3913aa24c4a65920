// platform/vehicle/PlayerVehicles.cpp
#include "platform/vehicle/PlayerVehicles.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace platform {

// Creates a car from a template, sets its control and engine state, and can hand it on to be made
// the player's. Registration tags the car and its colliders, records it as the active vehicle and
// then cuts the camera to it. The shared reference to the active car links these steps:
// registration sets it, the camera falls back on it when it has no target of its own, and
// destruction looks the car up through it.
VehicleController* PlayerVehicles::spawn(const engine::Template& vehicle, const glm::vec3& position,
                                         const glm::quat& rotation, bool registerAsPlayer,
                                         bool controllable, bool engineRunning) {
    const float len = glm::length(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w));
    // A quaternion of (0, 0, 0, 0) has length 0 and no direction to normalise, so the identity,
    // written w first, takes its place.
    const glm::quat facing =
        len > 1e-6f ? glm::normalize(rotation) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    engine::SceneObject& root = engine::World::current().instantiate(vehicle, position, facing);
    auto* car = root.getComponent<VehicleController>();
    if (!car) {
        engine::Log::error("PlayerVehicles: template \"" + vehicle.name +
                           "\" has no VehicleController");
        return nullptr;
    }
    car->canControl = controllable;
    if (engineRunning) {
        car->startEngine();
    } else {
        car->stopEngine();
    }
    if (registerAsPlayer) {
        registerPlayer(*car);
    }
    return car;
}

void PlayerVehicles::registerPlayer(VehicleController& vehicle) {
    vehicle.owner().setTag("PlayerMain");
    // Either collider may be unset; its tag is then left out and the car still becomes the
    // player's.
    if (engine::BoxCollider* body = vehicle.bodyCollider.get()) {
        body->owner().setTag("PlayerCollider");
    }
    if (engine::BoxCollider* trigger = vehicle.triggerCollider.get()) {
        trigger->owner().setTag("PlayerTrigger");
    }
    // Must be set before the snap below: a camera without a target asks active() for its car and
    // would otherwise be placed by the previous one. A camera with its own target is left alone.
    s_active = vehicle;
    if (ChaseCamera* camera = ChaseCamera::instance; camera && !camera->target) {
        camera->snap();  // a new car: no glide across the level from the old one
    }
}

void PlayerVehicles::destroyActive() {
    if (VehicleController* car = s_active.get()) {
        engine::World::current().destroy(car->owner());
    }
}

}  // namespace platform
