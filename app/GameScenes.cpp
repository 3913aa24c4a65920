// app/GameScenes.cpp
#include "app/GameScenes.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "content/Icons.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "game/core/BuiltLevels.h"
#include "game/core/GameSettings.h"
#include "game/core/ProfileDefaults.h"
#include "game/ui/ClassWideState.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "scenes/level/DrawPlaySceneBuilder.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "scenes/menu/MenuScenes.h"

namespace app {

using game::MConstants;

namespace {

/// Lowers MConstants::MAX_LEVELS to the fewest levels a built scene holds and tells
/// game::BuiltLevels each scene's count; the first level file that does not read stops the start,
/// as no mode may offer a level its scene cannot build.
std::string countTheLevelsOnOffer() {
    int fewest = std::numeric_limits<int>::max();
    for (const auto& [mode, name] : MConstants::kGameModeNames) {
        if (!sceneIsBuilt(sceneOfMode(mode))) {
            continue;  // a mode still to come: no file to read, no level offered
        }
        if (mode == MConstants::GAME_MODES::DRAW_N_PLAY) {
            // One level, the track the player draws: the menus start it as level 1, the level
            // end offers no next one and pays a first level's reward.
            game::BuiltLevels::active().set(sceneOfMode(mode), 1);
            continue;
        }
        const LevelCount levels = countLevels(mode);
        if (!levels.error.empty()) {
            return levels.error;
        }
        fewest = std::min(fewest, levels.count);
        game::BuiltLevels::active().set(sceneOfMode(mode), levels.count);
    }
    if (fewest != std::numeric_limits<int>::max()) {
        MConstants::MAX_LEVELS = fewest;
    }
    return {};
}

/// The vehicles and the profile's defaults, read once as the scenes will read them, so a broken
/// file stops the command here with its file and place rather than a scene starting without it.
std::string checkVehiclesAndDefaults() {
    const std::filesystem::path data = engine::Application::gameDataPath();
    if (const auto vehicles = platform::VehicleCatalog::load(data / "vehicles.json");
        !vehicles.catalog) {
        return vehicles.error;
    }
    if (const auto defaults = game::loadProfileDefaults(data / "defaults.json"); !defaults) {
        return defaults.error;
    }
    return {};
}

}  // namespace

void registerGameScenes(engine::SceneManager& scenes) {
    scenes::registerMenuScenes(scenes);
    scenes::registerLevelScenes(scenes);
    scenes::registerDrawPlayScene(scenes);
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
    if (mode == MConstants::GAME_MODES::DRAW_N_PLAY) {
        return {1, {}};  // one track, drawn by the player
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

    if (std::string error = countTheLevelsOnOffer(); !error.empty()) {
        return error;
    }
    return checkVehiclesAndDefaults();
}

}  // namespace app
