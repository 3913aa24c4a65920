// app/GameScenes.cpp
#include "app/GameScenes.h"

#include <algorithm>
#include <limits>

#include "content/Icons.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "game/core/BuiltLevels.h"
#include "game/core/GameSettings.h"
#include "game/ui/ClassWideState.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "scenes/menu/MenuScenes.h"

namespace app {

using game::MConstants;

void registerGameScenes(engine::SceneManager& scenes) {
    scenes::registerMenuScenes(scenes);
    scenes::registerLevelScenes(scenes);
}

bool sceneIsBuilt(const std::string& sceneName) {
    engine::World probe;
    registerGameScenes(probe.scenes());
    return probe.scenes().hasScene(sceneName);
}

std::string sceneOfMode(MConstants::GAME_MODES mode) {
    return MConstants::sceneForEnvironment(MConstants::environmentForMode(mode)).value_or("");
}

LevelCount countLevels(MConstants::GAME_MODES mode) {
    const std::string sceneName = sceneOfMode(mode);
    if (!sceneIsBuilt(sceneName)) {
        return {0, "the " + std::string(MConstants::gameModeName(mode)) + " mode's scene \"" +
                       sceneName + "\" is not available yet"};
    }
    const scenes::LevelFileLoad load =
        scenes::loadLevelFile(scenes::levelFilePath(sceneName), sceneName);
    if (!load.file) {
        return {0, load.error};
    }
    return {static_cast<int>(load.file->levels.size()), {}};
}

std::string startUpGame() {
    game::resetClassWideState();
    content::registerIcons();
    const game::GameSettingsLoad settings =
        game::loadGameSettings(engine::Application::gameDataPath() / "settings.json");
    if (!settings) {
        return settings.error;
    }
    game::GameSettings::active() = *settings.settings;
    MConstants::RATE_US = settings.settings->rateUs();

    // A mode without its scene, or with a level file that does not read, starts no level at all
    // (play and the level scene say why); the others bound the levels every mode may offer.
    int fewest = std::numeric_limits<int>::max();
    for (const auto& [mode, name] : MConstants::kGameModeNames) {
        if (const LevelCount levels = countLevels(mode); levels.error.empty()) {
            fewest = std::min(fewest, levels.count);
            game::BuiltLevels::active().set(sceneOfMode(mode), levels.count);
        }
    }
    if (fewest != std::numeric_limits<int>::max()) {
        MConstants::MAX_LEVELS = fewest;
    }
    return {};
}

}  // namespace app
