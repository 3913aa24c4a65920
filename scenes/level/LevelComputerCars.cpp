// scenes/level/LevelComputerCars.cpp
#include "scenes/level/LevelComputerCars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/level/ChaseCatch.h"
#include "game/level/EnemySelfCreater.h"
#include "game/level/HurdleCreator.h"
#include "game/vehicle/WaypointsContainer.h"
#include "scenes/level/ComputerCars.h"
#include "scenes/level/LevelPieces.h"

namespace scenes {

namespace {

using engine::SceneObject;

/// km/h to the computer car's speed unit (m/s times 3).
constexpr float kSpeedUnitPerKmh = 3.0f / 3.6f;

/// The rivals' paint, one colour a car in grid order, so the player can tell them apart.
constexpr std::array<glm::vec3, 8> kPaints{{{0.12f, 0.36f, 0.78f},
                                            {0.95f, 0.62f, 0.1f},
                                            {0.2f, 0.62f, 0.3f},
                                            {0.55f, 0.22f, 0.7f},
                                            {0.9f, 0.9f, 0.88f},
                                            {0.1f, 0.1f, 0.12f},
                                            {0.0f, 0.6f, 0.65f},
                                            {0.75f, 0.12f, 0.35f}}};

// Makes one child object per route point, named from "Waypoint1" up, and hands the container
// references to them in file order. That order is the order of the route, so the loop must not
// sort or skip points.
game::WaypointsContainer& buildRoute(const WaypointsData& route, SceneObject& levelRoot) {
    SceneObject& object = pieces::child("Waypoints", levelRoot);
    std::vector<engine::Ref<SceneObject>> points;
    for (std::size_t i = 0; i < route.points.size(); ++i) {
        points.emplace_back(
            &pieces::child("Waypoint" + std::to_string(i + 1), object, Pose{route.points[i]}));
    }
    return object.addComponent<game::WaypointsContainer>(
        [&](game::WaypointsContainer& w) { w.waypoints = std::move(points); });
}

/// One computer car, built where its creator places it.
engine::Template carTemplate(const glm::vec3& paint, const WaypointsData& route,
                             game::WaypointsContainer* container) {
    // Apart from the pass radius, the car keeps the defaults of ComputerCarSettings. The radius is
    // rounded to whole metres, so 7.5 becomes 8.
    ComputerCarSettings settings;
    settings.passRadius = static_cast<std::int32_t>(std::lround(route.passRadius));
    // The template captures paint, settings and the container pointer by value and not `route`, so
    // it can be run after this function has returned. The container is a plain pointer and has to
    // outlive the template.
    return engine::Template{"ComputerCar", [paint, settings, container](SceneObject& root) {
                                buildComputerCar(Pose{}, paint, settings, container, &root);
                            }};
}

}  // namespace

// Scans the drive line for its fastest and slowest forward speeds; reverse legs carry negative
// speeds and are passed over. Speeds of 40, 25, -10 and a last point of 60 give 40 and 25 km/h,
// which become 33.3 and 20.8 in the car's unit. Without a forward speed both stay 0.
game::RacePace racePaceOf(const LevelData& level) {
    game::RacePace pace;
    float fastest = 0.0f;
    float slowest = 0.0f;
    // The last point is where the line stops, not a speed to race at.
    for (std::size_t i = 0; i + 1 < level.route.size(); ++i) {
        const float speed = level.route[i].speed;
        if (speed > 0.0f) {
            fastest = std::max(fastest, speed);
            // The first forward speed seeds the minimum. Taking std::min with the initial 0 would
            // keep the slowest speed at 0 for good.
            slowest = slowest > 0.0f ? std::min(slowest, speed) : speed;
        }
    }
    pace.lineTopSpeed = fastest * kSpeedUnitPerKmh;
    pace.lineCornerSpeed = slowest * kSpeedUnitPerKmh;
    pace.topSpeedShare = level.computerPace.topSpeed;
    pace.cornerSpeedShare = level.computerPace.cornerSpeed;
    pace.torqueShare = level.computerPace.torque;
    return pace;
}

void buildLevelComputerCars(const LevelData& level, SceneObject& levelRoot) {
    if (level.computerCars.empty()) {
        return;
    }
    SceneObject& cars = pieces::child("ComputerCars", levelRoot);
    // Stays null in a level without waypoints, which the level reader accepts when its cars are
    // all chasers.
    game::WaypointsContainer* route =
        level.waypoints.points.empty() ? nullptr : &buildRoute(level.waypoints, levelRoot);
    game::ChaseCatch* catcher = nullptr;
    const auto chases = [](const ComputerCarData& c) { return c.role == ComputerCarRole::CHASER; };
    // One catcher is shared by the chasers of the level, and it is added just when there is at
    // least one.
    if (std::any_of(level.computerCars.begin(), level.computerCars.end(), chases)) {
        catcher = &cars.addComponent<game::ChaseCatch>([&](game::ChaseCatch& c) {
            c.catchDistance = level.chase.catchDistance;
            c.catchSeconds = level.chase.catchSeconds;
        });
    }
    const game::RacePace pace = racePaceOf(level);
    for (std::size_t i = 0; i < level.computerCars.size(); ++i) {
        const ComputerCarData& data = level.computerCars[i];
        const bool chaser = data.role == ComputerCarRole::CHASER;
        game::WaypointsContainer* itsRoute = chaser ? nullptr : route;  // a chaser has the player
        // The index runs over cars of every role, so a chaser or traffic car uses up a paint too.
        // The modulo keeps the index inside the table if a level ever holds more cars than there
        // are paints.
        const engine::Template car =
            carTemplate(kPaints[i % kPaints.size()], level.waypoints, itsRoute);
        SceneObject& spot = pieces::child("ComputerCar" + std::to_string(i + 1), cars, data);
        // Traffic gets its route through the template alone, and no pace or catcher. The
        // `continue` keeps the spot from also receiving an EnemySelfCreater, which would add a
        // second creator for the same car.
        if (data.role == ComputerCarRole::TRAFFIC) {
            spot.addComponent<game::HurdleCreator>(
                [&](game::HurdleCreator& h) { h.eneyVehicle = car; });
            continue;
        }
        spot.addComponent<game::EnemySelfCreater>([&](game::EnemySelfCreater& e) {
            e.eneyVehicle = {car};
            e.waypointsContainer = itsRoute;
            e.chasesPlayer = chaser;
            e.catcher = catcher;
            e.pace = pace;
        });
    }
}

}  // namespace scenes
