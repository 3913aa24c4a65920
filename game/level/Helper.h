// game/level/Helper.h
// The direction arrow: turns on the spot, level with the ground, towards the checkpoint or bay the
// chain points at next, and hides its mesh once it is close to it until the chain aims it on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Helper final : public engine::Component {
public:
    float DistanceToHide = 10.0f;  ///< m from the target at which the arrow's mesh hides

private:
    void update() override;

    engine::Ref<engine::SceneObject> m_target;  // the target the arrow shows for
};

}  // namespace game
