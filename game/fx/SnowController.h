// game/fx/SnowController.h
// Keeps a weather effect (rain, snow) around the camera: every frame the particle object moves
// to the camera, then up and ahead along its own axes, then turns to the camera's heading (no
// pitch, no roll). The move up and ahead uses the heading of the frame before.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SnowController final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Camera;                  ///< the camera followed
    engine::Ref<engine::SceneObject> RainFallParticleSystem;  ///< the particle object moved
    float RainHeight = 12.0f;                                 ///< m above the camera
    float RainForwardOffset = 8.0f;                           ///< m ahead of the camera

private:
    void update() override;
};

}  // namespace game
