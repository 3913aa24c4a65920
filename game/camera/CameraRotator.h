// game/camera/CameraRotator.h
// Turns its object about the vertical axis: a horizontal swipe gives it a spin that dies away,
// on top of a constant slow turn (the menu's showroom turntable).
#pragma once

#include "engine/core/Component.h"

namespace game {

class CameraRotator final : public engine::Component {
public:
    float speed = 0.0f;          ///< degrees per second of constant turn
    float velocityY = 0.0f;      ///< swipe spin, degrees per frame
    float rotationYAxis = 0.0f;  ///< yaw added by swipes so far, degrees

private:
    void update() override;
};

}  // namespace game
