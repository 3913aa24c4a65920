// game/level/WaterWheel.h
// A wheel of the player's vehicle that looks different in water: while its trigger volume is in
// a volume tagged "Water" the in-water wheel mesh shows instead of the normal one, and it turns
// with the wheel either way.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class WaterWheel final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> WheelTransform;          ///< the normal wheel mesh's object
    engine::Ref<engine::SceneObject> WaterWheelTransform;     ///< the in-water wheel mesh's object
    engine::Ref<engine::MeshRenderer> WheelMeshRendrer;       ///< taken at start
    engine::Ref<engine::MeshRenderer> WaterWheelMeshRendrer;  ///< taken at start

private:
    void start() override;
    void fixedUpdate() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void showWater(bool inWater);
};

}  // namespace game
