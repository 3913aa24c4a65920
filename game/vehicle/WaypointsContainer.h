// game/vehicle/WaypointsContainer.h
// The route of a computer car: points on the ground in driving order. A car heads for each in
// turn and, past the last, starts again at the first: one pass of the whole route is a lap.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class WaypointsContainer final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> waypoints;  ///< in driving order
};

}  // namespace game
