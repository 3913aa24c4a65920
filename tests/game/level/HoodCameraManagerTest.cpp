// tests/game/level/HoodCameraManagerTest.cpp
// The hood view follows the driving camera's mode in the frame it changes: first person hides
// the car's body, shows the cockpit and drops the picture-in-picture view; every other mode
// brings the body back and puts the cockpit away.
#include "game/level/HoodCameraManager.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "platform/vehicle/ChaseCamera.h"
#include "tests/game/level/PlayerCarProbe.h"

namespace {

using platform::CameraMode;

// Members are built in the order they are declared: the scene comes first because all others live
// in it, and the manager last because its initializer uses the renderers and the cockpit.
struct HoodScene {
    test::TestScene scene;
    test::ProbeHud hud{scene};
    engine::SceneObject& picture = scene.addObject("RenderCamera");
    platform::ChaseCamera& chase = scene.add<platform::ChaseCamera>("DrivingCamera");
    engine::SceneObject& car = scene.addObject("PlayerCar");
    engine::MeshRenderer& body = scene.addObject("Body", &car).addComponent<engine::MeshRenderer>();
    engine::MeshRenderer& cabin =
        scene.addObject("Cabin", &car).addComponent<engine::MeshRenderer>();
    engine::SceneObject& cockpit = scene.addObject("HoodCockpit");
    game::HoodCameraManager& manager = car.addComponent<game::HoodCameraManager>([&](auto& m) {
        m.VehicleMain = {body, cabin};
        m.hoodCameraEntities = {cockpit};
    });

    // The corner view reaches the manager through the HUD, so it has to be linked there before the
    // first frame.
    HoodScene() { hud.hud->renderCamera = picture; }
    // This is not the opposite of outsideLook: a half-switched state, such as one renderer left
    // on, fails both. The tests therefore check the two separately.
    bool hoodLook() const {
        return chase.hoodCamera && !body.enabled() && !cabin.enabled() && cockpit.activeSelf();
    }
    bool outsideLook() const {
        return !chase.hoodCamera && body.enabled() && cabin.enabled() && !cockpit.activeSelf();
    }
};

TEST(HoodCameraManager, FirstPersonShowsTheHoodLookInTheSameFrameAndOtherModesUndoIt) {
    HoodScene s;
    s.scene.runFrames(1);
    EXPECT_EQ(game::HoodCameraManager::instance, &s.manager);
    EXPECT_TRUE(s.outsideLook()) << "the cockpit is put away before the first frame";
    // First person is entered twice, from the start and again from another mode, and left for two
    // different modes, so the switch has to work repeatedly in both directions.
    const CameraMode modes[] = {CameraMode::FPS, CameraMode::TOP, CameraMode::FPS, CameraMode::TPS};
    for (const CameraMode mode : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        s.picture.setActive(true);  // a near obstacle showed the corner view
        s.chase.cameraMode = mode;
        s.scene.runFrames(1);
        const bool hood = mode == CameraMode::FPS;
        EXPECT_EQ(s.hoodLook(), hood);
        EXPECT_EQ(s.outsideLook(), !hood);
        // The view was switched on just before the frame, so it must be off after first person and
        // untouched after any other mode.
        EXPECT_EQ(s.picture.activeSelf(), !hood) << "the corner view goes in the hood view only";
    }
}

// The scene has neither a driving camera nor a HUD, so the manager must get through several frames
// without them, and it must still put the cockpit away.
TEST(HoodCameraManager, WithoutADrivingCameraLeavesTheOutsideLook) {
    test::TestScene scene;
    engine::SceneObject& car = scene.addObject("PlayerCar");
    auto& body = scene.addObject("Body", &car).addComponent<engine::MeshRenderer>();
    engine::SceneObject& cockpit = scene.addObject("HoodCockpit");
    car.addComponent<game::HoodCameraManager>([&](auto& m) {
        m.VehicleMain = {body};
        m.hoodCameraEntities = {cockpit};
    });
    scene.runFrames(3);
    EXPECT_TRUE(body.enabled());
    EXPECT_FALSE(cockpit.activeSelf());
}

}  // namespace
