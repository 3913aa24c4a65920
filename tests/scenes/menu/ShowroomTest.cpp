// tests/scenes/menu/ShowroomTest.cpp
// The showroom as the garage uses it: a hidden car per catalog vehicle that rolls onto the
// turning turntable when shown, the menu camera on the car, and pillars that get out of its way.
#include "scenes/menu/Showroom.h"

#include <cmath>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "game/camera/OrbitCameraMenu.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "tests/support/TestScene.h"

namespace {

using engine::SceneObject;

/// m on the ground between two points, heights ignored.
float groundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

class Showroom : public ::testing::Test {
protected:
    test::TestScene scene;
    engine::PhysicsSystem physics{scene.world()};
    scenes::ShowroomParts parts;

    void SetUp() override {
        scene.world().scenes().registerScene(
            "Garage", 1, [this](engine::Scene& s) { parts = scenes::buildShowroom(s); });
        ASSERT_TRUE(scene.world().scenes().loadScene("Garage"));
        scene.runFrames(1);
        ASSERT_TRUE(parts.turntable && parts.orbit && parts.target);
    }

    glm::vec3 centre() const { return parts.turntable->transform().position(); }
};

TEST_F(Showroom, EveryCatalogCarWaitsHiddenAndRollsFromTheEdgeOntoTheTurntableCentre) {
    const platform::VehicleCatalogLoad catalog =
        platform::VehicleCatalog::load(engine::Application::gameDataPath() / "vehicles.json");
    ASSERT_TRUE(catalog.catalog) << catalog.error;
    ASSERT_EQ(static_cast<int>(parts.garageCars.size()), catalog.catalog->size());
    for (const engine::Ref<SceneObject>& car : parts.garageCars) {
        ASSERT_TRUE(car);
        EXPECT_FALSE(car->activeInHierarchy()) << car->name();
    }
    for (const engine::Ref<SceneObject>& car : parts.garageCars) {
        SCOPED_TRACE(car->name());
        EXPECT_EQ(car->parentObject(), parts.turntable.get()) << "it must turn with the deck";
        EXPECT_NE(car->getComponent<engine::Animation>(), nullptr) << "the garage plays it";
        car->setActive(true);  // as the garage shows it
        scene.runFrames(1);
        EXPECT_GT(groundDistance(car->transform().position(), centre()), 2.5f)
            << "starts at the deck's edge";
        scene.advance(1.2);
        EXPECT_LT(groundDistance(car->transform().position(), centre()), 0.01f);
        EXPECT_GT(car->transform().position().y, centre().y) << "on the deck, not in it";
        car->setActive(false);
    }
}

TEST_F(Showroom, TheTurntableKeepsTurningWithACarOnIt) {
    ASSERT_FALSE(parts.garageCars.empty());
    SceneObject& car = *parts.garageCars.front();
    car.setActive(true);
    scene.advance(1.2);
    const glm::vec3 before = car.transform().forward();
    scene.advance(2.0);
    const glm::vec3 after = car.transform().forward();
    EXPECT_LT(glm::dot(before, after), std::cos(glm::radians(5.0f)))
        << "the deck turns the car on show";
}

TEST_F(Showroom, TheMenuCameraLooksAtTheCarOnTheTurntable) {
    ASSERT_FALSE(parts.garageCars.empty());
    SceneObject& car = *parts.garageCars.front();
    car.setActive(true);
    scene.advance(1.2);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->owner(), &parts.orbit->owner());
    EXPECT_EQ(engine::AudioListener::current(),
              camera->owner().getComponent<engine::AudioListener>());
    // Aimed at the car's middle: the ray from the camera passes within a few cm of its centre,
    // half a car height above the deck.
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 carMiddle = car.transform().position() + glm::vec3(0.0f, 0.55f, 0.0f);
    const glm::vec3 toCar = carMiddle - eye;
    const glm::vec3 miss =
        toCar - camera->transform().forward() * glm::dot(toCar, camera->transform().forward());
    EXPECT_LT(glm::length(miss), 0.3f);
    EXPECT_GT(camera->transform().position().y, carMiddle.y) << "looks down at the floor";
}

// In a portrait window the view opens up so the turntable is not cropped at the sides; a wide
// window keeps the showroom's framing.
TEST_F(Showroom, ANarrowWindowWidensTheViewWithinReason) {
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    scene.runFrames(1);
    const float wide = camera->fieldOfView;
    engine::Screen::setSize(720, 1280);
    scene.runFrames(1);
    const float narrow = camera->fieldOfView;
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    scene.runFrames(1);
    EXPECT_GT(narrow, wide + 20.0f);
    EXPECT_LE(narrow, 70.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, wide) << "back to the wide framing";
}

TEST_F(Showroom, APillarBetweenTheTurnedCameraAndTheCarVanishes) {
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Turn the camera round a degree at a time; whatever solid it sees the car through must
    // end up on a layer it does not draw.
    bool metOne = false;
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 1.0f) {
        parts.orbit->rotationYAxis = yaw;
        scene.runFrames(2);
        for (engine::BoxCollider* solid : scene.world().findObjectsOfType<engine::BoxCollider>()) {
            // Seen from above: a solid standing on the line from the camera to the car.
            SceneObject& o = solid->owner();
            const glm::vec3 eye = camera->transform().position();
            const glm::vec2 flatEye(eye.x, eye.z);
            const glm::vec3 car = parts.orbit->target->transform().position();
            const glm::vec2 toCar = glm::vec2(car.x, car.z) - flatEye;
            const glm::vec2 toSolid =
                glm::vec2(o.transform().position().x, o.transform().position().z) - flatEye;
            const float along = glm::dot(toSolid, glm::normalize(toCar));
            const float aside = glm::length(toSolid - glm::normalize(toCar) * along);
            if (along > 0.0f && along < glm::length(toCar) - 3.5f && aside < 0.2f) {
                metOne = true;
                EXPECT_FALSE(camera->isDrawnAt(o.layer(), along)) << o.path() << " at " << yaw;
                EXPECT_NE(o.layer(), 8);
            }
        }
    }
    EXPECT_TRUE(metOne) << "some camera angle has a pillar in the way";
}

}  // namespace
