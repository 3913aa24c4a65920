// tests/game/vehicle/AutopilotTest.cpp
// The autopilot on a flat test ground, in every shipped car and under both gearboxes: it reaches
// a point ahead, to the side and behind (reversing, not turning round), holds and plans speed,
// stands still at the last point, and takes a racing bend at pace in every car.
#include "game/vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/vehicle/LevelRoute.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using game::RoutePoint;
using platform::GearMode;
using platform::VehicleController;

constexpr int kStepsPerSecond = 50;  // the driving scene runs one physics step a frame

struct Drive {
    test::DrivingScene ground;
    VehicleController* car = nullptr;
    game::Autopilot* pilot = nullptr;

    Drive(const platform::VehicleData& vehicleData, GearMode gearMode,
          std::vector<RoutePoint> points) {
        car = &ground.car(vehicleData);
        car->gearMode = gearMode;
        auto& route = ground.scene.add<game::LevelRoute>("Route");
        route.points = std::move(points);
        pilot = &car->owner().addComponent<game::Autopilot>(
            [&route](game::Autopilot& a) { a.route = route; });
    }

    /// Runs until the autopilot has finished, at most `seconds`; whether it did.
    bool runToEnd(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kStepsPerSecond); ++i) {
            ground.scene.runFrames(1);
            if (pilot->finished()) {
                return true;
            }
        }
        return false;
    }
};

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

struct RouteCase {
    const char* why;
    std::vector<RoutePoint> points;
    float seconds;   // s to reach the end at most
    bool reversing;  // the car must end up facing +Z still: it backed in rather than turned
};

const std::vector<RouteCase>& routeCases() {
    static const std::vector<RouteCase> cases = {
        {"a point straight ahead", {{{0, 0, 30}, 20.0f}}, 20.0f, false},
        {"a point well to the right", {{{14, 0, 22}, 12.0f}}, 25.0f, false},
        {"a point to the left, through one on the way",
         {{{0, 0, 12}, 15.0f}, {{-15, 0, 28}, 10.0f}},
         30.0f,
         false},
        {"reversing into a point behind", {{{0, 0, -10}, -6.0f}}, 25.0f, true},
        {"forwards, then backing into a bay beside the line",
         {{{0, 0, 16}, 12.0f}, {{-3.5f, 0, 7}, -5.0f}},
         40.0f,
         true},
    };
    return cases;
}

TEST(Autopilot, ReachesTheLastPointAndStandsStillThere) {
    for (const platform::VehicleData& vehicleData : test::shippedVehicles().vehicles()) {
        for (GearMode gearMode : {GearMode::AUTOMATIC, GearMode::SEMI_AUTOMATIC}) {
            for (const RouteCase& c : routeCases()) {
                SCOPED_TRACE(
                    vehicleData.id +
                    (gearMode == GearMode::AUTOMATIC ? ", automatic: " : ", semi-automatic: ") +
                    c.why);
                Drive d(vehicleData, gearMode, c.points);
                ASSERT_TRUE(d.runToEnd(c.seconds))
                    << "still heading for point " << d.pilot->targetIndex();
                d.ground.scene.advance(1.0);  // brakes bite
                const glm::vec3 end = test::position(*d.car);
                EXPECT_LT(flatDistance(end, c.points.back().position), 0.35f)
                    << "m from the last point; stood at " << end.x << ", " << end.z;
                d.ground.scene.advance(3.0);
                EXPECT_LT(flatDistance(test::position(*d.car), end), 0.05f) << "m crept after";
                EXPECT_LT(std::fabs(d.car->speed()), 0.2f);
                if (c.reversing) {
                    EXPECT_GT(d.car->transform().forward().z, 0.7f) << "turned round instead";
                }
            }
        }
    }
}

TEST(Autopilot, HoldsThePointsSpeedAndSlowsInTimeForASlowerOne) {
    const platform::VehicleData& vehicleData = test::shippedVehicles().vehicles().front();
    Drive d(vehicleData, GearMode::SEMI_AUTOMATIC,
            {{{0, 0, 80}, 30.0f}, {{0, 0, 110}, 8.0f}, {{0, 0, 140}, 8.0f}});
    float fastest = 0.0f;
    float atTheSlowPoint = -1.0f;
    float slowestBeforeIt = 100.0f;
    for (int i = 0; i < 60 * kStepsPerSecond && !d.pilot->finished(); ++i) {
        d.ground.scene.runFrames(1);
        const float z = test::position(*d.car).z;
        fastest = std::max(fastest, d.car->speed());
        if (z > 40.0f && z < 60.0f) {
            slowestBeforeIt = std::min(slowestBeforeIt, d.car->speed());
        }
        if (atTheSlowPoint < 0.0f && d.pilot->targetIndex() >= 1) {
            atTheSlowPoint = d.car->speed();
        }
    }
    EXPECT_TRUE(d.pilot->finished());
    EXPECT_NEAR(fastest, 30.0f, 3.0f) << "km/h at most on the way to the first point";
    EXPECT_GT(slowestBeforeIt, 26.0f) << "km/h: it held its speed along the straight";
    EXPECT_LT(atTheSlowPoint, 11.0f) << "km/h when the slow stretch began";
}

// A racing line: hard braking into a bend of 14 m radius and out of it at full pace. A strong
// car given full throttle in first gear out of the bend would spin; none may, in any car.
TEST(Autopilot, EveryCarTakesARacingBendWithoutSpinning) {
    std::vector<RoutePoint> line = {{{0, 0, 40}, 60.0f}};
    for (int i = 1; i <= 4; ++i) {  // a right-hand quarter turn round (14, 40)
        const float a = glm::radians(22.5f * static_cast<float>(i));
        line.push_back({{14.0f - 14.0f * std::cos(a), 0, 40.0f + 14.0f * std::sin(a)}, 32.0f});
    }
    line.push_back({{70, 0, 54}, 60.0f});
    line.push_back({{90, 0, 54}, 20.0f});
    for (const platform::VehicleData& vehicleData : test::shippedVehicles().vehicles()) {
        SCOPED_TRACE(vehicleData.id);
        Drive d(vehicleData, GearMode::AUTOMATIC, line);
        d.pilot->route->deceleration = 5.0f;
        float lowest = 100.0f;
        bool finished = false;
        for (int i = 0; i < 40 * kStepsPerSecond && !finished; ++i) {
            d.ground.scene.runFrames(1);
            finished = d.pilot->finished();
            const glm::vec3 at = test::position(*d.car);
            if (at.z > 30.0f && at.x < 30.0f) {  // the bend, not the stop at the end
                lowest = std::min(lowest, d.car->speed());
            }
        }
        EXPECT_TRUE(finished) << "still heading for point " << d.pilot->targetIndex();
        EXPECT_GT(lowest, 15.0f) << "km/h at least through the bend: it did not spin or stall";
    }
}

TEST(Autopilot, WithoutALineTheCarStandsAndIgnoresTheDriversDevices) {
    const platform::VehicleData& vehicleData = test::shippedVehicles().vehicles().front();
    test::DrivingScene ground;
    VehicleController& car = ground.car(vehicleData);
    car.useDriverInput = true;
    car.owner().addComponent<game::Autopilot>();
    ground.scene.advance(0.1);
    EXPECT_FALSE(car.useDriverInput);
    const glm::vec3 start = test::position(car);
    ground.scene.advance(5.0);
    EXPECT_LT(flatDistance(test::position(car), start), 0.01f);
    EXPECT_EQ(car.throttleInput(), 0.0f);
}

}  // namespace
