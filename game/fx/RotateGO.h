// game/fx/RotateGO.h
// Turns its object steadily about its own downward axis, counter-clockwise seen from its top,
// whatever tilt it has: the level's coins and the markers floating over its checkpoints.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RotateGO final : public engine::Component {
public:
    float speed = 10.0f;  ///< degrees per s of scaled time: a paused level holds it still

private:
    void update() override;
};

}  // namespace game
