// game/ui/ReadyToGO.cpp
#include "game/ui/ReadyToGO.h"

#include "engine/core/SceneObject.h"
#include "game/core/MConstants.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

// Pedals or steering from the player (or the autopilot at the wheel) this frame.
bool drivingInput() {
    const platform::VehicleController* car = platform::PlayerVehicles::active();
    if (!car) {
        return false;
    }
    const platform::DriveCommands& c = car->commands;
    return c.throttle > 0.0f || c.brake > 0.0f || c.steer != 0.0f || c.handbrake > 0.0f;
}

}  // namespace

void ReadyToGO::awake() {
    // The flag outlives a scene: a retried or next level waits for its own GO.
    MConstants::isGameStarted = false;
}

void ReadyToGO::start() {
    readyToGo();
}

void ReadyToGO::update() {
    if (!MConstants::isGameStarted && drivingInput()) {
        StartGame();
    }
}

void ReadyToGO::StartGame() {
    MConstants::isGameStarted = true;
    if (MissionInfo) {
        MissionInfo->setActive(false);
    }
    readyToGo();
}

void ReadyToGO::readyToGo() {
    if (blackImage) {
        blackImage->setActive(true);
    }
}

}  // namespace game
