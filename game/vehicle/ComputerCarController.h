// game/vehicle/ComputerCarController.h
// A computer-driven car as the lap race and the brake zones see it: the laps it has crossed the
// line, whether it is in a brake zone (or has been sent to one after its last lap) with the
// zone's speed limit, and when it finished. Only this state lives here so far; the car's driving
// (path following, its pedals from game/vehicle/DriverPedals.h) comes with the computer cars
// themselves.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class ComputerCarController final : public engine::Component {
public:
    std::int32_t currentLap = 0;  ///< crossings of the race's line, counted by the line
    /// In a brake zone's volume, or sent to the brake zone once the car has run more laps than
    /// the race has.
    bool inBrakeZone = false;
    float maximumSpeedInBrakeZone = 0.0f;  ///< the zone's target speed, 0 outside one
    float endTime = 0.0f;  ///< s of scaled time since start-up when it was sent there

private:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
