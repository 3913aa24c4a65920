// game/vehicle/WheelRotator.cpp
#include "game/vehicle/WheelRotator.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

void WheelRotator::update() {
    // At 60 frames a second this is 1, at 30 it is 2: the default speed gives 360 degrees a second
    // either way.
    const float frames = engine::Time::deltaTime() * kFramesPerSecond;
    transform().rotate(direction * (speed * frames));
}

}  // namespace game
