// scenes/level/LevelSceneBuilder.h
// The environment scenes "Car_Parking" and "City_Car_Parking_Final", built from their level
// files: the environment, every level under its (inactive) `Level` root in file order, the level
// holder, checkpoint controller and direction arrow, the spawner with the six catalog cars, floor
// textures and dashboard props, the chase and wreck cameras, the coin effect, a listener, the
// navigation mesh of the level in play when it has computer cars, and the in-level interface.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class NavMeshSurface;
class SceneManager;
class SceneObject;
}  // namespace engine
namespace game {
class LevelsManager;
class VehicleSpawner;
}  // namespace game

namespace scenes {

struct LevelFile;

inline constexpr std::string_view kCarParkingSceneName = "Car_Parking";
inline constexpr std::string_view kCityParkingSceneName = "City_Car_Parking_Final";

/// Build indices of the game's scene list: the splash 0, "UIScene" 1, the five environment
/// scenes 2 to 6 in the order of their environment numbers 1 to 5, "Game" 7.
inline constexpr int kCarParkingBuildIndex = 2;   ///< environment 1
inline constexpr int kCityParkingBuildIndex = 4;  ///< environment 3

/// Registers both scenes under their names and build indices.
void registerLevelScenes(engine::SceneManager& scenes);

/// What a build made that a caller (a test, the play command) may want to reach.
struct LevelScene {
    engine::Ref<game::LevelsManager> levels;
    engine::Ref<game::VehicleSpawner> spawner;
    engine::Ref<engine::SceneObject> mainCamera;
    engine::Ref<engine::NavMeshSurface> navigation;  ///< none when the level has no computer cars
};

/// Reads data/levels/<sceneName>.json and builds the scene into the scene being loaded (or the
/// active one). A bad file is logged ("<file>: <JSON path>: <what is wrong>") and nothing is
/// built, so no level ever starts from half-read data; the result is then empty.
LevelScene buildLevelScene(std::string_view sceneName);

/// Builds from a file already read and checked.
LevelScene buildLevelScene(const LevelFile& file);

}  // namespace scenes
