// game/level/CheckPointController.cpp
#include "game/level/CheckPointController.h"

#include "engine/audio/AudioSource.h"

namespace game {

void CheckPointController::PlayPickSound() {
    if (pickAudioSource) {
        pickAudioSource->play();
    }
}

void CheckPointController::setResetPoint(engine::SceneObject* resetPoint) {
    m_resetPoint = resetPoint;
}

void CheckPointController::awake() {
    instance = this;
}

void CheckPointController::onDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace game
