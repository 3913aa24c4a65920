// game/level/CarLift.cpp
#include "game/level/CarLift.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {
// Runs a ride as a chain: the trigger takes the car, SetVehicle stops and parents it, then Move
// plays the tween. The two refs filled on entry carry the car from step to step, up to the release
// in ResetVehicle.
constexpr float kSettleDelay = 0.1f;  // s of scaled time after parenting, before the lift moves
constexpr float kMoveDelay = 0.1f;    // s of scaled time more, before the tween plays
}  // namespace

void CarLift::onTriggerEnter(engine::Collider& other) {
    if (!other.hasTag("PlayerCollider") || !canMove) {
        return;
    }
    // Cleared before the ride starts, so another collider of the same car entering later cannot
    // start it twice.
    canMove = false;
    // The collider may sit on a child object, so the root is taken: the whole car must ride.
    engine::SceneObject& root = other.transform().root().owner();
    player = root;
    Rigidbody = root.getComponent<engine::RigidBody>();
    if (auto* vehicle = root.getComponent<platform::VehicleController>()) {
        vehicle->canControl = false;
    }
    startRoutine(SetVehicle());
}

engine::Routine CarLift::SetVehicle() {
    if (Rigidbody) {
        Rigidbody->setVelocity(glm::vec3(0.0f));
    }
    if (player) {
        player->transform().setParent(&transform());  // rides with the lift from here
    }
    // Together with the wait in Move, the tween plays about 0.2 s after entry: 0.1 s here, then
    // 0.1 s there.
    co_await engine::WaitForSeconds{kSettleDelay};
    startRoutine(Move());
}

engine::Routine CarLift::Move() {
    co_await engine::WaitForSeconds{kMoveDelay};
    if (auto* tween = getComponent<platform::Tween>()) {
        tween->playForward();
    } else {
        engine::Log::warn("CarLift " + owner().path() + ": no tween to play");
    }
}

void CarLift::ResetVehicle() {
    if (Rigidbody) {
        Rigidbody->setVelocity(glm::vec3(0.0f));
        Rigidbody->isKinematic = false;
    }
    if (!player) {
        return;
    }
    player->transform().setParent(nullptr);
    // Control comes back last, once the car is stopped and off the lift.
    if (auto* vehicle = player->getComponent<platform::VehicleController>()) {
        vehicle->canControl = true;
    }
}

}  // namespace game
