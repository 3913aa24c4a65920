// game/vehicle/DriverPedals.h
// How hard a computer car's driver brakes and opens the throttle, from its speed, its steering
// and where its path leads. In a brake zone the car brakes in proportion to how far it is over
// the zone's limit and never opens the throttle past what keeps it at the limit, yet creeps on
// when nearly stopped; outside it brakes only for sharp steering at speed.
#pragma once

#include <glm/glm.hpp>

namespace game {

struct PedalInputs {
    float speed = 0.0f;          ///< body speed in m/s times 3
    float steerInput = 0.0f;     ///< -1 to 1, the steering this step
    glm::vec2 desired{0.0f};     ///< the path's desired velocity in the car's frame: (x, z)
    float newInputSteer = 0.0f;  ///< the feeler rays' steering
    bool inBrakeZone = false;
    float maximumSpeedInBrakeZone = 0.0f;  ///< the zone's limit, same unit as `speed`
};

struct Pedals {
    float brakeInput = 0.0f;  ///< 0 to 1
    float motorInput = 0.0f;  ///< 0 to 1
};

Pedals driverPedals(const PedalInputs& in);

}  // namespace game
