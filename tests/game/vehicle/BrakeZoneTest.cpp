// tests/game/vehicle/BrakeZoneTest.cpp
// Brake zones: a computer car crossing one takes its limit and loses it leaving, other volumes
// leave it alone; the driver's brake and throttle in and out of a zone; the developer's overlay.
#include "game/vehicle/BrakeZone.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/BrakeZonesContainer.h"
#include "game/vehicle/ComputerCarController.h"
#include "game/vehicle/DriverPedals.h"
#include "tests/support/TestScene.h"

namespace {

/// A computer car's body gliding along +X through a brake zone at x = 0 and, past it, a trigger
/// volume that is no brake zone, at x = 6.
struct ZoneCrossing {
    // Must stay declared above physics, which is built from this scene's world: members are
    // constructed in the order they are declared.
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    game::ComputerCarController* car = nullptr;
    engine::RigidBody* body = nullptr;

    ZoneCrossing() {
        auto& zone = scene.addObject("BrakeZone");
        // Centred on the origin, the box reaches from x = -1 to x = 1. The car's sphere has a
        // radius of 0.25, so it overlaps the zone while its centre lies between about -1.25 and
        // 1.25.
        zone.addComponent<engine::BoxCollider>([](auto& b) {
            b.size = {2, 2, 2};
            b.isTrigger = true;
        });
        zone.addComponent<game::BrakeZone>([](auto& z) { z.targetSpeed = 35.0f; });
        auto& other = scene.addObject("FinishLine");
        other.transform().setPosition({6, 0, 0});
        other.addComponent<engine::BoxCollider>([](auto& b) {
            b.size = {2, 2, 2};
            b.isTrigger = true;
        });
        auto& carObject = scene.addObject("ComputerCar");
        carObject.transform().setPosition({-3, 0, 0});
        carObject.addComponent<engine::SphereCollider>([](auto& s) { s.radius = 0.25f; });
        // Without gravity the body needs no ground to glide on and keeps its height at y = 0,
        // level with the middle of both volumes.
        body = &carObject.addComponent<engine::RigidBody>([](auto& r) { r.useGravity = false; });
        car = &carObject.addComponent<game::ComputerCarController>();
        // The car is still at rest in this frame, so the distances in the test count from x = -3.
        scene.runFrames(1);
        body->setVelocity({5, 0, 0});  // 0.1 m per step
    }
    float x() const { return body->transform().position().x; }
};

TEST(BrakeZone, CarCrossingAZoneTakesItsLimitAndLosesItLeaving) {
    ZoneCrossing c;
    // 0.3 s at 5 m/s is 1.5 m, which puts the centre at -1.5 and the sphere's front at -1.25,
    // still 0.25 m short of the zone.
    c.scene.advance(0.3);
    EXPECT_FALSE(c.car->inBrakeZone) << "not there yet";
    c.scene.advance(0.4);  // x about 0.5, inside
    // Stops the test if the car is not where the timing says, since the checks after it would then
    // tell nothing about the zone.
    ASSERT_NEAR(c.x(), 0.5f, 0.2f);
    EXPECT_TRUE(c.car->inBrakeZone);
    EXPECT_FLOAT_EQ(c.car->maximumSpeedInBrakeZone, 35.0f);
    // The car is now clear of the zone's far face at 1 and has not yet reached the next volume,
    // which begins at x = 5.
    c.scene.advance(0.6);  // x about 3.5, past it
    EXPECT_FALSE(c.car->inBrakeZone);
    EXPECT_FLOAT_EQ(c.car->maximumSpeedInBrakeZone, 0.0f);

    // Leaving the zone has just cleared the flag, so it is set again by hand. Only a flag that is
    // true can show whether the second volume wrongly clears it.
    c.car->inBrakeZone = true;  // the race sent it to its zone after its last lap
    c.scene.advance(1.0);       // through the finish line's volume and out again
    // The second volume ends at x = 7, so with its radius of 0.25 the car is wholly out again
    // beyond 7.25. Both entering and leaving have then happened.
    ASSERT_GT(c.x(), 7.5f);
    EXPECT_TRUE(c.car->inBrakeZone) << "a volume without a brake zone changes nothing";
}

TEST(DriverPedals, BrakesAndThrottleInAndOutOfABrakeZone) {
    struct Case {
        const char* why;
        // Filled by position in the rows: the speed, the steering applied, the direction to the
        // path's next point, the steering from the feeler rays, whether the car is in a zone, and
        // the zone's limit.
        game::PedalInputs in;
        float brake, throttle;
    };
    const glm::vec2 ahead{0.0f, 0.9f};
    // In a zone the rows fit a brake of (speed - limit) / limit held to 0..1: 75 over a limit of
    // 50 gives 0.5, and 120 gives 1.4, held to 1. Outside, the throttle fits the direction's
    // forward part less its sideways part, at least 0.5, then less half the rays' steering and
    // never below 0. So {0.2, 0.9} gives 0.7, and 0.9 with rays at 0.4 gives 0.9 - 0.2 = 0.7.
    const Case cases[] = {
        {"half over a limit of 50: half brake, throttle at most a half",
         {75.0f, 0.0f, ahead, 0.0f, true, 50.0f},
         0.5f,
         0.5f},
        {"twice the limit or more: full brake, no throttle",
         {120.0f, 0.0f, ahead, 0.0f, true, 50.0f},
         1.0f,
         0.0f},
        {"under the limit: no brake, the path's throttle",
         {40.0f, 0.0f, ahead, 0.0f, true, 50.0f},
         0.0f,
         0.9f},
        {"nearly stopped in a zone it creeps on at a half",
         {3.0f, 0.0f, {0.0f, 0.1f}, 0.0f, true, 50.0f},
         0.0f,
         0.5f},
        {"a limit under the creeping speed still lets it creep",
         {4.0f, 0.0f, {0.0f, 0.1f}, 0.0f, true, 2.0f},
         0.0f,
         0.5f},
        {"a zone that asks for a stop brakes fully",
         {30.0f, 0.0f, ahead, 0.0f, true, 0.0f},
         1.0f,
         0.0f},
        {"outside, slow: no brake even steering hard",
         {20.0f, 0.8f, ahead, 0.0f, false, 0.0f},
         0.0f,
         0.9f},
        {"outside, fast: brakes as hard as it steers",
         {30.0f, -0.6f, {0.2f, 0.9f}, 0.0f, false, 0.0f},
         0.6f,
         0.7f},
        {"outside, the feeler rays' steering eases the throttle",
         {30.0f, 0.0f, ahead, 0.4f, false, 0.0f},
         0.0f,
         0.7f},
        {"outside, never less than a half before the rays",
         {10.0f, 0.0f, {0.9f, 0.1f}, 0.0f, false, 0.0f},
         0.0f,
         0.5f},
        {"outside, the rays' steering never makes it negative",
         {10.0f, 0.0f, ahead, 2.5f, false, 0.0f},
         0.0f,
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const game::Pedals p = game::driverPedals(c.in);
        EXPECT_NEAR(p.brakeInput, c.brake, 1e-5f);
        EXPECT_NEAR(p.motorInput, c.throttle, 1e-5f);
    }
}

TEST(BrakeZonesContainer, OverlayDrawsEachZoneBoxInTheZonesOwnSpace) {
    test::TestScene scene;
    auto& zone = scene.addObject("Zone");
    zone.transform().setPosition({10, 0, 5});
    // The zone is both moved and turned, so a box placed in world coordinates would end up with a
    // different local position from the collider's centre.
    zone.transform().setLocalEulerAngles({0, 30, 0});
    zone.addComponent<engine::BoxCollider>([](auto& b) {
        b.center = {0, 1, 2};
        b.size = {4, 2, 8};
        b.isTrigger = true;
    });
    zone.addComponent<game::BrakeZone>();
    auto& bare = scene.addObject("NoVolume");
    auto& container = scene.add<game::BrakeZonesContainer>("BrakeZones");
    // The list mixes a zone with a box, an object without one and an empty entry. Toggling has to
    // pass over the last two without failing.
    container.brakeZones = {&zone, &bare, nullptr};
    scene.runFrames(1);
    EXPECT_EQ(zone.transform().childCount(), 0) << "nothing drawn until asked";

    container.toggleOverlay();
    ASSERT_EQ(zone.transform().childCount(), 1);
    // This reference is used again after the later toggles, so the overlay must hide its box and
    // keep the object alive.
    engine::SceneObject& box = zone.transform().child(0)->owner();
    EXPECT_TRUE(box.activeInHierarchy());
    EXPECT_EQ(box.transform().localPosition(), glm::vec3(0, 1, 2));
    EXPECT_EQ(box.transform().localScale(), glm::vec3(4, 2, 8));
    const auto* renderer = box.getComponent<engine::MeshRenderer>();
    // An assertion, because the next line dereferences both pointers.
    ASSERT_TRUE(renderer && renderer->sharedMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->color, glm::vec4(1.0f, 0.0f, 0.0f, 0.25f));
    EXPECT_EQ(bare.transform().childCount(), 0) << "a zone without a box has nothing to draw";

    container.toggleOverlay();
    EXPECT_FALSE(container.overlayShown());
    EXPECT_FALSE(box.activeInHierarchy());
    container.toggleOverlay();
    EXPECT_TRUE(box.activeInHierarchy());
    EXPECT_EQ(zone.transform().childCount(), 1) << "shown again, not built again";
}

}  // namespace
