// tests/game/level/ArrowMountTest.cpp
#include "game/level/ArrowMount.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/level/VehicleSpawner.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/TestScene.h"

namespace {

// Checks that the arrow rides above the car held by the spawner and otherwise stays where it was
// put. Each case runs one frame without a car, then supplies one if the case asks for it and runs
// another, so an arrow that looked for the car only at its start would fail.
constexpr glm::vec3 kArrowStart{5.0f, 1.0f, -3.0f};

// withCar needs withSpawner: the car is handed over through the spawner pointer, which is null
// without one.
struct MountCase {
    const char* why;
    bool withSpawner, withCar;
    glm::vec3 expected;  ///< where the arrow stands after the car has moved to (10, 0, 20)
};

// The car stands at height 0, so 2.4 is the arrow's height above it.
const MountCase kCases[] = {
    {"above the car, wherever it drove", true, true, {10.0f, 2.4f, 20.0f}},
    {"no car spawned yet: it waits", true, false, kArrowStart},
    {"no spawner in the scene: it waits", false, false, kArrowStart},
};

TEST(ArrowMount, StandsAboveThePlayersCarOnceThereIsOne) {
    for (const MountCase& c : kCases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene;
        game::VehicleSpawner* spawner = nullptr;
        if (c.withSpawner) {
            spawner = &scene.add<game::VehicleSpawner>("VehicleSpawner");
        }
        auto& arrow = scene.add<game::ArrowMount>("DirectionArrow");
        arrow.transform().setPosition(kArrowStart);
        scene.runFrames(1);  // the spawner spawns nothing: it has no cars to choose from
        if (c.withCar) {
            auto& car = scene.add<platform::VehicleController>("PlayerCar");
            car.useDriverInput = false;
            spawner->playerCar = car;
            car.transform().setPosition({10.0f, 0.0f, 20.0f});
        }
        scene.runFrames(1);
        EXPECT_NEAR(glm::distance(arrow.transform().position(), c.expected), 0.0f, 1e-4f);
    }
}

}  // namespace
