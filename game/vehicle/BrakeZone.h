// game/vehicle/BrakeZone.h
// A stretch of a route where computer cars slow down: a trigger volume (a box collider) carrying
// the speed to keep inside it. A computer car entering such a volume drives in its brake zone with
// the zone's target speed as its limit; leaving it ends the zone and clears the limit. The car's
// own trigger callbacks call enterBrakeZone / leaveBrakeZone, which ignore every other volume.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class ComputerCarController;

class BrakeZone final : public engine::Component {
public:
    float targetSpeed = 50.0f;  ///< in the computer car's speed unit: m/s times 3
};

/// `car` entered `volume`: inside a brake zone from now on, when the volume carries one.
void enterBrakeZone(ComputerCarController& car, const engine::Collider& volume);
/// `car` left `volume`: out of the brake zone and without its limit, when the volume carries one.
void leaveBrakeZone(ComputerCarController& car, const engine::Collider& volume);

}  // namespace game
