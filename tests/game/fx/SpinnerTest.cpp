// tests/game/fx/SpinnerTest.cpp
#include "game/fx/Spinner.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/TestScene.h"

namespace {

/// Where a forward vector turned `degrees` about the upright axis points.
glm::vec3 turned(glm::vec3 forward, float degrees) {
    // The rotation is applied in world space, so the vector keeps its height and only its heading
    // changes.
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * forward;
}

// One spin: a starting pose, how long it runs and at what time scale, and the turn that should
// come of it.
struct SpinCase {
    const char* why;
    glm::vec3 startEuler;                    ///< degrees
    float seconds, timeScale, expectedTurn;  ///< real s, scale, degrees about the upright axis
};

// The turns follow from 120 degrees per scaled second: 0.75 s gives 90, 0.5 s gives 60, and a
// scale of 0 gives none. The upside-down marker tells the axes apart, since a spin about its own
// up would go the other way round.
const SpinCase kCases[] = {
    {"upright, a quarter turn in 0.75 s", {0.0f, 0.0f, 0.0f}, 0.75f, 1.0f, 90.0f},
    {"past a whole turn it goes on round", {0.0f, 300.0f, 0.0f}, 1.0f, 1.0f, 120.0f},
    {"a marker hanging upside down keeps its tilt", {180.0f, 45.0f, 0.0f}, 0.5f, 1.0f, 60.0f},
    {"paused: scaled time holds it", {0.0f, 30.0f, 0.0f}, 2.0f, 0.0f, 0.0f},
};

TEST(Spinner, TurnsAboutTheUprightAxisOnScaledTime) {
    for (const SpinCase& c : kCases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene(0.05);
        auto& spinner = scene.add<game::Spinner>("Coin");
        engine::Transform& t = spinner.transform();
        t.setLocalEulerAngles(c.startEuler);
        // Taken before time runs, as the reference the turn is measured from.
        const glm::vec3 forward = t.forward();
        const glm::vec3 up = t.up();
        scene.setTimeScale(c.timeScale);
        scene.advance(c.seconds);
        const glm::vec3 expected = turned(forward, c.expectedTurn);
        EXPECT_NEAR(glm::distance(t.forward(), expected), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(t.up(), turned(up, c.expectedTurn)), 0.0f, 1e-3f);
    }
}

}  // namespace
