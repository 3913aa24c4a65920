// tests/scenes/level/LevelComputerCarsTest.cpp
// A level's computer cars as its data lists them: racers and chasers wait on the grid until GO
// and then set off at the level's pace, the chasers hunting the player's car and handed to the
// chase's catch; the traffic drives its route from the start; only chasers aim at the player.
#include "scenes/level/LevelComputerCars.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/MConstants.h"
#include "game/level/ChaseCatch.h"
#include "game/ui/ClassWideState.h"
#include "game/vehicle/ComputerCarController.h"
#include "game/vehicle/WaypointsContainer.h"
#include "tests/game/level/PlayerCarProbe.h"

namespace {

using game::ComputerCarController;
using game::MConstants;
using scenes::ComputerCarRole;

// A car with just a place and a role; its other data keeps the defaults.
scenes::ComputerCarData car(glm::vec3 at, ComputerCarRole role) {
    scenes::ComputerCarData c;
    c.position = at;
    c.role = role;
    return c;
}

// One car of each role on flat ground, with the player's car beside them, built from level data
// and run for one frame. `cars` holds them in the order racer, chaser, traffic, and an entry is
// null if no car stands at its place.
struct Grid {
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    test::PlayerCarProbe player{scene};
    std::vector<ComputerCarController*> cars;  // racer, chaser, traffic

    Grid() {
        // Class-wide values outlive a test, and a game already started would let the held cars go
        // at once.
        game::resetClassWideState();
        scene.addObject("Ground").addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.size = {400.0f, 1.0f, 400.0f};
            // Half the box's height of 1 below zero, which puts its top face at y = 0, where the
            // cars are placed.
            b.center = {0.0f, -0.5f, 0.0f};
        });
        scenes::LevelData level;
        level.computerCars = {car({0, 0, 0}, ComputerCarRole::RACER),
                              car({10, 0, 0}, ComputerCarRole::CHASER),
                              car({-10, 0, 0}, ComputerCarRole::TRAFFIC)};
        level.waypoints.points = {{0, 0, 60}, {40, 0, 60}, {40, 0, 0}};
        level.computerPace = {0.9f, 0.8f, 1.0f};
        level.route = {{{0, 0, 60}, 60.0f}, {{40, 0, 60}, 30.0f}, {{40, 0, 0}, 10.0f}};
        scenes::buildLevelComputerCars(level, scene.addObject("Level"));
        scene.runFrames(1);
        for (const glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(10, 0, 0), glm::vec3(-10, 0, 0)}) {
            cars.push_back(nearest(at));
        }
    }

    ComputerCarController* nearest(glm::vec3 at) {
        for (ComputerCarController* c : engine::findObjectsOfType<ComputerCarController>(true)) {
            // Takes the first car within 1 m, measured on the ground plane so that settling on the
            // wheels does not matter. The cars stand 10 m apart, so one at most can match, and the
            // metre leaves room for the traffic, which is already driving.
            if (glm::distance(glm::vec2(c->transform().position().x, c->transform().position().z),
                              glm::vec2(at.x, at.z)) < 1.0f) {
                return c;
            }
        }
        return nullptr;
    }
};

TEST(LevelComputerCars, RacersAndChasersWaitForGoThenSetOffAtTheLevelsPace) {
    Grid grid;
    // Stops the test here if a car is missing, as the references below dereference all three.
    for (ComputerCarController* c : grid.cars) {
        ASSERT_NE(c, nullptr) << "every car is made where the level puts it";
    }
    ComputerCarController& racer = *grid.cars[0];
    ComputerCarController& chaser = *grid.cars[1];
    ComputerCarController& traffic = *grid.cars[2];
    EXPECT_FALSE(racer.enabled()) << "held on the grid";
    EXPECT_FALSE(chaser.enabled());
    EXPECT_TRUE(traffic.enabled()) << "the traffic races nobody and needs no GO";

    // GO is nothing more than this flag; the held cars notice it in the next frame.
    MConstants::isGameStarted = true;
    grid.scene.runFrames(1);
    EXPECT_TRUE(racer.enabled());
    EXPECT_TRUE(chaser.enabled());
    EXPECT_EQ(chaser.playerMain.get(), grid.player.root) << "a chaser hunts the player's car";
    EXPECT_FALSE(racer.playerMain) << "a racer drives its route, never at the player";
    EXPECT_FALSE(traffic.playerMain);
    ASSERT_TRUE(racer.waypointsContainer);
    EXPECT_EQ(racer.waypointsContainer->waypoints.size(), 3u);
    // Racer and traffic share one and the same container, not two equal copies.
    EXPECT_EQ(traffic.waypointsContainer.get(), racer.waypointsContainer.get());
    // The line's fastest 60 km/h and slowest 30 km/h, in the computer car's unit (m/s x 3).
    EXPECT_FLOAT_EQ(racer.topSpeed, 0.9f * 50.0f);
    // 60 km/h is 16.67 m/s, or 50 in the car's unit, and 0.9 of it gives a top speed of 45. 30
    // km/h is 25, and 0.8 of it gives 20 in corners. The 10 km/h of the route's last point does
    // not count as the slowest, or the corner speed would be about 6.7.
    EXPECT_FLOAT_EQ(racer.cornerPlan.cornerSpeed, 0.8f * 25.0f);
    const auto catches = engine::findObjectsOfType<game::ChaseCatch>(true);
    ASSERT_EQ(catches.size(), 1u);
    // Exactly one entry: the racer and the traffic must not be able to catch the player.
    ASSERT_EQ(catches.front()->chasers.size(), 1u);
    EXPECT_EQ(catches.front()->chasers.front().get(), &chaser.owner());
}

}  // namespace
