// tests/game/level/CameraAngleChangerTest.cpp
// Driving the player's car into the volume puts the camera back behind it; nothing else does.
#include "game/level/CameraAngleChanger.h"

#include <gtest/gtest.h>

#include "platform/vehicle/ChaseCamera.h"
#include "tests/game/level/PlayerCarProbe.h"

namespace {

using platform::CameraMode;

// Moves a car into a trigger volume at the origin and looks at the camera's mode afterwards. The
// camera starts in FPS, so TPS can only come from the volume's answer, and the computer car's case
// shows that the answer depends on who enters. The car is moved in after a first frame, so the
// volume hears an entry and not an overlap that was there from the start.
TEST(CameraAngleChanger, OnlyThePlayersCarDrivingInPutsTheCameraBehindIt) {
    struct Case {
        const char* why;
        bool player;
        CameraMode after;
    };
    const Case cases[] = {
        {"the player's body drives in", true, CameraMode::TPS},
        {"a computer car drives in", false, CameraMode::FPS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::PhysicsScene s;
        auto& chase = s.scene.add<platform::ChaseCamera>("DrivingCamera");
        chase.cameraMode = CameraMode::FPS;
        test::triggerVolume(s.scene, "TightTurn", {0.0f, 1.0f, 0.0f}, {6.0f, 3.0f, 6.0f})
            .owner()
            .addComponent<game::CameraAngleChanger>();
        test::PlayerCarProbe car(s.scene, c.player);
        s.scene.runFrames(1);
        car.moveTo({0.0f, 0.0f, 0.0f});
        s.scene.runFrames(2);
        EXPECT_EQ(chase.cameraMode, c.after);
    }
}

TEST(CameraAngleChanger, WithoutADrivingCameraDoesNothing) {
    test::PhysicsScene s;
    test::triggerVolume(s.scene, "TightTurn", {0.0f, 1.0f, 0.0f}, {6.0f, 3.0f, 6.0f})
        .owner()
        .addComponent<game::CameraAngleChanger>();
    test::PlayerCarProbe car(s.scene);
    s.scene.runFrames(1);
    car.moveTo({0.0f, 0.0f, 0.0f});
    s.scene.runFrames(2);
    // The pointer is class-wide, so this also needs the camera of an earlier scene to be gone from
    // it.
    EXPECT_EQ(platform::ChaseCamera::instance, nullptr);
}

}  // namespace
