// tests/game/camera/MenuCamerasTest.cpp
// The menu's smaller cameras and the loading scene between menu and game: the showroom turntable
// spun by swipes, the garage camera that clears its view, and the orientation switch.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/system/Quality.h"
#include "engine/system/Screen.h"
#include "engine/time/Time.h"
#include "game/camera/CameraRotator.h"
#include "game/camera/GarageIgnoreCamera.h"
#include "game/camera/OrientationHandler.h"
#include "game/core/PlayerDataController.h"
#include "game/core/PlayerPreferences.h"
#include "game/core/ProfileObjects.h"
#include "game/ui/ClassWideState.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace {

// [SECTION] CameraRotator

float yawOf(const engine::SceneObject& object) {
    // Euler angles come back wrapped, so a turn to the left reads as 360 minus its size.
    return object.transform().eulerAngles().y;
}

// A world whose frames read the touches the test feeds.
struct TouchScene {
    // The expected speeds and angles below are worked out for this frame length of 0.02 s.
    test::TestScene scene{0.02};
    engine::InputSystem input;
    TouchScene() { scene.world().addSystem(input); }
    // Members are destroyed in reverse order, so input goes before scene. It has to leave the
    // world here, while both still exist.
    ~TouchScene() { scene.world().removeSystem(input); }
};

TEST(CameraRotator, ASwipeSpinsTheOtherWayAndTheSpinDiesAway) {
    TouchScene touch;
    test::TestScene& scene = touch.scene;
    auto& rotator = scene.add<game::CameraRotator>("Turntable");
    engine::Input::touchDown(1, {500, 300});
    // This frame sees the finger land at x 500, which gives the next frame a place to measure the
    // 100 px from.
    scene.runFrames(1);
    engine::Input::touchMove(1, {600, 300});  // 100 px to the right
    scene.runFrames(1);
    // -0.15 degrees per px, then one frame of damping (2 per second over 0.02 s).
    EXPECT_NEAR(rotator.velocityY, -15.0f * (1.0f - 0.04f), 1e-4f);
    // The turn uses the velocity before damping: 100 px times -0.15 gives the full -15 degrees,
    // while the velocity left over is already down to -14.4.
    EXPECT_NEAR(rotator.rotationYAxis, -15.0f, 1e-4f);
    EXPECT_NEAR(yawOf(rotator.owner()), 345.0f, 1e-3f) << "turned 15 degrees left";

    engine::Input::touchUp(1, {600, 300});
    // Ten seconds are 500 frames, each keeping 0.96 of the velocity, so practically nothing of the
    // spin remains.
    scene.advance(10.0);
    EXPECT_LT(std::abs(rotator.velocityY), 1e-3f);
}

TEST(CameraRotator, WithoutTouchesItTurnsAtItsConstantSpeed) {
    TouchScene touch;
    test::TestScene& scene = touch.scene;
    auto& rotator = scene.add<game::CameraRotator>("Turntable");
    rotator.speed = 10.0f;
    // 50 frames of 0.02 s at 10 degrees per second make the 10 degrees expected below.
    scene.runFrames(50);  // 1 s
    EXPECT_NEAR(yawOf(rotator.owner()), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rotator.rotationYAxis, 0.0f) << "only swipes count as turned";
}

// [SECTION] GarageIgnoreCamera

struct GarageRig {
    engine::PhysicsSystem physics;
    game::GarageIgnoreCamera* camera;

    // The physics system is built on the scene's world, so the scene must be declared before the
    // rig and outlive it.
    explicit GarageRig(test::TestScene& scene) : physics(scene.world()) {
        engine::SceneObject& eye = scene.addObject("Eye");
        camera = &scene.addObject("GarageCamera")
                      .addComponent<game::GarageIgnoreCamera>([&](game::GarageIgnoreCamera& c) {
                          c.from = &eye;
                          // The ray's length: the walls that the tests put 2 to 4 m ahead are
                          // within reach, the one at 30 m is not.
                          c.distance = 10.0f;
                          c.IgnoreLayerIndex = 12;
                      });
    }
    // A wall across the ray (which looks along +z from the origin), `z` m ahead.
    static engine::SceneObject& wall(test::TestScene& scene, const char* name, float z, int layer) {
        engine::SceneObject& o = scene.addObject(name);
        o.setLayer(layer);
        o.transform().setPosition({0, 0, z});
        // The box is centred on the ray and 0.2 m thick, so its near face lies 0.1 m before `z`.
        o.addComponent<engine::BoxCollider>().size = {4, 4, 0.2f};
        return o;
    }
};

TEST(GarageIgnoreCamera, WhatTheRayMeetsMovesToTheIgnoredLayer) {
    test::TestScene scene;
    GarageRig rig(scene);
    engine::SceneObject& pillar = GarageRig::wall(scene, "Pillar", 3.0f, 0);
    engine::SceneObject& far = GarageRig::wall(scene, "FarWall", 30.0f, 0);
    scene.runFrames(3);
    EXPECT_EQ(pillar.layer(), 12);
    EXPECT_EQ(far.layer(), 0) << "beyond the ray's length";
    EXPECT_GT(scene.log().count("Did Hit"), 0);
}

TEST(GarageIgnoreCamera, LayerEightIsSeenThroughAndNeverMoved) {
    test::TestScene scene;
    GarageRig rig(scene);
    // The floor stands nearer than the pillar, so a ray that stopped at layer 8 would never reach
    // the pillar and the second check would fail.
    engine::SceneObject& showroomFloor = GarageRig::wall(scene, "Floor", 2.0f, 8);
    engine::SceneObject& pillar = GarageRig::wall(scene, "Pillar", 4.0f, 0);
    scene.runFrames(3);
    EXPECT_EQ(showroomFloor.layer(), 8);
    EXPECT_EQ(pillar.layer(), 12) << "the ray went on past layer 8";
}

