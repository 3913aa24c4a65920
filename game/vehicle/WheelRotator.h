// game/vehicle/WheelRotator.h
// Turns a show car's wheel steadily about its own axes, as if the car rolled: for cars that stand
// on display rather than drive.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class WheelRotator final : public engine::Component {
public:
    glm::vec3 direction{1.0f, 0.0f, 0.0f};  ///< local axes turned about, weighted
    /// Degrees along `direction` per frame of 1/60 s, so the wheel turns as fast at any frame
    /// rate; scaled time, so a paused game holds it.
    float speed = 6.0f;

    static constexpr float kFramesPerSecond = 60.0f;

private:
    void update() override;
};

}  // namespace game
