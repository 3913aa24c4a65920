// tests/game/level/RacePaceTest.cpp
// The computer cars' pace comes from the player's side of the race: their top speed and corner
// speed from the level's racing line, their pull from the player's car, whichever car that is.
#include "game/level/RacePace.h"

#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/system/Application.h"
#include "game/vehicle/ComputerCarController.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "tests/support/TestScene.h"

namespace {

// One pairing of a player's car with a rival's drive and share of torque. The rival's mass and
// wheel radius stay the same in all the cases, so the differences come from these fields.
struct PaceCase {
    const char* why;
    int playerCar;  // index in vehicles.json
    game::WheelType drive;
    float torqueShare;
};

const PaceCase kCases[] = {
    {"the first car, an even pull", 0, game::WheelType::FWD, 1.0f},
    {"a heavier, stronger car: the rival follows it", 3, game::WheelType::FWD, 1.0f},
    {"a rival told to pull less", 0, game::WheelType::FWD, 0.8f},
    {"four driven wheels share the torque", 2, game::WheelType::AWD, 0.9f},
};

TEST(RacePace, ARivalPullsItsShareOfThePlayersCarAndKeepsToTheRacingLine) {
    const platform::VehicleCatalogLoad catalog =
        platform::VehicleCatalog::load(engine::Application::gameDataPath() / "vehicles.json");
    // The catalog is dereferenced in the loop, so a failed load has to end the test here, with the
    // loader's own message.
    ASSERT_TRUE(catalog.catalog) << catalog.error;
    for (const PaceCase& c : kCases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene;
        engine::SceneObject& object = scene.addObject("Rival");
        auto& body = object.addComponent<engine::RigidBody>([](engine::RigidBody& r) {
            r.mass = 1300.0f;
            r.isKinematic = true;
        });
        auto& wheel = scene.addObject("Wheel", &object)
                          .addComponent<engine::WheelCollider>(
                              [](engine::WheelCollider& w) { w.radius = 0.34f; });
        game::ComputerCarController car;  // never woken: only its settings are set
        car.rigid = body;
        car.FrontLeftWheelCollider = wheel;
        car._wheelTypeChoise = c.drive;

        const platform::VehicleData& player =
            catalog.catalog->vehicles().at(static_cast<std::size_t>(c.playerCar));
        // The shares apply to the racing line's speeds: 60 × 0.85 gives the top speed of 51, and
        // 30 × 1.1 the corner speed of 33.
        game::RacePace pace{60.0f, 30.0f, 0.85f, 1.1f, c.torqueShare};
        game::applyPace(car, pace, &player);

        EXPECT_FLOAT_EQ(car.topSpeed, 51.0f);
        EXPECT_FLOAT_EQ(car.cornerPlan.cornerSpeed, 33.0f);
        const float wheels = c.drive == game::WheelType::AWD ? 4.0f : 2.0f;
        // Turns the torque back into an acceleration: torque per driven wheel, times the number of
        // driven wheels, divided by radius and mass. For a pull of 4 m/s² at full share, two
        // wheels would need 4 × 1300 × 0.34 / 2 = 884 each; with four the figure halves.
        const float rivalPull = car.engineTorque * wheels / wheel.radius / body.mass;
        EXPECT_NEAR(rivalPull, c.torqueShare * game::firstGearPull(player), 1e-3f);
        // Keeps the comparison above from passing on two pulls that are both zero.
        EXPECT_GT(game::firstGearPull(player), 3.0f) << "a car pulls some 0.3 g at least";
    }
}

}  // namespace
