// game/level/MoveRepeatedly.h
// A platform or prop that shuttles between where it stands at the start and a target point,
// resting at each end: rest, cross, rest, cross back, for as long as its object is active.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MoveRepeatedly final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> targetPoint;  ///< the far end; read once, at start
    float WaitTime = 1.0f;                         ///< s of scaled time resting at each end
    float MoveSpeed = 1.0f;  ///< s of scaled time one crossing takes (a duration, not a speed)

private:
    void start() override;
    engine::Routine shuttle(glm::vec3 from, glm::vec3 to);
    engine::Routine MoveObject(glm::vec3 from, glm::vec3 to);
};

}  // namespace game
