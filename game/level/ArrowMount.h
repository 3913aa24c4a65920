// game/level/ArrowMount.h
// Keeps the direction arrow above the player's car, after the car has moved in the frame; the
// arrow turns towards its target by itself (Helper), so only its position is set here.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ArrowMount final : public engine::Component {
public:
    float height = 2.4f;  ///< m above the car's origin

private:
    void lateUpdate() override;
};

}  // namespace game
