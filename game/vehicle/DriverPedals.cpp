// game/vehicle/DriverPedals.cpp
#include "game/vehicle/DriverPedals.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kCreepSpeed = 5.0f;       // below it a car in a zone neither brakes nor stalls
constexpr float kCreepThrottle = 0.5f;    // the least throttle it keeps below kCreepSpeed
constexpr float kCorneringSpeed = 25.0f;  // outside a zone, no braking below it
constexpr float kOutsideMinThrottle = 0.5f;

/// How far over the zone's limit the car is, as a share of the limit, 0 to 1. A zone whose limit
/// is 0 or less asks for a stop: any speed is wholly over it.
float overLimit(float speed, float limit) {
    if (limit <= 0.0f) {
        return speed > 0.0f ? 1.0f : 0.0f;
    }
    return std::clamp((speed - limit) / limit, 0.0f, 1.0f);
}

}  // namespace

Pedals driverPedals(const PedalInputs& in) {
    Pedals out;
    if (in.inBrakeZone) {
        const float over = overLimit(in.speed, in.maximumSpeedInBrakeZone);
        out.brakeInput = in.speed < kCreepSpeed ? 0.0f : over;
        const float least = in.speed < kCreepSpeed ? kCreepThrottle : 0.0f;
        const float most = 1.0f - over;
        // A limit under the creeping speed lets the least throttle win: the car never stalls.
        out.motorInput = std::max(least, std::min(std::abs(in.desired.y), most));
        return out;
    }
    out.brakeInput =
        in.speed < kCorneringSpeed ? 0.0f : std::clamp(std::abs(in.steerInput), 0.0f, 1.0f);
    const float ahead =
        std::clamp(std::abs(in.desired.y) - std::abs(in.desired.x), kOutsideMinThrottle, 1.0f);
    out.motorInput = std::max(ahead - std::abs(in.newInputSteer) * 0.5f, 0.0f);
    return out;
}

}  // namespace game
