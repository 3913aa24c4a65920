// game/vehicle/Autopilot.cpp
#include "game/vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kRollingKmh = 1.0f;           // km/h: above this a held car still needs its brakes
constexpr float kPlanningHorizon = 80.0f;     // m of line ahead looked at when planning speed
constexpr float kThrottlePerKmh = 0.15f;      // pedal per km/h below the wanted speed
constexpr float kBrakePerKmh = 0.25f;         // pedal per km/h above it, past the margin
constexpr float kBrakeMargin = 1.0f;          // km/h over the wanted speed left to engine braking
constexpr float kCrawlRun = 1.0f;             // m before a stop covered at the crawl speed
constexpr float kThrottleCutPerSteer = 0.8f;  // throttle given up at full lock
constexpr float kGravity = 9.81f;             // m/s²
constexpr float kDrivenAxleShare = 0.5f;      // of the car's weight on a driven axle
constexpr float kLeastThrottle = 0.3f;        // the traction limit never holds a car back more
constexpr float kBrakeLag = 0.4f;  // s the speed takes to follow a falling wish: planned early

/// The throttle the driven wheels can put down in the gear engaged without spinning: a strong
/// car in a low gear would light its tyres up at full throttle and slide out of the line.
float tractionThrottle(const platform::VehicleController& car) {
    const platform::VehicleData& d = car.vehicleData;
    const std::vector<float>& ratios = d.gearbox.ratios;
    if (ratios.empty() || d.wheels.radius <= 0.0f) {
        return 1.0f;
    }
    const int gear = car.currentGear();
    const float ratio =
        gear < 0
            ? d.gearbox.reverse
            : ratios[static_cast<std::size_t>(std::min(gear, static_cast<int>(ratios.size()) - 1))];
    const float push = d.engine.peakTorque() * ratio * d.gearbox.finalDrive / d.wheels.radius;
    const float onDrivenWheels = d.drive == platform::DriveType::AWD ? 1.0f : kDrivenAxleShare;
    const float grip = d.grip * kGravity * d.mass * onDrivenWheels;
    return push > 0.0f ? std::clamp(grip / push, kLeastThrottle, 1.0f) : 1.0f;
}

glm::vec2 flat(const glm::vec3& v) {
    return {v.x, v.z};
}

int directionOf(const RoutePoint& p) {
    return p.speed < 0.0f ? -1 : 1;
}

}  // namespace

void Autopilot::start() {
    if (!vehicle) {
        vehicle = getComponent<platform::VehicleController>();
    }
    if (platform::VehicleController* car = vehicle.get()) {
        car->useDriverInput = false;
        car->commands = {};
        m_from = flat(car->transform().position());
    }
    if (LevelRoute* line = route.get()) {
        m_points = line->points;
        m_arriveRadius = line->arriveRadius;
        if (line->deceleration > 0.0f) {
            deceleration = line->deceleration;
        }
    }
    m_index = 0;
    m_finished = false;
}

bool Autopilot::isStop(int index) const {
    const int last = static_cast<int>(m_points.size()) - 1;
    return index >= last || directionOf(m_points[static_cast<std::size_t>(index)]) !=
                                directionOf(m_points[static_cast<std::size_t>(index) + 1]);
}

glm::vec2 Autopilot::point(int index) const {
    return flat(m_points[static_cast<std::size_t>(index)].position);
}

// Moves on past every point the car has reached; true once the last one is. A point on the way
// counts as reached within the line's arrive radius, or once the car has passed level with it
// (else a car that went a little wide would drive on for ever); a stop only when the car is
// within stopDistance of it along the line.
bool Autopilot::passPointsReached(const glm::vec2& car) {
    const int count = static_cast<int>(m_points.size());
    while (m_index < count) {
        const glm::vec2 from = m_from;
        const glm::vec2 to = point(m_index);
        const float length = glm::length(to - from);
        const float along = length > 1e-4f ? glm::dot(car - from, (to - from) / length) : 0.0f;
        const bool reached = isStop(m_index)
                                 ? length - along <= stopDistance
                                 : glm::length(to - car) <= m_arriveRadius || along >= length;
        if (!reached) {
            return false;
        }
        if (m_index == count - 1) {
            return true;
        }
        m_from = to;
        ++m_index;
    }
    return true;
}

// A point `distance` ahead of `onLine` on the line of the current segment, past its end if need
// be: the car keeps to the segment's line right up to the point, so it arrives straight.
glm::vec2 Autopilot::aimPoint(const glm::vec2& onLine, float distance) const {
    const glm::vec2 to = point(m_index);
    glm::vec2 along = to - m_from;
    if (glm::length(along) < 1e-4f) {
        along = to - onLine;
    }
    if (glm::length(along) < 1e-4f) {
        return to;
    }
    return onLine + glm::normalize(along) * distance;
}

