// game/level/FinishLineController.cpp
#include "game/level/FinishLineController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/core/MConstants.h"
#include "game/level/ExplosionController.h"
#include "game/level/HudHooks.h"
#include "game/vehicle/ComputerCarController.h"

namespace game {

namespace {
constexpr float kMarkerHideAfter = 2.0f;         // s of scaled time on the line
constexpr float kGameOverAfterExplosion = 5.0f;  // s of scaled time: the blast plays out first

engine::FrameClock& clock() {
    return engine::World::current().clock();
}
}  // namespace

void FinishLineController::awake() {
    instance = this;
}

void FinishLineController::onDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void FinishLineController::IncreamentRoundLaps() {
    ++currentRountLaps;
}

void FinishLineController::gameOver() {
    if (HudHooks* hud = HudHooks::instance) {
        hud->GameOver();
    }
}

void FinishLineController::notePlayerOnChecker() {
    if (m_playerWentRound) {
        isValidFinishLineCrossing = true;
    } else {
        m_approachedAgain = true;
    }
}

void FinishLineController::useHalfwayMark() {
    m_hasHalfwayMark = true;
}

void FinishLineController::notePlayerHalfway() {
    m_playerWentRound = true;
    m_approachedAgain = false;
}

void FinishLineController::consumeValidCrossing() {
    isValidFinishLineCrossing = false;
    m_playerWentRound = !m_hasHalfwayMark;
    m_approachedAgain = false;
    m_spent = true;
    m_spentFrame = clock().frameCount();
    m_spentStep = clock().fixedStepCount();
}

bool FinishLineController::validCrossingThisStep() const {
    if (isValidFinishLineCrossing) {
        return true;
    }
    return m_spent && m_spentFrame == clock().frameCount() &&
           m_spentStep == clock().fixedStepCount();
}

void FinishLineController::noteCheckerPassed(ComputerCarController& car) {
    std::erase_if(m_carsPastChecker, [](const auto& c) { return !c; });  // gone cars
    if (std::find(m_carsPastChecker.begin(), m_carsPastChecker.end(), &car) ==
        m_carsPastChecker.end()) {
        m_carsPastChecker.emplace_back(&car);
    }
}

bool FinishLineController::spendCheckerPass(ComputerCarController& car) {
    return std::erase(m_carsPastChecker, &car) > 0;
}

void FinishLineController::onTriggerEnter(engine::Collider& other) {
    const bool valid = validCrossingThisStep();
    if (other.hasTag("PlayerCollider") && valid) {
        // The race's end, not every lap, sets MConstants::isGameOver (FinishPointMechanism):
        // set here, the clock would stop and hits stop counting at the first crossing.
        enterTime = static_cast<float>(engine::Time::time());
        m_onLineAfterValidEntry = true;
    } else if (other.hasTag("PlayerTrigger") && !valid && !m_approachedAgain) {
        MConstants::isPlayerWin = false;
        if (HudHooks* hud = HudHooks::instance) {
            hud->noteLossCause(LossCause::WRONG_WAY);
        }
        if (auto* explosion = engine::findObjectOfType<ExplosionController>()) {
            explosion->Explode();
            invoke("gameOver", kGameOverAfterExplosion, [this] { gameOver(); });
        } else {
            gameOver();
        }
    }
}

// The flag itself is spent by the lap on entry, so the stay asks whether the car came onto the
// line on a valid crossing instead.
void FinishLineController::onTriggerStay(engine::Collider& other) {
    if (!other.hasTag("PlayerCollider") || !m_onLineAfterValidEntry || !cylinder) {
        return;
    }
    if (engine::Time::time() > static_cast<double>(enterTime) + kMarkerHideAfter) {
        cylinder->setActive(false);
    }
}

void FinishLineController::onTriggerExit(engine::Collider& other) {
    if (other.hasTag("PlayerCollider")) {
        m_onLineAfterValidEntry = false;
    }
}

}  // namespace game
