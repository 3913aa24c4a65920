// game/fx/Rotator.cpp
#include "game/fx/Rotator.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

// Sets the local rotation outright each frame, x and y to zero.
void Rotator::update() {
    _Time += engine::Time::deltaTime();
    // With _Angle 10 and _Period 1, the swing reaches 10 degrees after about 1.57 s.
    const float swing = _Period > 0.0f ? std::sin(_Time / _Period) * _Angle : 0.0f;
    transform().setLocalEulerAngles({0.0f, 0.0f, swing});
}

}  // namespace game
