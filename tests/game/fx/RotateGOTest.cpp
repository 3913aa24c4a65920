// tests/game/fx/RotateGOTest.cpp
#include "game/fx/RotateGO.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/TestScene.h"

namespace {

/// Where `v` points after `degrees` about `axis`.
glm::vec3 turned(glm::vec3 v, glm::vec3 axis, float degrees) {
    // The axis must have unit length. Turns follow the right-hand rule: 90 degrees about straight
    // down takes +Z to -X.
    return glm::angleAxis(glm::radians(degrees), axis) * v;
}

// The expected turn is speed times seconds times time scale: 120 * 0.75 * 1 gives 90 degrees, and
// a scale of 0 gives none.
struct TurnCase {
    const char* why;
    glm::vec3 startEuler;      ///< degrees
    float speed;               ///< degrees per s
    float seconds, timeScale;  ///< real s, scale
    float expectedTurn;        ///< degrees about its own downward axis
};

// Directions are compared, not angles, so the 420 degree case ends up looking the same way as a
// turn of 60.
const TurnCase kCases[] = {
    {"upright, the construction speed: 10 degrees in 1 s",
     {0.0f, 0.0f, 0.0f},
     10.0f,
     1.0f,
     1.0f,
     10.0f},
    {"a coin: a quarter turn in 0.75 s", {0.0f, 0.0f, 0.0f}, 120.0f, 0.75f, 1.0f, 90.0f},
    {"past a whole turn it goes on round", {0.0f, 300.0f, 0.0f}, 120.0f, 3.5f, 1.0f, 420.0f},
    {"a marker hanging upside down keeps its tilt",
     {180.0f, 45.0f, 0.0f},
     120.0f,
     0.5f,
     1.0f,
     60.0f},
    {"paused: scaled time holds it", {0.0f, 30.0f, 0.0f}, 120.0f, 2.0f, 0.0f, 0.0f},
};

TEST(RotateGO, TurnsAboutItsOwnDownwardAxisOnScaledTime) {
    for (const TurnCase& c : kCases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene(0.05);
        auto& rotate = scene.add<game::RotateGO>("Coin");
        // The construction speed is checked here, before the case overwrites it.
        EXPECT_FLOAT_EQ(rotate.speed, 10.0f);
        rotate.speed = c.speed;
        engine::Transform& t = rotate.transform();
        t.setLocalEulerAngles(c.startEuler);
        // Both directions are taken before time runs, because the turn is measured from the
        // starting pose. For the upside-down marker its own downward axis points up in the world.
        const glm::vec3 forward = t.forward();
        const glm::vec3 down = -t.up();
        scene.setTimeScale(c.timeScale);
        scene.advance(c.seconds);
        // Between unit vectors a distance of 1e-3 is about 0.06 degrees.
        EXPECT_NEAR(glm::distance(t.forward(), turned(forward, down, c.expectedTurn)), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(-t.up(), down), 0.0f, 1e-3f) << "its axis stays put";
    }
}

// Pins the sense of the turn to a fixed world direction, without the helper the other test relies
// on.
TEST(RotateGO, SeenFromAboveAnUprightOneTurnsCounterClockwise) {
    test::TestScene scene(0.05);
    auto& rotate = scene.add<game::RotateGO>("Coin");
    rotate.speed = 90.0f;
    scene.advance(1.0);
    // +X right, +Z forward, seen from above: counter-clockwise takes forward round to the left.
    EXPECT_NEAR(glm::distance(rotate.transform().forward(), glm::vec3(-1.0f, 0.0f, 0.0f)), 0.0f,
                1e-3f);
}

}  // namespace
