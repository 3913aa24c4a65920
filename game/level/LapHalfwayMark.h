// game/level/LapHalfwayMark.h
// The halfway mark of a lap race round a route: a volume at the route's point farthest from the
// line. The player's car reaching it lets the race line count its next lap, so a lap is driven
// round the track, not gained by backing over the line's checker.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class FinishLineController;

class LapHalfwayMark final : public engine::Component {
public:
    engine::Ref<FinishLineController> line;  ///< scene setting: the race's line

private:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
