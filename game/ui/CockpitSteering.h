// game/ui/CockpitSteering.h
// Turns the steering-wheel picture of the car's cockpit with the car's steering, every frame: a
// full lock either way turns it kFullTurn degrees.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CockpitSteering final : public engine::Component {
public:
    static constexpr float kFullTurn = 120.0f;  ///< degrees of the picture at full lock

private:
    void update() override;
};

}  // namespace game
