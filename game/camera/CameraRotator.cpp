// game/camera/CameraRotator.cpp
#include "game/camera/CameraRotator.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace game {

namespace {

constexpr float kSwipeGain = -0.15f;  // degrees of spin per px of swipe: a swipe right turns left
constexpr float kDamping = 2.0f;      // per second

}  // namespace

void CameraRotator::update() {
    if (engine::Input::touchCount() > 0) {
        velocityY += engine::Input::touches().front().delta.x * kSwipeGain;
    }
    const float dt = engine::Time::deltaTime();
    rotationYAxis += velocityY;
    transform().rotate({0.0f, velocityY + speed * dt, 0.0f}, engine::Space::SELF);
    velocityY *= 1.0f - std::clamp(kDamping * dt, 0.0f, 1.0f);
}

}  // namespace game
