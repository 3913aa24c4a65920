// tests/game/level/PlayerCarProbe.h
// For the bay, race and prop tests: a gravity-free stand-in for the player's car with the
// colliders and tags of the real one (a body of two boxes tagged "PlayerCollider", a trigger
// volume just around it tagged "PlayerTrigger", a root tagged "PlayerMain" with the vehicle
// controller), put in place by teleporting its body so the physics step sees it arrive; trigger
// volumes; and a HUD whose end screen and fireworks show when the level ends.
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "game/core/MConstants.h"
#include "game/ui/HudMenuManager.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/TestScene.h"

namespace test {

/// One physics step per 0.02 s frame.
struct PhysicsScene {
    TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
};

inline engine::BoxCollider& triggerVolume(TestScene& scene, std::string name, glm::vec3 position,
                                          glm::vec3 size, std::string tag = "Untagged") {
    engine::SceneObject& object = scene.addObject(std::move(name));
    object.setTag(std::move(tag));
    object.transform().setPosition(position);
    return object.addComponent<engine::BoxCollider>([size](engine::BoxCollider& b) {
        b.size = size;
        b.isTrigger = true;
    });
}

struct PlayerCarProbe {
    static constexpr glm::vec3 kParked{0.0f, 0.0f, -50.0f};  ///< far from every volume

    engine::SceneObject* root = nullptr;
    engine::RigidBody* body = nullptr;
    platform::VehicleController* controller = nullptr;
    glm::vec3 parked;

    /// `asPlayer` false: a car of the given tag on every part (a computer car, a prop).
    /// `parkedAt`: where it waits out of the way (two cars must not wait in each other).
    explicit PlayerCarProbe(TestScene& scene, bool asPlayer = true,
                            const std::string& otherTag = "AICarCollider",
                            glm::vec3 parkedAt = kParked)
        : parked(parkedAt) {
        root = &scene.addObject(asPlayer ? "PlayerCar" : "OtherCar");
        root->transform().setPosition(parked);
        body = &root->addComponent<engine::RigidBody>([](engine::RigidBody& r) {
            r.useGravity = false;
            r.mass = 1200.0f;
        });
        engine::SceneObject& bodyObject = scene.addObject("Body", root);
        auto& lower = bodyObject.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.size = {1.8f, 0.8f, 4.0f};
            b.center = {0.0f, 0.6f, 0.0f};
        });
        bodyObject.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.size = {1.6f, 0.6f, 2.0f};
            b.center = {0.0f, 1.3f, 0.0f};
        });
        engine::SceneObject& triggerObject = scene.addObject("Trigger", root);
        auto& trigger = triggerObject.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.size = {1.9f, 1.5f, 4.1f};
            b.center = {0.0f, 0.95f, 0.0f};
            b.isTrigger = true;
        });
        if (asPlayer) {
            controller = &root->addComponent<platform::VehicleController>(
                [&](platform::VehicleController& c) {
                    c.useDriverInput = false;
                    c.bodyCollider = lower;
                    c.triggerCollider = trigger;
                });
            platform::PlayerVehicles::registerPlayer(*controller);
        } else {
            root->setTag(otherTag);
            bodyObject.setTag(otherTag);
            triggerObject.setTag(otherTag);
        }
    }

    /// Teleports the car (its physics body) to `position`; the next step hears what it entered.
    void moveTo(glm::vec3 position) {
        body->setPositionAndRotation(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    void park() { moveTo(parked); }
};

/// A HUD whose end screen (GameOver) and fireworks (GameComplete) start hidden.
struct ProbeHud {
    game::HudMenuManager* hud = nullptr;
    engine::SceneObject* endScreen = nullptr;
    engine::SceneObject* fireWorks = nullptr;

    explicit ProbeHud(TestScene& scene) {
        endScreen = &scene.addObject("GameOverMenu");
        endScreen->setActive(false);
        fireWorks = &scene.addObject("FireWorks");
        fireWorks->setActive(false);
        hud = &scene.addObject("Hud").addComponent<game::HudMenuManager>(
            [this](game::HudMenuManager& h) {
                h.gameOverMenu = endScreen;
                h.fireWorks = fireWorks;
            });
    }
    bool ended() const { return endScreen->activeSelf(); }
    bool completed() const { return fireWorks->activeSelf(); }
};

}  // namespace test
