// game/level/CheckPointController.cpp
#include "game/level/CheckPointController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/level/CheckPoint.h"

namespace game {

// Keeps the arrow's target in one place, reached through instance: the start point sets it, and
// each checkpoint reached moves it on through aimPast.
void CheckPointController::PlayPickSound() {
    if (pickAudioSource) {
        pickAudioSource->play();
    }
}

void CheckPointController::aimPast(const CheckPoint& reached) {
    engine::SceneObject* next = reached.nextPoint.get();
    // A next object without a CheckPoint, such as this controller's own at the end of a chain,
    // falls through to the goal.
    if (next && next->getComponent<CheckPoint>()) {
        targetCheckPoint = next;
        return;
    }
    // A goal already passed (an amusement-parking chain aims at its own checkpoints) is behind.
    engine::SceneObject* goal = levelTarget.get();
    const bool ahead = goal && goal != &reached.owner() && goal->activeInHierarchy();
    targetCheckPoint = ahead ? goal : nullptr;
}

void CheckPointController::setResetPoint(engine::SceneObject* resetPoint) {
    m_resetPoint = resetPoint;
}

void CheckPointController::awake() {
    instance = this;
}

void CheckPointController::onDestroy() {
    // A controller destroyed after another has taken over the pointer must leave it alone.
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace game
