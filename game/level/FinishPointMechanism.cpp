// game/level/FinishPointMechanism.cpp
#include "game/level/FinishPointMechanism.h"

#include <algorithm>
#include <iterator>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "game/core/MConstants.h"
#include "game/level/FinishLineController.h"
#include "game/level/HudHooks.h"
#include "game/level/LevelsManager.h"
#include "game/vehicle/ComputerCarController.h"
#include "game/vehicle/WaypointsContainer.h"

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
    if (!other.hasTag("AICarCollider")) {
        return;
    }
    auto* car = other.owner().getComponentInParent<ComputerCarController>(true);
    if (!car) {
        return;
    }
    if (isfinishLineCorectChecker) {
        FinishLineController* line = FinishLineController::instance;
        if (line && drivesForwards(*car)) {
            line->noteCheckerPassed(*car);
        }
        return;
    }
    std::erase_if(m_carsOnLine, [](const CarOnLine& entry) { return !entry.car; });  // gone cars
    auto it = std::find_if(m_carsOnLine.begin(), m_carsOnLine.end(),
                           [car](const CarOnLine& entry) { return entry.car == car; });
    if (it != m_carsOnLine.end()) {
        ++it->colliders;  // another collider of a car already on the line
        return;
    }
    m_carsOnLine.push_back({car, 1});
    computerCarOnLine(*car);
}

// Also heard for the colliders of a car switched off or destroyed inside the line.
void FinishPointMechanism::onTriggerExit(engine::Collider& other) {
    if (!other.hasTag("AICarCollider")) {
        return;
    }
    auto* car = other.owner().getComponentInParent<ComputerCarController>(true);
    auto it = std::find_if(m_carsOnLine.begin(), m_carsOnLine.end(),
                           [car](const CarOnLine& entry) { return entry.car == car; });
    if (car && it != m_carsOnLine.end() && --it->colliders <= 0) {
        m_carsOnLine.erase(it);
    }
}

void FinishPointMechanism::playerOnChecker() {
    if (FinishLineController* line = FinishLineController::instance) {
        line->notePlayerOnChecker();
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
    if (levels->PlayerLaps <= levels->currentLevelsNumbersOfLaps || m_raceDecided) {
        return;
    }
    m_raceDecided = true;
    MConstants::isGameOver = true;  // the clock stops and hits stop counting now
    if (HudHooks* hud = HudHooks::instance) {
        hud->GameComplete();  // first over the line after the last lap: a win
    }
}

// Since its last counted crossing the car has passed half its route's waypoints at least: it has
// been round, not backed up behind the checker to come again. A car without a route races nobody
// and is taken at its word.
bool FinishPointMechanism::wentRound(const ComputerCarController& car,
                                     std::int32_t waypointsAtCrossing) {
    const WaypointsContainer* route = car.waypointsContainer.get();
    if (!route || route->waypoints.empty()) {
        return true;
    }
    const auto half = static_cast<std::int32_t>(route->waypoints.size() / 2);
    return car.totalWaypointPassed - waypointsAtCrossing >= half;
}

// A car backing up to get free moves against its nose: only its way along the track counts.
bool FinishPointMechanism::drivesForwards(const ComputerCarController& car) const {
    const engine::RigidBody* body = car.rigid.get();
    return body && glm::dot(body->velocity(), transform().forward()) > 0.0f;
}

// As for the player, a crossing counts only after the checker: a car that backs over the
// checker, or turns on the line, counts nothing.
void FinishPointMechanism::computerCarOnLine(ComputerCarController& car) {
    FinishLineController* line = FinishLineController::instance;
    if (!line || !line->spendCheckerPass(car)) {
        return;
    }
    auto it = std::find_if(m_crossings.begin(), m_crossings.end(),
                           [&car](const CarCrossings& entry) { return entry.car == &car; });
    if (it == m_crossings.end()) {
        m_crossings.push_back({&car, 0, 0});
        it = std::prev(m_crossings.end());
    } else if (!wentRound(car, it->waypointsAtCrossing)) {
        return;  // backed up and came again: no lap driven
    }
    it->waypointsAtCrossing = car.totalWaypointPassed;
    car.currentLap = ++it->crossings;
    const LevelsManager* levels = LevelsManager::instance;
    if (!levels || car.currentLap <= levels->currentLevelsNumbersOfLaps) {
        return;
    }
    car.inBrakeZone = true;  // its race is run: it slows down off the racing line's pace
    car.endTime = static_cast<float>(engine::Time::time());
    if (m_raceDecided) {
        return;
    }
    m_raceDecided = true;
    MConstants::isPlayerWin = false;
    MConstants::isGameOver = true;
    if (HudHooks* hud = HudHooks::instance) {
        hud->noteLossCause(LossCause::OUTRACED);
        hud->GameOver();
    }
}

}  // namespace game
