// game/vehicle/ComputerCarDriving.cpp
#include "game/vehicle/ComputerCarDriving.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace game {

int chosenGear(int currentGear, int totalGears, float speed, std::span<const float> gearSpeed,
               bool rollingForward) {
    const int known = std::min(totalGears, static_cast<int>(gearSpeed.size()));
    const auto at = [&](int gear) { return gearSpeed[static_cast<std::size_t>(gear)]; };
    if (currentGear + 1 < known && speed >= at(currentGear) * 1.1f && rollingForward) {
        return currentGear + 1;
    }
    if (currentGear > 0 && currentGear - 1 < known && speed < at(currentGear - 1) * 0.9f) {
        return currentGear - 1;
    }
    return currentGear;
}

void checkStuck(StuckState& state, float speed, float forwardVelocity, float stepTime) {
    // Backing up, the clock runs whatever the speed: it backs up for two seconds at most.
    if (state.reversing || (speed <= kStuckSpeed && forwardVelocity < kStuckForwardSpeed)) {
        state.resetTime += stepTime;
    }
    if (state.resetTime >= kReverseAfter) {
        state.reversing = true;
    }
    if (state.resetTime >= kReverseUntil || speed >= kFreeSpeed) {
        state.reversing = false;
        state.resetTime = 0.0f;
    }
}

FeelerSteering feelerSteering(const std::array<std::optional<float>, 6>& hitShares) {
    // A ray looking right pushes left (negative), and the other way round.
    constexpr std::array<float, 6> kPush{-0.5f, 0.5f, -1.0f, 1.0f, -1.0f, 1.0f};
    FeelerSteering out;
    float sum = 0.0f;
    for (std::size_t i = 0; i < hitShares.size(); ++i) {
        if (hitShares[i]) {
            out.raycasting = true;
            sum += kPush[i] * (1.0f - std::clamp(*hitShares[i], 0.0f, 1.0f));
        }
    }
    if (out.raycasting) {
        out.newInputSteer = sum;
        out.ignoreWaypointNow = std::fabs(sum) > 0.5f;
    }
    return out;
}

namespace {

constexpr float kUnitsPerMetrePerSecond = 3.0f;

}  // namespace

float speedBehind(float gap, float aheadSpeed, float deceleration) {
    const float room = std::max(0.0f, gap - kFollowGap);
    return (std::max(0.0f, aheadSpeed) + std::sqrt(2.0f * deceleration * room)) *
           kUnitsPerMetrePerSecond;
}

namespace {

glm::vec2 flat(const glm::vec3& p) {
    return {p.x, p.z};
}

constexpr float kStraightDegrees = 8.0f;  // a turn this slight is no corner

/// Speed unit at a corner where the way turns by `degrees`: the road lets a car through a
/// corner on a wider arc the less it turns, and speed grows as the square root of that arc.
float cornerSpeed(float degrees, const CornerPlan& plan, float topSpeed) {
    if (degrees <= kStraightDegrees) {
        return topSpeed;
    }
    return std::min(topSpeed, plan.cornerSpeed * std::sqrt(90.0f / degrees));
}

}  // namespace

float speedForCorners(const glm::vec3& position, const glm::vec3& heading,
                      std::span<const glm::vec3> path, const CornerPlan& plan, float topSpeed) {
    float limit = topSpeed;
    glm::vec2 from = flat(position);
    glm::vec2 before = flat(heading);  // the way the car goes into the next turn
    float distance = 0.0f;             // m along the path to that turn
    for (const glm::vec3& point : path) {
        const glm::vec2 leg = flat(point) - from;
        const float length = glm::length(leg);
        if (length < 1e-3f) {
            continue;
        }
        const glm::vec2 after = leg / length;
        if (glm::length(before) > 1e-3f) {
            const float cosine = glm::dot(glm::normalize(before), after);
            const float degrees = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
            const float atTurn = cornerSpeed(degrees, plan, topSpeed) / kUnitsPerMetrePerSecond;
            const float now = std::sqrt(atTurn * atTurn + 2.0f * plan.deceleration * distance);
            limit = std::min(limit, now * kUnitsPerMetrePerSecond);
        }
        distance += length;
        from = flat(point);
        before = after;
    }
    return limit;
}

}  // namespace game
