// game/fx/RotateGO.cpp
#include "game/fx/RotateGO.h"

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

void RotateGO::update() {
    // A turn about the local down axis is the same turn about the local up axis, backwards.
    transform().rotate(glm::vec3(0.0f, -speed * engine::Time::deltaTime(), 0.0f));
}

}  // namespace game
