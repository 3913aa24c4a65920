// game/level/ResetbuttonOntriger.cpp
#include "game/level/ResetbuttonOntriger.h"

#include "engine/physics/Collider.h"
#include "game/level/HudHooks.h"

namespace game {

// Asks the HUD for its animated reset button on each entry of a collider tagged PlayerCollider;
// without a HUD nothing happens.
void ResetbuttonOntriger::onTriggerEnter(engine::Collider& other) {
    HudHooks* hud = HudHooks::instance;
    if (hud && other.hasTag("PlayerCollider")) {
        hud->showAnimatedResetButton();
    }
}

}  // namespace game
