// app/GameScenes.h
// Every scene the game has, registered in one place for the game, play, script and screenshot;
// and the game's start-up: its settings read, the level count the menus may offer set from the
// level files of the built scenes.
#pragma once

#include <string>

#include "game/core/MConstants.h"

namespace engine {
class SceneManager;
}

namespace app {

/// The splash (build index 0), "UIScene" (1), the built environment scenes and "Game" (7).
void registerGameScenes(engine::SceneManager& scenes);

/// Whether the game builds a scene of this name (asked of a scene list of its own).
bool sceneIsBuilt(const std::string& sceneName);

/// The scene a mode's levels play in ("Car_Parking" for MODERN).
std::string sceneOfMode(game::MConstants::GAME_MODES mode);

struct LevelCount {
    int count = 0;
    std::string error;  ///< empty when counted
};

/// The number of levels of a mode's scene, from its level file (draw-and-play has one: the drawn
/// track); an error for a mode whose scene is not built or whose file does not read.
LevelCount countLevels(game::MConstants::GAME_MODES mode);

/// Starts a run of the game from program start: puts the class-wide game state back
/// (game::resetClassWideState), registers the game's pictures with the sprite library (painted
/// when first shown), reads data/settings.json into game::GameSettings::active() and
/// MConstants::RATE_US, and lowers MConstants::MAX_LEVELS to the fewest levels a built
/// environment scene holds, so the level-end screen offers no next level past the last one and no
/// menu starts a missing level; then checks vehicles.json and defaults.json as the scenes read
/// them. Returns the reason the first data file that does not read fails ("<file>: <JSON
/// pointer>: <what>"), else empty: every command that runs scenes stops on it with status 1.
[[nodiscard]] std::string startUpGame();

}  // namespace app
