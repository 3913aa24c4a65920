// game/level/CameraAngleChanger.cpp
#include "game/level/CameraAngleChanger.h"

#include "engine/physics/Collider.h"
#include "platform/vehicle/ChaseCamera.h"

namespace game {

// Switches the shared chase camera to TPS when a collider tagged PlayerCollider enters; nothing
// here restores the earlier mode on leaving.
void CameraAngleChanger::onTriggerEnter(engine::Collider& other) {
    platform::ChaseCamera* chase = platform::ChaseCamera::instance;
    if (chase && other.hasTag("PlayerCollider")) {
        chase->cameraMode = platform::CameraMode::TPS;
    }
}

}  // namespace game
