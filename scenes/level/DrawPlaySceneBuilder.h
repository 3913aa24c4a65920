// scenes/level/DrawPlaySceneBuilder.h
// The draw-and-play scene "DrawAndPlay" (environment 5): a meadow with scattered scenery, the
// building camera with its follow and framing rigs, the track pieces and the controller that
// lays them, the style panels, the weather effects, and what every environment scene has (the
// chase camera, the spawner with the player's cars, the in-level interface).
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class SceneManager;
class SceneObject;
}  // namespace engine
namespace game {
class DrawPlayController;
class VehicleSpawner;
}  // namespace game

namespace scenes {

/// Build index of "DrawAndPlay": environment 5.
inline constexpr int kDrawAndPlayBuildIndex = 6;

struct DrawPlayScene {
    engine::Ref<game::DrawPlayController> controller;
    engine::Ref<game::VehicleSpawner> spawner;
    engine::Ref<engine::SceneObject> drawCam;
    engine::Ref<engine::SceneObject> mainCamera;
};

/// Builds the scene into the scene being loaded (or the active one).
DrawPlayScene buildDrawPlayScene();

/// Registers "DrawAndPlay" under its name and build index.
void registerDrawPlayScene(engine::SceneManager& scenes);

}  // namespace scenes
