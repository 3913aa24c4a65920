// game/level/ChaseCatch.cpp
#include "game/level/ChaseCatch.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/MConstants.h"
#include "game/level/HudHooks.h"
#include "game/level/Timer.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

bool ChaseCatch::anyChaserWithinReach() const {
    const platform::VehicleController* player = platform::PlayerVehicles::active();
    if (!player) {
        return false;  // no car yet, or wrecked: nothing to catch
    }
    const glm::vec3 at = player->transform().position();
    for (const engine::Ref<engine::SceneObject>& chaser : chasers) {
        if (chaser && glm::distance(chaser->transform().position(), at) <= catchDistance) {
            return true;
        }
    }
    return false;
}

void ChaseCatch::fixedUpdate() {
    const Timer* clock = Timer::Instance;
    if (MConstants::isGameOver || (clock && clock->stopped())) {
        return;  // the goal is reached, or the level has ended another way
    }
    m_step = engine::Time::fixedDeltaTime();
    m_closeSteps = anyChaserWithinReach() ? m_closeSteps + 1 : 0;
    if (closeFor() + 0.5f * m_step < catchSeconds) {
        return;
    }
    MConstants::isPlayerWin = false;
    MConstants::isGameOver = true;  // caught once: the later steps change nothing
    if (HudHooks* hud = HudHooks::instance) {
        hud->noteLossCause(LossCause::CAUGHT);
        hud->GameOver();
    }
}

}  // namespace game
