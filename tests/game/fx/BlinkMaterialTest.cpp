// tests/game/fx/BlinkMaterialTest.cpp
// A pad that glows when the player's car touches it, through real physics steps: who starts the
// glow, the log line of every trigger entry, and two touches running two loops at once.
#include "game/fx/BlinkMaterial.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "tests/support/TestScene.h"

namespace {

const glm::vec3 kAway{-4.0f, 0.0f, 0.0f};  // m: where the car waits, clear of the pad

/// A pad at the origin sharing its material with a neighbour, and a gravity-free car away from it.
struct Pad {
    test::TestScene scene{0.02};  // one physics step per frame
    engine::PhysicsSystem physics{scene.world()};
    std::shared_ptr<engine::Material> shared = engine::Material::create("Pad");
    engine::MeshRenderer* neighbour = nullptr;
    game::BlinkMaterial* blink = nullptr;
    engine::RigidBody* car = nullptr;

    Pad(bool trigger, const char* carTag) {
        engine::SceneObject& pad = scene.addObject("Pad");
        pad.addComponent<engine::BoxCollider>([trigger](auto& c) { c.isTrigger = trigger; });
        pad.addComponent<engine::MeshRenderer>().setMaterial(shared);
        blink = &pad.addComponent<game::BlinkMaterial>();
        neighbour = &scene.add<engine::MeshRenderer>("Neighbour");
        neighbour->setMaterial(shared);
        engine::SceneObject& body = scene.addObject("Car");
        body.setTag(carTag);
        body.transform().setPosition(kAway);
        body.addComponent<engine::BoxCollider>();
        car = &body.addComponent<engine::RigidBody>([](auto& r) { r.useGravity = false; });
        scene.runFrames(1);
    }
    /// Sends the car at the pad: through it if it is a trigger, against it if it is solid.
    void driveIn() {
        car->setPositionAndRotation(kAway, glm::quat(1, 0, 0, 0));
        car->setVelocity({10.0f, 0.0f, 0.0f});
        scene.runner().runUntil([this] { return car->transform().position().x > -1.1f; }, 100);
        scene.runFrames(3);  // against the solid pad, or well inside the trigger
    }
    /// Puts the car inside the (trigger) pad; returns the scaled time at which it was entered.
    double teleportIn() {
        const int entries = scene.log().count("Trigger");
        car->setPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        scene.runner().runUntil([&] { return scene.log().count("Trigger") > entries; }, 10);
        return engine::Time::time();
    }
    void runTo(double scaledTime) { scene.advance(scaledTime - engine::Time::time()); }
    void moveAway() {
        car->setVelocity(glm::vec3(0.0f));
        car->setPositionAndRotation(kAway, glm::quat(1, 0, 0, 0));
        scene.runFrames(2);
    }
    bool glowing() const { return blink->mat && blink->mat->emissionEnabled(); }
};

struct TouchCase {
    const char* why;
    bool trigger;
    const char* carTag;
    bool glows;
    int triggerLines;
};

const TouchCase kTouches[] = {
    {"the player's car entering the volume", true, "PlayerCollider", true, 1},
    {"any other collider entering: logged, not lit", true, "AICarCollider", false, 1},
    {"the player's car driving against the solid pad", false, "PlayerCollider", true, 0},
    {"another car against it", false, "AICarCollider", false, 0},
};

TEST(BlinkMaterial, OnlyThePlayersCarLightsItAndEveryTriggerEntryIsLogged) {
    for (const TouchCase& c : kTouches) {
        SCOPED_TRACE(c.why);
        Pad pad(c.trigger, c.carTag);
        EXPECT_FALSE(pad.glowing());
        pad.driveIn();
        EXPECT_EQ(pad.glowing(), c.glows);
        EXPECT_EQ(pad.scene.log().count("Trigger"), c.triggerLines);
        EXPECT_FALSE(pad.neighbour->sharedMaterial()->emissionEnabled())
            << "the pad lights its own copy of the material";
    }
}

TEST(BlinkMaterial, TouchedTwiceTheGlowFollowsBothLoops) {
    Pad pad(true, "PlayerCollider");
    const double loopA = pad.teleportIn();  // lit now, dark at +0.5 s, lit at +1.0 s
    pad.moveAway();
    const double loopB = pad.teleportIn();  // a little later: dark at +0.5 s from then
    ASSERT_GT(loopB - loopA, 0.03);
    ASSERT_LT(loopB - loopA, 0.45);
    // Loop A has put it out while B is still in its lit half; then A has lit it again while B is
    // in its dark half. A second touch that started the one loop over would show the opposite.
    pad.runTo(loopA + 0.5 + 0.02);
    EXPECT_FALSE(pad.glowing());
    pad.runTo(loopA + 1.0 + 0.02);
    EXPECT_TRUE(pad.glowing());
}

}  // namespace
