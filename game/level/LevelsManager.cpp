// game/level/LevelsManager.cpp
#include "game/level/LevelsManager.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/MConstants.h"
#include "game/level/Level.h"

namespace game {

// Turns the one-based level number into a list entry and activates that level during awake. A
// number out of range and an empty entry both give nullptr, which leaves currentLevel empty and
// wakes nothing.
Level* LevelsManager::levelInPlay() const {
    const std::int32_t number = MConstants::CurrentLevelNumber;
    // Testing below 1 first keeps a negative number out of the unsigned cast; with 5 levels,
    // number 5 reads index 4 and 6 is refused.
    if (number < 1 || static_cast<std::size_t>(number) > Levels.size()) {
        return nullptr;
    }
    return Levels[static_cast<std::size_t>(number - 1)].get();
}

void LevelsManager::awake() {
    instance = this;
    Level* level = levelInPlay();
    currentLevel = level;
    if (!level) {
        engine::Log::warn("LevelsManager: no level " +
                          std::to_string(MConstants::CurrentLevelNumber) + " among the " +
                          std::to_string(Levels.size()) + " levels of " + owner().path());
        return;
    }
    level->owner().setActive(true);  // its start marker, checkpoints and props wake with it
}

void LevelsManager::onDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace game
