// game/level/NearCollider.h
// The proximity sensor around the player's vehicle: in the early levels, while anything is close
// it switches on the top view and the HUD's picture-in-picture; a rear-view control overrides it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class NearCollider final : public engine::Component {
public:
    static constexpr std::int32_t kLastSensedLevel = 19;  ///< from level 20 on it stays off
    static constexpr float kHideDelay = 0.5f;             ///< s of scaled time after the last exit

    engine::Ref<engine::SceneObject> rearViewCamera;
    engine::Ref<engine::SceneObject> topCamera;
    bool isRearCamera = false;  ///< the rear view is on
    bool isEnter = false;       ///< something is inside the volume

    /// The rear-view control: shows or hides the rear view, always hiding the top view.
    void ActiveRearViewCamera(bool isActive);
    /// Hides the views again unless something entered since the last exit.
    void HideCameraView();

private:
    void onEnable() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    bool ignoring() const;
};

}  // namespace game
