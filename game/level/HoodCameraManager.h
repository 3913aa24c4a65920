// game/level/HoodCameraManager.h
// Switches the look of the player's car between the outside views and the hood view, following
// the driving camera's mode every frame: in first person the car's body is hidden, the cockpit
// objects are shown, the picture-in-picture view goes and the camera takes the driver's eyes.
// It checks in update, after the interface's keys and buttons and the physics step's triggers
// have set the frame's mode and before the driving camera places itself, so a change of mode
// shows the whole new look in the same frame. Main thread.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class HoodCameraManager final : public engine::Component {
public:
    /// The player's car's manager, or nullptr. Set in awake, cleared in onDestroy.
    static inline HoodCameraManager* instance = nullptr;

    // [SECTION] Scene settings
    std::vector<engine::Ref<engine::MeshRenderer>> VehicleMain;  ///< hidden in the hood view
    /// Shown only in the hood view (the cockpit over the view).
    std::vector<engine::Ref<engine::SceneObject>> hoodCameraEntities;

    // [SECTION] Operations
    void showHoodCamera();
    void HideHoodCamera();

private:
    void awake() override { instance = this; }
    void start() override { HideHoodCamera(); }
    void update() override;
    void onDestroy() override;
    void showBody(bool shown);
};

}  // namespace game
