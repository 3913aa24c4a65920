// game/vehicle/ComputerCarController.cpp
#include "game/vehicle/ComputerCarController.h"

#include "game/vehicle/BrakeZone.h"

namespace game {

void ComputerCarController::onTriggerEnter(engine::Collider& other) {
    enterBrakeZone(*this, other);
}

void ComputerCarController::onTriggerExit(engine::Collider& other) {
    leaveBrakeZone(*this, other);
}

}  // namespace game
