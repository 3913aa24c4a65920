// game/level/Level.h
// One level of an environment scene: the root of its start marker, checkpoints, obstacles and
// props. All levels of a scene exist at once, inactive; LevelsManager wakes the one in play.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/TutorialState.h"

namespace game {

class Level final : public engine::Component {
public:
    /// Start marker: its pose is the vehicle's start pose, and the reset point of the
    /// amusement-parking levels.
    engine::Ref<engine::SceneObject> LastKnownPosition;
    bool isTimedMission = false;     ///< the clock counts down from `time`
    bool isSurvivalMission = false;  ///< timed: reaching 0 wins instead of losing
    float time = 0.0f;               ///< s of scaled time: the time limit
    bool isReversLevel = false;      ///< reverse parking: completing it is judged a loss
    TutorialState levelTutorialState = TutorialState::NONE;
};

}  // namespace game
