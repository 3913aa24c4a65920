// game/level/EnemySelfCreater.cpp
#include "game/level/EnemySelfCreater.h"

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/MConstants.h"
#include "game/level/ChaseCatch.h"
#include "game/vehicle/ComputerCarController.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {
constexpr float kSpawnLift = 1.0f;  // m above the creator: the wheels settle onto the ground
}  // namespace

void EnemySelfCreater::start() {
    if (eneyVehicle.empty()) {
        engine::Log::warn("EnemySelfCreater: " + owner().path() + " has no vehicle templates");
        return;
    }
    const engine::Template& picked = eneyVehicle[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(eneyVehicle.size())))];
    engine::SceneObject& made = owner().world().instantiate(
        picked, transform().position() + glm::vec3(0.0f, kSpawnLift, 0.0f), transform().rotation());
    ComputerCarController* car = made.getComponentInChildren<ComputerCarController>();
    if (!car) {
        engine::Log::warn("EnemySelfCreater: " + owner().path() + ": template " + picked.name +
                          " makes no computer car");
        return;
    }
    car->waypointsContainer = waypointsContainer;
    car->setEnabled(false);  // held on the grid until GO
    m_car = car;
    if (chasesPlayer && catcher) {
        catcher->chasers.emplace_back(&car->owner());
    }
}

// In the physics step, so the car is let go in the step the level starts and the race's first
// step already drives it; the player's car is spawned by then.
void EnemySelfCreater::fixedUpdate() {
    ComputerCarController* car = m_car.get();
    if (m_released || !car || !MConstants::isGameStarted) {
        return;
    }
    release(*car);
}

void EnemySelfCreater::release(ComputerCarController& car) {
    m_released = true;
    const platform::VehicleController* player = platform::PlayerVehicles::active();
    applyPace(car, pace, player ? &player->vehicleData : nullptr);
    if (chasesPlayer && player) {
        car.playerMain = player->owner();
    }
    car.setEnabled(true);
}

}  // namespace game
