// tests/game/camera/OrbitCameraMenuTest.cpp
#include "game/camera/OrbitCameraMenu.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/PointerEvent.h"
#include "tests/support/TestScene.h"

namespace {

// Drives the orbit camera by calling OnDrag with made-up pointer events or by writing its angles,
// then runs frames and measures where it stands from the target. A drag only adds velocity; the
// turn itself happens in the next frame. The rig puts the car at z 10 and the unturned camera on
// the side of smaller z, so obstacles are placed below z 10. Tests about obstacles also need a
// PhysicsSystem on the same world and the collision flag switched on.
struct Rig {
    engine::SceneObject* target;
    game::OrbitCameraMenu* camera;
    explicit Rig(test::TestScene& scene) {
        target = &scene.addObject("Car");
        target->transform().setPosition({0, 0, 10});
        camera = &scene.addObject("Camera").addComponent<game::OrbitCameraMenu>(
            [&](game::OrbitCameraMenu& c) { c.target = target; });
    }
    float distanceToTarget() const {
        return glm::length(camera->transform().position() - target->transform().position());
    }
};

engine::PointerEvent dragBy(glm::vec2 delta) {
    engine::PointerEvent e;
    e.delta = delta;
    return e;
}

TEST(OrbitCameraMenu, ADragAddsYawVelocityThatDiesAway) {
    test::TestScene scene(0.02);
    Rig rig(scene);
    scene.runFrames(1);
    rig.camera->OnDrag(dragBy({100, 0}));
    // A drag of 100 gives a velocity of 0.1, a thousandth of its length, before any frame has run.
    EXPECT_FLOAT_EQ(rig.camera->velocityX, 0.1f);
    const float yawBefore = rig.camera->rotationYAxis;
    scene.runFrames(1);
    // The frame turns by the whole 0.1 first and damps afterwards, which leaves a velocity of
    // 0.096.
    EXPECT_NEAR(rig.camera->rotationYAxis - yawBefore, 0.1f, 1e-5f);
    EXPECT_NEAR(rig.camera->velocityX, 0.1f * (1.0f - 0.02f * 2.0f), 1e-6f);
    scene.advance(10.0);
    EXPECT_LT(std::abs(rig.camera->velocityX), 1e-4f);
    EXPECT_NEAR(rig.distanceToTarget(), 1.5f, 1e-4f) << "circles at its distance";
}

TEST(OrbitCameraMenu, PitchStaysWithinItsLimitsHoweverFarThePlayerDrags) {
    test::TestScene scene(0.02);
    Rig rig(scene);
    for (float push : {-5000.0f, 5000.0f}) {
        for (int i = 0; i < 200; ++i) {
            rig.camera->OnDrag(dragBy({0, push}));
            scene.runFrames(1);
            // Checked in each frame rather than at the end, so even a single frame beyond a limit
            // is caught while the drags keep pushing against it.
            EXPECT_GE(rig.camera->rotationXAxis, -20.0f);
            EXPECT_LE(rig.camera->rotationXAxis, 80.0f);
        }
    }
}

TEST(OrbitCameraMenu, AWallBetweenPullsTheCameraInFrontOfItWhileItIsInTheWay) {
    test::TestScene scene(0.02);
    engine::PhysicsSystem physics(scene.world());
    engine::SceneObject& wall = scene.addObject("Wall");
    wall.transform().setPosition({0, 0, 9});  // between the car at z 10 and the camera behind it
    wall.addComponent<engine::BoxCollider>().size = {4, 4, 0.2f};
    Rig rig(scene);
    rig.camera->collision = true;
    // Unhindered, the camera would stand at z 7, behind the wall. The wall's face towards the car
    // is at z 9.1, which leaves less than 0.9 m between car and camera.
    rig.camera->distance = 3.0f;
    scene.runFrames(10);
    EXPECT_GT(rig.distanceToTarget(), 0.5f) << "never pulled through the target";
    EXPECT_LT(rig.distanceToTarget(), 1.0f);
    EXPECT_GT(rig.camera->transform().position().z, 8.9f) << "on the car's side of the wall";

    rig.camera->rotationYAxis = 90.0f;  // turned round to where nothing stands between
    // The camera now stands to the side of the car, along x at z 10, and the wall around z 9 no
    // longer crosses that line.
    scene.runFrames(2);
    EXPECT_NEAR(rig.distanceToTarget(), 3.0f, 1e-4f) << "back out to its distance";
}

// Circling a point inside the target, the camera looks through the target's own body and through
// trigger volumes; only what else stands in the way pulls it in.
TEST(OrbitCameraMenu, TheTargetsOwnCollidersAndTriggersDoNotPullItIn) {
    test::TestScene scene(0.02);
    engine::PhysicsSystem physics(scene.world());
    Rig rig(scene);
    // Everything here lies on the line from the car to the camera at z 5: the body reaches from z
    // 8 to 12, the cabin from 8 to 9 and the trigger from 6.5 to 7.5. The cabin is a child object,
    // so colliders below the target must be passed over as well as its own.
    rig.target->addComponent<engine::BoxCollider>().size = {2, 2, 4};
    engine::SceneObject& cabin = scene.addObject("Cabin", rig.target);
    cabin.transform().setLocalPosition({0, 0, -1.5f});
    cabin.addComponent<engine::BoxCollider>().size = {2, 2, 1};
    engine::SceneObject& volume = scene.addObject("Checkpoint");
    volume.transform().setPosition({0, 0, 7});
    volume.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.size = {4, 4, 1};
        b.isTrigger = true;
    });
    rig.camera->collision = true;
    rig.camera->distance = 5.0f;
    scene.runFrames(2);
    EXPECT_NEAR(rig.distanceToTarget(), 5.0f, 1e-4f);
}

TEST(OrbitCameraMenu, ItCirclesAPointAboveTheTargetWhenToldSo) {
    test::TestScene scene(0.02);
    Rig rig(scene);
    rig.camera->targetHeight = 1.0f;
    // The centre of the circle moves up to y 1 while the distance keeps its default of 1.5.
    scene.runFrames(1);
    EXPECT_NEAR(glm::length(rig.camera->transform().position() - glm::vec3(0, 1, 10)), 1.5f, 1e-4f);
}

TEST(OrbitCameraMenu, WithoutATargetItWarnsAndStaysPut) {
    test::TestScene scene;
    auto& camera = scene.add<game::OrbitCameraMenu>("Camera");
    camera.transform().setPosition({1, 2, 3});
    scene.runFrames(2);
    // The warning comes once a frame, hence two for two frames.
    EXPECT_EQ(scene.log().count("Orbit Camera - No Target Set"), 2);
    EXPECT_EQ(camera.transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
