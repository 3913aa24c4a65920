// game/fx/Spinner.cpp
#include "game/fx/Spinner.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

// Advances only the local y angle and writes x and z back as read.
void Spinner::update() {
    glm::vec3 euler = transform().localEulerAngles();
    // Wrapped to keep the angle small: 359 plus 2 becomes 1.
    euler.y = std::fmod(euler.y + degreesPerSecond * engine::Time::deltaTime(), 360.0f);
    transform().setLocalEulerAngles(euler);
}

}  // namespace game
