// game/level/FinishPointMechanism.cpp
#include "game/level/FinishPointMechanism.h"

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/level/FinishLineController.h"
#include "game/level/LevelsManager.h"
#include "game/ui/HudMenuManager.h"
#include "game/vehicle/ComputerCarController.h"

namespace game {

void FinishPointMechanism::onTriggerEnter(engine::Collider& other) {
    if (other.hasTag("PlayerCollider")) {
        if (isfinishLineCorectChecker) {
            playerOnChecker();
        } else {
            playerOnLine();
        }
    } else if (other.hasTag("AICarCollider") && !isfinishLineCorectChecker) {
        computerCarOnLine(other);
    }
}

void FinishPointMechanism::playerOnChecker() {
    if (FinishLineController* line = FinishLineController::instance) {
        line->isValidFinishLineCrossing = true;
    }
    if (hurdle) {
        hurdle->setActive(false);
    }
}

// Without a line controller there is no valid-crossing flag, so no lap can count.
void FinishPointMechanism::playerOnLine() {
    FinishLineController* line = FinishLineController::instance;
    if (!line || !line->isValidFinishLineCrossing) {
        return;
    }
    line->consumeValidCrossing();
    line->IncreamentRoundLaps();
    LevelsManager* levels = LevelsManager::instance;
    if (!levels) {
        return;
    }
    ++levels->PlayerLaps;
    if (levels->PlayerLaps > levels->currentLevelsNumbersOfLaps) {
        if (HudMenuManager* hud = HudMenuManager::instance) {
            hud->GameOver();
        }
    }
}

void FinishPointMechanism::computerCarOnLine(engine::Collider& other) {
    auto* car = other.owner().getComponentInParent<ComputerCarController>();
    if (!car) {
        return;
    }
    ++car->currentLap;
    const LevelsManager* levels = LevelsManager::instance;
    if (levels && levels->currentLevelsNumbersOfLaps < car->currentLap) {
        car->inBrakeZone = true;
        car->endTime = static_cast<float>(engine::Time::time());
    }
}

}  // namespace game
