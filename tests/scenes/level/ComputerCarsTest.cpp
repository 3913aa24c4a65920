// tests/scenes/level/ComputerCarsTest.cpp
// A computer car as the builder makes it, driving on a flat test ground: it finds its way round a
// wall on the navigation mesh without touching it, counts its waypoints and laps, keeps to a
// brake zone's speed (changing down and up again), backs up when stuck against a wall and is put
// back on its wheels when it lies tipped over.
#include "scenes/level/ComputerCars.h"

#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicle/BrakeZone.h"
#include "game/vehicle/ComputerCarController.h"
#include "game/vehicle/WaypointsContainer.h"
#include "tests/support/TestScene.h"

namespace {

using game::ComputerCarController;

constexpr int kStepsPerSecond = 50;  // one physics step a frame

/// Counts the contacts its static collider has had.
class ContactCounter final : public engine::Component {
public:
    int contacts = 0;

private:
    void onCollisionEnter(const engine::Collision&) override { ++contacts; }
};

/// A flat square of ground (1 km unless said) with the physics running; walls, a route and a mesh
/// on demand.
struct Ground {
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    engine::SceneObject& level = scene.addObject("Level");
    game::WaypointsContainer& route = scene.add<game::WaypointsContainer>("Route");

    explicit Ground(float size = 1000.0f) {
        auto& ground = scene.addObject("Ground", &level);
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>([size](auto& b) { b.size = {size, 1, size}; });
    }

    /// A wall 2 m high and 0.4 m thick from `from` to `to` (along x or along z), counting hits.
    ContactCounter& wall(glm::vec2 from, glm::vec2 to) {
        auto& w = scene.addObject("Wall", &level);
        const glm::vec2 mid = 0.5f * (from + to);
        w.transform().setPosition({mid.x, 1.0f, mid.y});
        const glm::vec2 extent = glm::abs(to - from) + glm::vec2(0.4f);
        w.addComponent<engine::BoxCollider>([&](auto& b) { b.size = {extent.x, 2.0f, extent.y}; });
        return w.addComponent<ContactCounter>();
    }

    void waypoints(const std::vector<glm::vec3>& points) {
        for (const glm::vec3& p : points) {
            auto& o = scene.addObject("Waypoint", &route.owner());
            o.transform().setPosition(p);
            route.waypoints.emplace_back(&o);
        }
    }

    void buildMesh() {
        engine::NavGeometry geometry;
        geometry.addStaticColliders(level);
        engine::NavMesh::Build build = engine::NavMesh::build(geometry, {});
        ASSERT_TRUE(build.mesh) << build.error;
        scene.add<engine::NavMeshSurface>("NavMesh").mesh = std::move(build.mesh);
    }

    ComputerCarController& car(glm::vec3 at, float heading,
                               const scenes::ComputerCarSettings& settings = {}) {
        return scenes::buildComputerCar({at, heading}, {0.2f, 0.4f, 0.8f}, settings, &route);
    }

    /// Runs until `done` holds, at most `seconds`; whether it came to hold.
    template <class F>
    bool runUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds * kStepsPerSecond); ++i) {
            scene.runFrames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }
};

glm::vec3 position(const ComputerCarController& car) {
    return car.transform().position();
}

TEST(ComputerCar, FindsItsWayRoundAWallWithoutTouchingIt) {
    Ground g(100.0f);  // small: the mesh is built in a fraction of a second
    // A wall across the way from the left edge to x = 10; the waypoint lies straight behind it.
    ContactCounter& wall = g.wall({-50.0f, 0.0f}, {10.0f, 0.0f});
    g.waypoints({{0.0f, 0.0f, 25.0f}});
    g.buildMesh();
    ComputerCarController& car = g.car({0.0f, 0.0f, -25.0f}, 0.0f);
    car.nextWaypointPassRadius = 3;

    ASSERT_TRUE(g.runUntil(40.0f, [&] { return car.totalWaypointPassed == 1; }))
        << "stopped at " << position(car).x << ", " << position(car).z;
    EXPECT_EQ(wall.contacts, 0);
    EXPECT_GT(car.transform().up().y, 0.95f) << "on its wheels all the way";
}

