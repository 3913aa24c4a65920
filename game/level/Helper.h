// game/level/Helper.h
// The direction arrow: turns on the spot, level with the ground, towards the checkpoint the
// chain points at, and hides its mesh for good once it is close to it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Helper final : public engine::Component {
public:
    float DistanceToHide = 10.0f;  ///< m from the target at which the arrow's mesh hides

private:
    void update() override;

    engine::Ref<engine::SceneObject> m_target;  // the chain's target as of this frame
};

}  // namespace game
