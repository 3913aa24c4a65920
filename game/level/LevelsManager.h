// game/level/LevelsManager.h
// The level holder of an environment scene: wakes the level that MConstants.CurrentLevelNumber
// names as soon as it is created, so the level's own components are created after it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Level;

class LevelsManager final : public engine::Component {
public:
    /// The scene's level holder; set in awake, cleared in onDestroy.
    static inline LevelsManager* instance = nullptr;

    /// Position = level number - 1; only the level in play is built, the others stay empty.
    std::vector<engine::Ref<Level>> Levels;
    engine::Ref<Level> currentLevel;              ///< the level activated for this run
    engine::Ref<engine::SceneObject> coinsAnim;   ///< coin pickup effect, moved to each coin
    std::int32_t currentLevelsNumbersOfLaps = 2;  ///< laps of a lap race
    std::int32_t PlayerLaps = 0;                  ///< laps the player has completed

    /// The level in play, `Levels[CurrentLevelNumber - 1]`, or nullptr when the number names no
    /// level of this scene.
    Level* levelInPlay() const;

private:
    void awake() override;
    void onDestroy() override;
};

}  // namespace game
