// game/level/VehicleSpawner.h
// Chooses the level's set (vehicle, floor texture, dashboard prop) and spawns the player's
// vehicle at the level's start marker through the vehicle controller, before the first frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine
namespace platform {
class VehicleController;
}

namespace game {

class VehicleSpawner final : public engine::Component {
public:
    /// The scene's spawner; set in awake, cleared in onDestroy.
    static inline VehicleSpawner* instance = nullptr;

    std::vector<engine::Template> selectableVehicles;    ///< at least six
    std::int32_t selectedCarIndex = 0;                   ///< 0-based into selectableVehicles
    engine::Ref<platform::VehicleController> playerCar;  ///< the spawned player's vehicle
    engine::Ref<engine::SceneObject> killedCam;  ///< wreck camera, carries an OrbitCameraMenu
    std::shared_ptr<engine::Material> floorMat;  ///< its main texture is swapped per level
    std::vector<std::shared_ptr<engine::Texture>> floorTextures;   ///< at least six
    std::vector<engine::Ref<engine::SceneObject>> dashboardProps;  ///< exactly one active

    /// Chooses the set of level number `num` (levels 1 to 6 fixed, later ones random), applies
    /// it and saves it in the profile.
    void setMaterials(std::int32_t num);
    /// Applies a given 0-based set; saves nothing.
    void setMaterials(std::int32_t car, std::int32_t floor, std::int32_t prop);
    /// Creates the player's vehicle at the start pose, replacing any earlier one.
    void Spawn();
    /// The reset button: puts the player's vehicle, standing still and upright, on the reset
    /// point the checkpoint controller holds, else on the level's start marker (a drawn track's
    /// start in draw-and-play). Nothing once the level is over.
    void ResetVehicle();

    // Operations for scene controls.
    void SelectVehicle(std::int32_t index);
    /// 0 touch buttons, 1 tilt, 2 steering wheel, 3 joystick; any other index changes nothing.
    void SetMobileController(std::int32_t index);
    void SetQuality(std::int32_t index);
    void RestartScene();
    void Quit();

private:
    void awake() override;
    void start() override;
    void onDestroy() override;
    /// Where Spawn puts the car: the draw-and-play spawn point, else the level's start marker.
    engine::SceneObject* startMarker() const;
    engine::Routine gearAfterSpawn();
};

}  // namespace game
