// game/level/CarLift.h
// A lift that carries the player's car once per run: the car driving onto it loses control, is
// stopped and parented to the lift, and the lift's tween plays; the tween's completion (wired in
// the scene) calls ResetVehicle, which hands the car back to the driver.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class CarLift final : public engine::Component {
public:
    engine::Ref<engine::RigidBody> Rigidbody;  ///< the carried car's body, taken on entry
    engine::Ref<engine::SceneObject> player;   ///< the carried car's root, taken on entry
    bool canMove = true;                       ///< not used yet this run

    /// Releases the carried car: stopped, dynamic, unparented and controllable again.
    void ResetVehicle();

private:
    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine SetVehicle();
    engine::Routine Move();
};

}  // namespace game
