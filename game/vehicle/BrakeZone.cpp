// game/vehicle/BrakeZone.cpp
#include "game/vehicle/BrakeZone.h"

#include "engine/physics/Collider.h"
#include "game/vehicle/ComputerCarController.h"

namespace game {

// Turns trigger contacts into the car's own flag and speed limit, so a zone keeps no record of the
// cars inside it.
void enterBrakeZone(ComputerCarController& car, const engine::Collider& volume) {
    if (const auto* zone = volume.getComponent<BrakeZone>()) {
        car.inBrakeZone = true;
        car.maximumSpeedInBrakeZone = zone->targetSpeed;
    }
}

void leaveBrakeZone(ComputerCarController& car, const engine::Collider& volume) {
    // Only the component's presence matters here; its speed is not read.
    if (volume.getComponent<BrakeZone>()) {
        car.inBrakeZone = false;
        car.maximumSpeedInBrakeZone = 0.0f;
    }
}

}  // namespace game
