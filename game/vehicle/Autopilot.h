// game/vehicle/Autopilot.h
// Drives a car along a level's drive line instead of the player: steers for a point a little
// ahead on the line, holds the speed of the point it heads for (reversing where that speed is
// negative), slows in time for slower points and for each stop, and once at the last point
// brakes and keeps still. The level verifier and `carpark play --autopilot` put it on the
// player's car to show that a level can be won.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/LevelRoute.h"

namespace platform {
class VehicleController;
}

namespace game {

class Autopilot final : public engine::Component {
public:
    // [SECTION] Settings
    /// The line to drive, read when the autopilot starts; unset or empty: the car keeps still.
    engine::Ref<LevelRoute> route;
    /// The car it drives; unset: the controller on this object. Its devices are ignored from
    /// the start on (`useDriverInput` false).
    engine::Ref<platform::VehicleController> vehicle;
    float lookAhead = 3.5f;           ///< m along the line from the car, standing
    float lookAheadPerSpeed = 0.12f;  ///< m more per km/h driven
    float deceleration = 2.5f;        ///< m/s² planned when slowing for a stop or a slower point
    /// m short of a stop (the last point, or where the line turns back) at which it counts as
    /// reached: the car brakes from a crawl there and stands within a few centimetres of it.
    float stopDistance = 0.2f;
    float crawlSpeed = 2.5f;  ///< km/h at least while a stop is still ahead

    // [SECTION] What others read
    /// The line's last point has been reached; the car is braked and held from then on.
    bool finished() const { return m_finished; }
    /// Index of the point it heads for (the last one once finished).
    int targetIndex() const { return m_index; }

private:
    void start() override;
    void fixedUpdate() override;

    bool isStop(int index) const;
    glm::vec2 point(int index) const;
    bool passPointsReached(const glm::vec2& carPosition);
    glm::vec2 aimPoint(const glm::vec2& onLine, float distance) const;
    float wantedSpeed(const glm::vec2& onLine, float speedKmh) const;  // km/h, not signed
    void drive(platform::VehicleController& car, int direction, float wantedKmh);
    void hold(platform::VehicleController& car);

    std::vector<RoutePoint> m_points;
    float m_arriveRadius = 1.5f;  // m
    glm::vec2 m_from{0.0f};       // m, (x, z): where the segment towards m_index begins
    int m_index = 0;
    bool m_finished = false;
};

}  // namespace game
