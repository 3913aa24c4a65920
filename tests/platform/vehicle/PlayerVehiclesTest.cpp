// tests/platform/vehicle/PlayerVehiclesTest.cpp
// Spawning the player's car: its tags, the active-vehicle query, a second spawn after destroying
// the first, odd rotations and a template without a car.
#include "platform/vehicle/PlayerVehicles.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using platform::PlayerVehicles;

// Spawns cars through PlayerVehicles and checks the car returned, the one reported as active, and
// how it stands after some simulated time. The spawn takes no scene, so each test makes its
// DrivingScene first and then advances that to move the car. A template is built from shipped
// vehicle data, except for the one that holds no car. The returned pointer is checked for null
// before it is used, because a refused spawn gives null.
TEST(PlayerVehicles, SpawnRegistersAControllableRunningCarWithThePlayerTags) {
    test::DrivingScene d;
    const auto tmpl = platform::VehicleTemplates::fromData(*test::shippedVehicles().find("suv"));
    // A quarter turn about Y takes the car's forward from +Z to +X, which the check on forward.x
    // relies on.
    auto* car = PlayerVehicles::spawn(tmpl, {3, 0, 4},
                                      glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(PlayerVehicles::active(), car);
    EXPECT_TRUE(car->canControl);
    EXPECT_TRUE(car->engineRunning());
    EXPECT_TRUE(car->owner().compareTag("PlayerMain"));
    EXPECT_TRUE(car->bodyCollider->compareTag("PlayerCollider"));
    EXPECT_TRUE(car->triggerCollider->compareTag("PlayerTrigger"));
    EXPECT_TRUE(car->triggerCollider->isTrigger);
    EXPECT_NEAR(car->transform().forward().x, 1.0f, 1e-4f) << "faces the given rotation";
    d.scene.advance(1.0);
    EXPECT_NEAR(car->transform().position().x, 3.0f, 0.01f) << "stands where it was put";
    EXPECT_EQ(car->bodyCollider->attachedRigidbody(), car->body());
}

TEST(PlayerVehicles, DestroyingTheActiveCarLeavesNoneUntilTheNextSpawn) {
    test::DrivingScene d;
    const auto tmpl = platform::VehicleTemplates::fromData(*test::shippedVehicles().find("van"));
    PlayerVehicles::spawn(tmpl, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    d.scene.runFrames(1);
    PlayerVehicles::destroyActive();
    // A frame passes after the destruction before the active car is asked for.
    d.scene.runFrames(1);
    EXPECT_EQ(PlayerVehicles::active(), nullptr);
    // With these last arguments the car comes without control and with its engine off; left out,
    // as in the first test, both are on.
    auto* second =
        PlayerVehicles::spawn(tmpl, {0, 0, 0}, glm::quat(1, 0, 0, 0), true, false, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PlayerVehicles::active(), second);
    EXPECT_FALSE(second->canControl);
    EXPECT_FALSE(second->engineRunning());
    d.scene.advance(1.0);
    // The second car stands on the very spot of the first, so a body left behind would push it off
    // the ground.
    EXPECT_NEAR(second->transform().position().y, 0.0f, 0.03f) << "nothing left of the first";
}

TEST(PlayerVehicles, RotationsAreNormalisedAndAZeroOneMeansNoTurn) {
    struct Case {
        const char* why;
        glm::quat rotation;
        glm::vec3 forward;
    };
    // glm::quat takes w first, so the second case has y = 2: a half turn about Y at twice unit
    // length, which must face -Z once normalised.
    const Case cases[] = {
        {"a zero quaternion", glm::quat(0, 0, 0, 0), {0, 0, 1}},
        {"twice a half turn's length", glm::quat(0, 0, 2, 0), {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::DrivingScene d;
        auto* car = PlayerVehicles::spawn(
            platform::VehicleTemplates::fromData(test::shippedVehicles().vehicles()[0]), {0, 0, 0},
            c.rotation);
        ASSERT_NE(car, nullptr);
        EXPECT_NEAR(glm::length(car->transform().forward() - c.forward), 0.0f, 1e-4f);
    }
}

TEST(PlayerVehicles, ATemplateWithoutACarIsRefusedAndLogged) {
    test::DrivingScene d;
    engine::LogCapture log;
    // Its builder adds nothing, so there is no VehicleController for the spawn to find.
    const engine::Template crate{"Crate", [](engine::SceneObject&) {}};
    EXPECT_EQ(PlayerVehicles::spawn(crate, {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(log.count("PlayerVehicles: template \"Crate\" has no VehicleController"), 1);
}

}  // namespace
