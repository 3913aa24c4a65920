// scenes/level/LevelSceneParts.h
// The scene-wide parts every environment scene has, whatever its levels: the light and sky, the
// chase camera, the wreck camera, the skid marks, the checkpoint controller and the spawner with
// the player's cars. The level scenes and the draw-and-play scene build them alike.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine
namespace game {
class VehicleSpawner;
}

namespace scenes {

struct EnvironmentData;
struct LightingData;

/// The scene's sky, fog, ambient light and sun.
void applyLighting(const LightingData& lighting);
/// "Main Camera": the chase camera with its per-layer draw distances and the listener.
engine::SceneObject& buildCameras();
/// The wreck camera: circles the hurdle that ended the run; inactive until then.
engine::SceneObject& buildKilledCam();
/// Every wheel's skid marks: one ring of sections drawn as one mesh with one material.
void buildSkidmarks();
/// The checkpoint controller with its pick-up sound.
void buildCheckPointController();
/// The player's cars, the environment's dashboard ornaments and floors, and the spawner that
/// drives one in; the hood view of each car shows `cockpit`.
game::VehicleSpawner& buildSpawner(const EnvironmentData& environment, const std::string& sceneName,
                                   engine::SceneObject& killedCam,
                                   std::shared_ptr<engine::Material> floorMat,
                                   const engine::Ref<engine::SceneObject>& cockpit);

}  // namespace scenes