TEST(ComputerCar, CountsItsWaypointsAndALapEachTimeItWrapsRound) {
    Ground g;
    // A 40 m square driven anticlockwise seen from above, starting towards the first corner.
    g.waypoints({{20, 0, 20}, {-20, 0, 20}, {-20, 0, -20}, {20, 0, -20}});
    ComputerCarController& car = g.car({20.0f, 0.0f, -15.0f}, 0.0f);
    std::vector<int> order;  // each waypoint headed for, in turn
    ASSERT_TRUE(g.runUntil(90.0f,
                           [&] {
                               if (order.empty() || order.back() != car.currentWaypoint) {
                                   order.push_back(car.currentWaypoint);
                               }
                               return car.lap == 2;
                           }))
        << "laps " << car.lap << ", waypoints passed " << car.totalWaypointPassed;
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
    EXPECT_EQ(car.totalWaypointPassed, 8);
    EXPECT_EQ(car.currentLap, 0) << "the race line alone counts the race's laps";
}

TEST(ComputerCar, StuckAgainstAWallBacksUpForTwoSecondsThenDrivesOn) {
    Ground g;
    g.wall({-10.0f, 3.0f}, {10.0f, 3.0f});
    g.waypoints({{0, 0, 30}});  // no mesh: it heads straight at its waypoint, into the wall
    ComputerCarController& car = g.car({0.0f, 0.0f, 0.0f}, 0.0f);

    ASSERT_TRUE(g.runUntil(10.0f, [&] { return car.reversing; })) << "never backed up";
    const float stuckSince = car.transform().position().z;
    EXPECT_GT(stuckSince, -0.5f) << "it backs up from the wall, not from its start";
    g.scene.advance(1.5);
    EXPECT_TRUE(car.reversing);
    EXPECT_LT(car.transform().position().z, stuckSince - 1.0f) << "it moves backwards";
    ASSERT_TRUE(g.runUntil(1.0f, [&] { return !car.reversing; }));
    EXPECT_LT(car.resetTime, 0.05f);
}

