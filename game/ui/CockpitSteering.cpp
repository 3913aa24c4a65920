// game/ui/CockpitSteering.cpp
#include "game/ui/CockpitSteering.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void CockpitSteering::update() {
    const platform::VehicleController* car = platform::PlayerVehicles::active();
    const float steer = car ? car->steerInput() : 0.0f;  // no car yet: straight ahead
    // Steering right turns the wheel clockwise: a negative angle about the screen's Z.
    owner().transform().setLocalEulerAngles({0.0f, 0.0f, -steer * kFullTurn});
}

}  // namespace game
