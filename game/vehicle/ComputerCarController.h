// game/vehicle/ComputerCarController.h
// A computer-driven car as the lap race sees it: the laps it has crossed the line, whether it
// has been sent to its brake zone after its last lap, and when it finished. Only this race state
// lives here so far; the car's driving (path following, braking in the zone) comes with the
// computer cars themselves.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class ComputerCarController final : public engine::Component {
public:
    std::int32_t currentLap = 0;  ///< crossings of the race's line, counted by the line
    bool inBrakeZone = false;     ///< set once the car has run more laps than the race has
    float endTime = 0.0f;         ///< s of scaled time since start-up when it was sent there
};

}  // namespace game