TEST(GarageIgnoreCamera, AClearViewChangesNothingAndSaysSoEveryStep) {
    test::TestScene scene(0.02);
    GarageRig rig(scene);
    // Only 3 m away and so within the ray's length, but on the side the ray does not look towards.
    engine::SceneObject& behind = GarageRig::wall(scene, "Behind", -3.0f, 0);
    scene.runFrames(5);
    EXPECT_EQ(behind.layer(), 0);
    EXPECT_EQ(scene.log().count("Did not Hit"), 5) << "one line per physics step";
    EXPECT_EQ(scene.log().count("Did Hit"), 0);
}

// [SECTION] OrientationHandler

class OrientationSwitch : public ::testing::Test {
protected:
    OrientationSwitch() {
        // Keeps whatever the tests save in a temporary folder instead of the player's own data.
        engine::Application::setPersistentDataPath(folder.path());
        for (const char* name : {"UIScene", "Climb_Parking_Env", "Loading"}) {
            // The scenes are built empty, since the tests only look at which one is active. The
            // default initializer of m_nextIndex has run before this body, so the indices are 0, 1
            // and 2.
            scene.world().scenes().registerScene(name, m_nextIndex++, [](engine::Scene&) {});
        }
        // Neither test expects this orientation, so finding portrait or landscape later proves
        // that the handler set it.
        engine::Screen::setOrientation(engine::ScreenOrientation::AUTO_ROTATION);
        engine::Quality::setLevel(engine::Quality::kDefault);
    }
    ~OrientationSwitch() override {
        // The state changed here belongs to the whole process and would leak into later tests. The
        // menu test never clears isGoToGame itself, so it depends on this reset when it runs after
        // the game test, which leaves the flag true.
        game::resetClassWideState();
        engine::Screen::setOrientation(engine::ScreenOrientation::LANDSCAPE_LEFT);
        engine::Quality::setLevel(engine::Quality::kDefault);
        engine::Application::setPersistentDataPath({});
    }

    struct Pictures {
        engine::SceneObject* portrait;
        engine::SceneObject* landscape;
    };
    Pictures addHandler() {
        Pictures p{&scene.addObject("Portrait"), &scene.addObject("Landscape")};
        // Both pictures start hidden, so one that is active later was shown by the handler.
        p.portrait->setActive(false);
        p.landscape->setActive(false);
        scene.addObject("Handler").addComponent<game::OrientationHandler>(
            [&](game::OrientationHandler& h) {
                h.portrait = p.portrait;
                h.landscape = p.landscape;
            });
        return p;
    }
    std::string activeSceneName() { return scene.world().activeScene().name(); }

    test::TempFolder folder;
    test::TestScene scene{0.02};
    int m_nextIndex = 0;
};

TEST_F(OrientationSwitch, ToTheGameItTurnsToPortraitAndLoadsTheGameSceneASecondLater) {
    // The flag is class-wide and picks the direction, so it has to be set before the handler runs
    // its first frame.
    game::OrientationHandler::isGoToGame = true;
    // At this scale a one-second wait in game time would last 1000 real seconds, so the handler
    // has to put the scale back to 1 for the load to come on time.
    scene.setTimeScale(0.001f);  // left paused by a level
    const Pictures p = addHandler();
    scene.runFrames(1);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::PORTRAIT);
    // This test creates no player data, so there is no quality choice to apply and the default
    // level stays.
    EXPECT_EQ(engine::Quality::level(), engine::Quality::defaultLevel()) << "none chosen";
    EXPECT_TRUE(p.portrait->activeSelf());
    EXPECT_FALSE(p.landscape->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The two advances bracket the one-second delay: with the first frame's 0.02 s about 0.92 s
    // have passed at the first check and 1.12 s at the second.
    scene.advance(0.9);
    EXPECT_NE(activeSceneName(), "Climb_Parking_Env");
    scene.advance(0.2);
    EXPECT_EQ(activeSceneName(), "Climb_Parking_Env");
    EXPECT_TRUE(game::OrientationHandler::isGoToGame) << "kept for later passes";
}

TEST_F(OrientationSwitch, BackToTheMenuItTurnsToLandscapeAndLoadsTheMenu) {
    for (bool highQuality : {false, true}) {
        SCOPED_TRACE(highQuality ? "high quality" : "low quality");
        scene.world().instantiate(game::playerDataTemplate(game::ProfileDefaults{}));
        // Set before the handler is added, because the quality level is already expected after its
        // first frame.
        game::PlayerDataController::Instance->playerData.isHighQuality = highQuality;
        const Pictures p = addHandler();
        scene.runFrames(1);
        EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LANDSCAPE_LEFT);
        EXPECT_EQ(engine::Quality::level(), highQuality ? game::PlayerPreferences::kHighQualityLevel
                                                        : engine::Quality::defaultLevel());
        EXPECT_FALSE(p.portrait->activeSelf());
        EXPECT_TRUE(p.landscape->activeSelf());
        scene.advance(1.1);
        EXPECT_EQ(activeSceneName(), "UIScene");
        // Leaves UIScene again before the next pass. Otherwise the second check of the scene's
        // name would succeed even if the handler loaded nothing.
        scene.world().scenes().loadScene("Loading");
        scene.runFrames(1);
    }
}

}  // namespace
