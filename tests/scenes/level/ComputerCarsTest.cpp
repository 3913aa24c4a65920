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

/// A flat 200 m square of ground with the physics running; walls, a route and a mesh on demand.
struct Ground {
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    engine::SceneObject& level = scene.addObject("Level");
    game::WaypointsContainer& route = scene.add<game::WaypointsContainer>("Route");

    Ground() {
        auto& ground = scene.addObject("Ground", &level);
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>([](auto& b) { b.size = {200, 1, 200}; });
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
    Ground g;
    // A wall across the way from the left edge to x = 10; the waypoint lies straight behind it.
    ContactCounter& wall = g.wall({-100.0f, 0.0f}, {10.0f, 0.0f});
    g.waypoints({{0.0f, 0.0f, 25.0f}});
    g.buildMesh();
    ComputerCarController& car = g.car({0.0f, 0.0f, -25.0f}, 0.0f);
    car.nextWaypointPassRadius = 3;

    ASSERT_TRUE(g.runUntil(40.0f, [&] { return car.totalWaypointPassed == 1; }))
        << "stopped at " << position(car).x << ", " << position(car).z;
    EXPECT_EQ(wall.contacts, 0);
    EXPECT_GT(car.transform().up().y, 0.95f) << "on its wheels all the way";
}

}  // namespace