TEST(ComputerCar, LyingTippedOverAndNearlyStillItIsPutBackOnItsWheels) {
    struct Case {
        const char* why;
        glm::vec3 euler;  // degrees it lies turned, about x, y and z
        glm::vec3 push;   // m/s it still moves
        bool righted;
    };
    const Case cases[] = {
        {"on its side", {0, 40, 90}, {0, 0, 0}, true},
        {"on its roof", {0, 40, 180}, {0, 0, 0}, true},
        {"on its nose", {80, 40, 0}, {0, 0, 0}, true},
        {"leaning 30 degrees is no fall", {0, 40, 30}, {0, 0, 0}, false},
        {"on its side but sliding fast", {0, 40, 90}, {6, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ground g;
        g.waypoints({{0, 0, 100}});
        ComputerCarController& car = g.car({0.0f, 1.0f, 0.0f}, 0.0f);
        auto* body = car.getComponent<engine::RigidBody>();
        g.scene.runFrames(1);
        body->setPositionAndRotation({0.0f, 1.2f, 0.0f}, glm::quat(glm::radians(c.euler)));
        body->setVelocity(c.push);
        body->setAngularVelocity(glm::vec3(0.0f));
        const glm::vec3 facing = car.transform().forward();
        g.scene.runFrames(1);
        EXPECT_EQ(car.transform().up().y > 0.99f, c.righted) << "up " << car.transform().up().y;
        if (c.righted && std::fabs(facing.y) < 0.9f) {
            const glm::vec2 was = glm::normalize(glm::vec2(facing.x, facing.z));
            const glm::vec3 now = car.transform().forward();
            EXPECT_GT(glm::dot(was, glm::vec2(now.x, now.z)), 0.99f) << "facing as it did";
        }
    }
}

TEST(ComputerCar, KeepsToABrakeZonesSpeedChangingDownAndPicksUpAfter) {
    Ground g;
    g.waypoints({{0, 0, 600}});
    // Speed 30 (10 m/s) from 200 m to 300 m along its way.
    auto& zone = g.scene.addObject("BrakeZone");
    zone.transform().setPosition({0, 1, 250});
    zone.addComponent<engine::BoxCollider>([](auto& b) {
        b.size = {20, 3, 100};
        b.isTrigger = true;
    });
    zone.addComponent<game::BrakeZone>([](auto& z) { z.targetSpeed = 30.0f; });
    ComputerCarController& car = g.car({0.0f, 0.0f, 0.0f}, 0.0f);

    ASSERT_TRUE(g.runUntil(30.0f, [&] { return position(car).z > 190.0f; }));
    EXPECT_GT(car.speed, 70.0f) << "near its top speed of 75 before the zone";
    EXPECT_GE(car.currentGear, 3);
    ASSERT_TRUE(g.runUntil(30.0f, [&] { return position(car).z > 260.0f; }));
    EXPECT_TRUE(car.inBrakeZone);
    EXPECT_NEAR(car.speed, 30.0f, 6.0f);
    EXPECT_EQ(car.currentGear, 1) << "changed down: between 0.9 x 25 and 1.1 x 45";
    ASSERT_TRUE(g.runUntil(30.0f, [&] { return position(car).z > 450.0f; }));
    EXPECT_FALSE(car.inBrakeZone);
    EXPECT_GT(car.speed, 70.0f) << "picked up again past the zone";
}

TEST(ComputerCar, FeelsACarAheadOnItsRightAndSteersLeftOfIt) {
    Ground g;
    g.waypoints({{0, 0, 200}});
    ComputerCarController& car = g.car({0.0f, 0.0f, 0.0f}, 0.0f);
    ComputerCarController& parked = g.car({1.5f, 0.0f, 14.0f}, 0.0f);
    parked.setEnabled(false);  // stands where it was put
    g.scene.runFrames(2);
    EXPECT_TRUE(car.raycasting);
    EXPECT_LT(car.newInputSteer, 0.0f) << "away from the car on its right";
    ASSERT_TRUE(g.runUntil(10.0f, [&] { return position(car).z > 20.0f; }));
    EXPECT_LT(position(car).x, 0.0f) << "passed on its left";
    EXPECT_GT(car.transform().up().y, 0.95f);
}

TEST(ComputerCar, StopsBehindACarStandingInItsWayInsteadOfRunningIntoIt) {
    Ground g;
    g.waypoints({{0, 0, 200}});
    ComputerCarController& car = g.car({0.0f, 0.0f, 0.0f}, 0.0f);
    // Dead ahead: between the tight rays until it is a few metres off.
    ComputerCarController& standing = g.car({0.0f, 0.0f, 60.0f}, 0.0f);
    standing.setEnabled(false);
    g.scene.runFrames(1);
    const glm::vec3 stoodAt = position(standing);
    float fastest = 0.0f;
    ASSERT_TRUE(g.runUntil(20.0f,
                           [&] {
                               fastest = std::max(fastest, car.speed);
                               return position(car).z > 50.0f && car.speed < 0.5f;
                           }))
        << "at " << position(car).z << ", speed " << car.speed;
    EXPECT_GT(fastest, 35.0f) << "it got going first";
    EXPECT_LT(glm::distance(position(standing), stoodAt), 0.05f) << "never touched";
    EXPECT_LT(position(car).z, 56.0f);
}

TEST(ComputerCar, ChasesThePlayersCarWhenSetToWithoutARoute) {
    Ground g;
    auto& player = g.scene.addObject("PlayerCar");
    player.transform().setPosition({30.0f, 0.0f, 30.0f});
    ComputerCarController& car = g.car({0.0f, 0.0f, 0.0f}, 0.0f);
    car.playerMain = player;
    car.waypointsContainer = nullptr;  // a chase needs no route
    g.route.owner().setActive(false);
    ASSERT_TRUE(g.runUntil(
        20.0f, [&] { return glm::distance(position(car), player.transform().position()) < 6.0f; }));
    player.transform().setPosition({-30.0f, 0.0f, 10.0f});  // it follows where the player goes
    ASSERT_TRUE(g.runUntil(
        30.0f, [&] { return glm::distance(position(car), player.transform().position()) < 6.0f; }));
    EXPECT_EQ(car.totalWaypointPassed, 0);
}

TEST(ComputerCar, WithoutARouteOrAPlayerToChaseItSaysSoOnceAndStandsStill) {
    struct Case {
        const char* why;
        bool emptyRoute;
        const char* said;
    };
    const Case cases[] = {
        {"no route in the scene", false, "Waypoints Container Couldn't Found!"},
        {"a route without points", true, "Waypoints Container Doesn't Have Any Waypoints!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ground g;
        game::WaypointsContainer* route = &g.route;
        if (!c.emptyRoute) {
            g.scene.world().destroy(g.route.owner());
            g.scene.runFrames(1);
            route = nullptr;
        }
        ComputerCarController& car =
            scenes::buildComputerCar({{0.0f, 0.0f, 0.0f}, 0.0f}, glm::vec3(0.5f), {}, route);
        g.scene.advance(3.0);
        EXPECT_EQ(g.scene.log().count(c.said), 1) << "once, not every step";
        EXPECT_LT(glm::length(position(car)), 0.3f);
        EXPECT_EQ(car.motorInput, 0.0f);
    }
}

}  // namespace
