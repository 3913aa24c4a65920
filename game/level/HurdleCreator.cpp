// game/level/HurdleCreator.cpp
#include "game/level/HurdleCreator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

// Makes a single copy at start; with no template set it only logs the creator's path, and the
// level runs without that car.
void HurdleCreator::start() {
    if (!eneyVehicle) {
        engine::Log::warn("HurdleCreator: " + owner().path() + " has no vehicle template");
        return;
    }
    owner().world().instantiate(eneyVehicle, transform().position(), transform().rotation());
}

}  // namespace game