// The speed to hold now: the current point's, but no faster than lets the car slow down (at
// `deceleration`) to every slower point ahead and come to a stop at the next stop, planned a
// little early since the car answers the pedals with a lag.
float Autopilot::wantedSpeed(const glm::vec2& onLine, float speedKmh) const {
    const int count = static_cast<int>(m_points.size());
    float wanted = std::fabs(m_points[static_cast<std::size_t>(m_index)].speed);
    // m along the line to point j, less the way covered before the brakes catch up
    float distance =
        glm::length(point(m_index) - onLine) - std::fabs(speedKmh) / kKmhPerMs * kBrakeLag;
    for (int j = m_index; j < count && distance < kPlanningHorizon; ++j) {
        if (isStop(j)) {
            const float room = std::max(0.0f, distance - stopDistance - kCrawlRun);
            wanted = std::min(wanted, std::sqrt(2.0f * deceleration * room) * kKmhPerMs);
            break;
        }
        const float next = std::fabs(m_points[static_cast<std::size_t>(j) + 1].speed) / kKmhPerMs;
        const float room = std::max(0.0f, distance - m_arriveRadius);  // slow by arrival
        wanted = std::min(wanted, std::sqrt(next * next + 2.0f * deceleration * room) * kKmhPerMs);
        distance += glm::length(point(j + 1) - point(j));
    }
    return std::max(wanted, crawlSpeed);
}

void Autopilot::fixedUpdate() {
    platform::VehicleController* car = vehicle.get();
    if (!car) {
        return;
    }
    if (m_finished || m_points.empty()) {
        hold(*car);
        return;
    }
    const glm::vec2 position = flat(car->transform().position());
    if (passPointsReached(position)) {
        m_finished = true;
        hold(*car);
        return;
    }
    const int direction = directionOf(m_points[static_cast<std::size_t>(m_index)]);

    // Where on the segment the car is, and the point it steers for.
    const glm::vec2 to = point(m_index);
    const float length = glm::length(to - m_from);
    glm::vec2 onLine = m_from;
    if (length > 1e-4f) {
        const glm::vec2 unit = (to - m_from) / length;
        onLine = m_from + unit * std::clamp(glm::dot(position - m_from, unit), 0.0f, length);
    }
    const float reach = lookAhead + lookAheadPerSpeed * std::fabs(car->speed());
    const glm::vec2 aim = aimPoint(onLine, reach);

    // Steering for the arc through the aim point that the rear axle can follow; the same arc
    // serves forwards and backwards, since the rear axle traces one circle either way.
    const glm::vec2 forward = glm::normalize(flat(car->transform().forward()));
    const glm::vec2 right = glm::normalize(flat(car->transform().right()));
    const float wheelbase = car->vehicleData.wheels.wheelbase;
    const glm::vec2 toAim = aim - (position - forward * (wheelbase * 0.5f));
    const float squared = glm::dot(toAim, toAim);
    float steer = 0.0f;
    if (squared > 0.01f) {
        const float lateral = glm::dot(toAim, right);
        if (glm::dot(toAim, forward) * static_cast<float>(direction) < 0.0f) {
            steer = lateral < 0.0f ? -1.0f : 1.0f;  // the aim is behind: turn round at full lock
        } else {
            const float lock = std::max(1.0f, car->currentSteerLock());  // degrees
            const float angle = glm::degrees(std::atan(2.0f * wheelbase * lateral / squared));
            steer = std::clamp(angle / lock, -1.0f, 1.0f);
        }
    }
    car->commands.steer = steer;
    drive(*car, direction, wantedSpeed(onLine, car->speed()));
}

// Pedals for `wantedKmh` in `direction`. The pedal of the wanted direction brakes the car and
// then engages that direction, as for a driver: in reverse the backward pedal drives.
void Autopilot::drive(platform::VehicleController& car, int direction, float wantedKmh) {
    platform::DriveCommands& pedals = car.commands;
    pedals.handbrake = 0.0f;
    const bool reverseWanted = direction < 0;
    const bool inReverse = car.currentGear() < 0;
    if (reverseWanted != inReverse) {
        pedals.throttle = reverseWanted ? 0.0f : 1.0f;
        pedals.brake = reverseWanted ? 1.0f : 0.0f;
        return;
    }
    const float speed = car.speed() * static_cast<float>(direction);  // km/h the wanted way
    // No more throttle than the tyres can put down, and less the harder it steers: a strong
    // car at full throttle out of a bend spins.
    const float most =
        tractionThrottle(car) * (1.0f - kThrottleCutPerSteer * std::fabs(pedals.steer));
    const float gas = std::clamp((wantedKmh - speed) * kThrottlePerKmh, 0.0f, most);
    const float over = speed - wantedKmh - kBrakeMargin;
    const float brake = over > 0.0f ? std::clamp(over * kBrakePerKmh, 0.0f, 1.0f) : 0.0f;
    pedals.throttle = inReverse ? brake : gas;
    pedals.brake = inReverse ? gas : brake;
}

// Full brakes while rolling, then the handbrake alone: a brake pedal held on at a standstill
// would engage the other direction and drive.
void Autopilot::hold(platform::VehicleController& car) {
    platform::DriveCommands& pedals = car.commands;
    pedals.steer = 0.0f;
    pedals.handbrake = 1.0f;
    const bool rolling = std::fabs(car.speed()) > kRollingKmh;
    const bool inReverse = car.currentGear() < 0;
    pedals.throttle = rolling && inReverse ? 1.0f : 0.0f;
    pedals.brake = rolling && !inReverse ? 1.0f : 0.0f;
}

}  // namespace game
