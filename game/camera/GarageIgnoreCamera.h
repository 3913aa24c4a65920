// game/camera/GarageIgnoreCamera.h
// Keeps the garage camera's view of the vehicle clear: whatever its ray meets is moved into a
// layer the camera does not draw. Layer 8 is never looked at, so never moved.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GarageIgnoreCamera final : public engine::Component {
public:
    float distance = 0.0f;                  ///< m, the ray's length
    engine::Ref<engine::SceneObject> from;  ///< the ray's origin; it points along our forward
    std::int32_t IgnoreLayerIndex = 0;      ///< the layer given to whatever is in the way

    static constexpr int kNeverMovedLayer = 8;

private:
    void start() override;
    void fixedUpdate() override;
};

}  // namespace game
