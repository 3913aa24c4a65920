// game/level/CheckPoint.h
// One checkpoint of a level's chain: a trigger volume (sphere or box) that the player's body
// collider consumes, revealing the next one; the finish point hands the level to the HUD.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace game {

class CheckPoint final : public engine::Component {
public:
    /// Revealed when this one is reached; on a finish point, activated at the finish (required).
    engine::Ref<engine::SceneObject> nextPoint;
    bool isFinishPoint = false;
    bool isStartPoint = false;
    engine::Ref<engine::SceneObject> target;  ///< the arrow target announced by the start point
    std::shared_ptr<engine::Material> nextMaterial;  ///< given to the next checkpoint's mesh
    engine::Ref<engine::SceneObject> meshPick;       ///< hidden while the vehicle is inside
    /// Animated at a draw-and-play finish; at a flag finish in the other modes it takes over
    /// from the chase camera (a FinishCamera on it frames the car).
    engine::Ref<engine::SceneObject> finishCam;
    engine::Ref<engine::SceneObject> successAudio;  ///< activated at a draw-and-play finish

    /// Both call the HUD's GameComplete(); the second is the one invoked by name at the finish.
    void GameComplete();
    void _GameComplete();
    /// The finish step with the vehicle's root object; nothing on other checkpoints.
    void BackOnTrack(engine::SceneObject& player);
    /// Amusement parking: links this checkpoint to its next sibling.
    void SetNextPoint();

private:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    engine::Routine Picked();
    engine::Routine FinishCamDelay(engine::Ref<engine::SceneObject> entering);

    // Each of the car's body colliders reports its own entry: only the first one counts.
    bool m_consumed = false;   // an ordinary checkpoint was reached
    bool m_finishing = false;  // the finish step has begun
};

}  // namespace game
