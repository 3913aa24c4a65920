// game/level/LapHalfwayMark.cpp
#include "game/level/LapHalfwayMark.h"

#include "engine/physics/Collider.h"
#include "game/level/FinishLineController.h"

namespace game {

// Passes the player's arrival on to the race line; other colliders, or an unset line, have no
// effect.
void LapHalfwayMark::onTriggerEnter(engine::Collider& other) {
    if (line && other.hasTag("PlayerCollider")) {
        line->notePlayerHalfway();
    }
}

}  // namespace game
