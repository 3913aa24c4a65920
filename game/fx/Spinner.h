// game/fx/Spinner.h
// Turns its object about its parent's upright axis at a steady rate, whatever tilt it has: the
// level's coins and the markers floating over its checkpoints.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Spinner final : public engine::Component {
public:
    float degreesPerSecond = 120.0f;  ///< of scaled time: a paused level holds it still

private:
    void update() override;
};

}  // namespace game
