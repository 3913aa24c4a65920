// game/level/FinishPointMechanism.cpp
#include "game/level/FinishPointMechanism.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/level/FinishLineController.h"
#include "game/level/HudHooks.h"
#include "game/level/LevelsManager.h"
#include "game/vehicle/ComputerCarController.h"

namespace game {

void FinishPointMechanism::onTriggerEnter(engine::Collider& other) {
    if (other.hasTag("PlayerCollider")) {
        if (isfinishLineCorectChecker) {
            playerOnChecker();
        } else {
            playerOnLine();
        }
        return;
    }
    if (!other.hasTag("AICarCollider") || isfinishLineCorectChecker) {
        return;
    }
    auto* car = other.owner().getComponentInParent<ComputerCarController>(true);
    if (!car) {
        return;
    }
    std::erase_if(m_carsOnLine, [](const auto& entry) { return !entry.first; });  // gone cars
    auto it = std::find_if(m_carsOnLine.begin(), m_carsOnLine.end(),
                           [car](const auto& entry) { return entry.first == car; });
    if (it != m_carsOnLine.end()) {
        ++it->second;  // another collider of a car already on the line
        return;
    }
    m_carsOnLine.emplace_back(car, 1);
    computerCarOnLine(*car);
}

// Also heard for the colliders of a car switched off or destroyed inside the line.
void FinishPointMechanism::onTriggerExit(engine::Collider& other) {
    if (!other.hasTag("AICarCollider")) {
        return;
    }
    auto* car = other.owner().getComponentInParent<ComputerCarController>(true);
    auto it = std::find_if(m_carsOnLine.begin(), m_carsOnLine.end(),
                           [car](const auto& entry) { return entry.first == car; });
    if (car && it != m_carsOnLine.end() && --it->second <= 0) {
        m_carsOnLine.erase(it);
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
        if (HudHooks* hud = HudHooks::instance) {
            hud->GameOver();
        }
    }
}

void FinishPointMechanism::computerCarOnLine(ComputerCarController& car) {
    ++car.currentLap;
    const LevelsManager* levels = LevelsManager::instance;
    if (levels && levels->currentLevelsNumbersOfLaps < car.currentLap) {
        car.inBrakeZone = true;
        car.endTime = static_cast<float>(engine::Time::time());
    }
}

}  // namespace game
