// game/ui/ReadyToGO.cpp
#include "game/ui/ReadyToGO.h"

#include "engine/core/SceneObject.h"
#include "game/core/MConstants.h"

namespace game {

void ReadyToGO::start() {
    MConstants::isGameStarted = true;
    readyToGo();
}

void ReadyToGO::StartGame() {
    MConstants::isGameStarted = true;
    if (MissionInfo) {
        MissionInfo->setActive(false);
    }
    readyToGo();
}

void ReadyToGO::readyToGo() {
    if (blackImage) {
        blackImage->setActive(true);
    }
}

}  // namespace game
