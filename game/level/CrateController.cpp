// game/level/CrateController.cpp
#include "game/level/CrateController.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "game/core/MConstants.h"
#include "game/level/HudHooks.h"

namespace game {

// Frees and tags the cargo at start, then turns its first contact with Land or Water into a lost
// level.
void CrateController::start() {
    transform().setParent(nullptr);
    owner().setTag("Goods");
}

void CrateController::onCollisionEnter(const engine::Collision& contact) {
    if (!contact.gameObject ||
        !(contact.gameObject->compareTag("Land") || contact.gameObject->compareTag("Water"))) {
        return;
    }
    MConstants::isPlayerWin = false;
    if (HudHooks* hud = HudHooks::instance) {
        // The win flag and the cause are both set before GameOver, so they are in place when the
        // HUD ends the level.
        hud->noteLossCause(LossCause::CARGO_FELL);
        hud->GameOver();
    }
}

}  // namespace game
