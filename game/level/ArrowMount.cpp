// game/level/ArrowMount.cpp
#include "game/level/ArrowMount.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/level/VehicleSpawner.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void ArrowMount::lateUpdate() {
    const VehicleSpawner* spawner = VehicleSpawner::instance;
    if (spawner && spawner->playerCar) {  // no car spawned yet: the arrow waits where it is
        transform().setPosition(spawner->playerCar->transform().position() +
                                glm::vec3(0.0f, height, 0.0f));
    }
}

}  // namespace game
