// game/level/ResetbuttonOntriger.cpp
#include "game/level/ResetbuttonOntriger.h"

#include "engine/physics/Collider.h"
#include "game/ui/HudMenuManager.h"

namespace game {

void ResetbuttonOntriger::onTriggerEnter(engine::Collider& other) {
    HudMenuManager* hud = HudMenuManager::instance;
    if (!hud || !other.hasTag("PlayerCollider")) {
        return;
    }
    if (hud->resetCar) {
        hud->resetCar->setActive(false);
    }
    if (hud->animResetbtn) {
        hud->animResetbtn->setActive(true);
    }
}

}  // namespace game
