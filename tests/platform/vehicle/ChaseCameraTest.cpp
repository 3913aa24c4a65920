// tests/platform/vehicle/ChaseCameraTest.cpp
// Where the driving camera sits in each mode, the orbit angle, smooth following, walls, and the
// default view that shows the ground just ahead of the car.
#include "platform/vehicle/ChaseCamera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using platform::CameraMode;
using platform::ChaseCamera;

struct CameraScene {
    test::DrivingScene d;
    platform::VehicleController* car = nullptr;
    ChaseCamera* camera = nullptr;

    CameraScene() {
        camera = &d.scene.add<ChaseCamera>("DrivingCamera");
        car = &d.car(*test::shippedVehicles().find("sedan"));
    }
    glm::vec3 at() const { return camera->transform().position(); }
};

TEST(ChaseCamera, SitsWhereEachModeAndOrbitAngleSay) {
    struct Case {
        const char* why;
        CameraMode mode;
        float orbit;
        bool hood;
        float minZ, maxZ, minY;  // camera position bounds, car at the origin facing +Z
    };
    const Case cases[] = {
        {"third person: behind and above", CameraMode::TPS, 0.0f, false, -9.0f, -7.0f, 2.0f},
        {"orbit 180: in front, looking back", CameraMode::TPS, 180.0f, false, 7.0f, 9.0f, 2.0f},
        {"first person, the body drawn: on the bonnet", CameraMode::FPS, 0.0f, false, 1.5f, 2.3f,
         0.8f},
        {"first person with the hood look: the driver's eyes", CameraMode::FPS, 0.0f, true, -1.0f,
         0.5f, 0.9f},
        {"the hood look keeps facing ahead for a reverse park's orbit", CameraMode::FPS, 180.0f,
         true, -1.0f, 0.5f, 0.9f},
        {"top: high above", CameraMode::TOP, 0.0f, false, -0.5f, 0.5f, 15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CameraScene s;
        s.camera->cameraMode = c.mode;
        s.camera->orbitX = c.orbit;
        s.camera->hoodCamera = c.hood;
        s.d.scene.advance(3.0);
        EXPECT_GE(s.at().z, c.minZ);
        EXPECT_LE(s.at().z, c.maxZ);
        EXPECT_GE(s.at().y, c.minY);
        EXPECT_NEAR(s.at().x, c.mode == CameraMode::FPS && c.hood ? -0.36f : 0.0f, 0.05f);
        if (c.mode == CameraMode::FPS && c.hood) {
            EXPECT_GT(glm::dot(s.camera->transform().forward(), s.car->transform().forward()),
                      0.99f)
                << "through the windscreen, over the cockpit";
        }
        if (c.mode == CameraMode::TPS) {
            const glm::vec3 toCar = glm::normalize(s.car->transform().position() - s.at());
            EXPECT_GT(glm::dot(s.camera->transform().forward(), toCar), 0.95f) << "looks at it";
        }
    }
}

TEST(ChaseCamera, FollowsSmoothlyAndCatchesUp) {
    CameraScene s;
    s.d.scene.advance(1.0);
    const glm::vec3 before = s.at();
    s.car->body()->setPositionAndRotation({0, 0, 20}, glm::quat(1, 0, 0, 0));
    s.d.scene.runFrames(1);
    const float firstFrame = s.at().z - before.z;
    EXPECT_GT(firstFrame, 0.5f);
    EXPECT_LT(firstFrame, 10.0f) << "m in one frame: glides, does not jump";
    s.d.scene.advance(2.0);
    EXPECT_NEAR(s.at().z, 20.0f - s.camera->distance, 0.1f);
}

// Each press of the camera key goes on to the next view, and the view is there in that frame.
TEST(ChaseCamera, CyclesThroughTheViewsAndCutsToEachInOneFrame) {
    CameraScene s;
    s.camera->hoodCamera = true;
    s.d.scene.advance(2.0);
    struct Step {
        const char* why;
        CameraMode mode;
        float minY, maxY;  // m: where the camera is one frame after the change
    };
    const Step steps[] = {
        {"third person to first: in the seat", CameraMode::FPS, 0.9f, 1.6f},
        {"first person to top: high above", CameraMode::TOP, 18.0f, 21.0f},
        {"top back to third person: behind and above", CameraMode::TPS, 5.5f, 8.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        s.camera->nextMode();
        EXPECT_EQ(s.camera->cameraMode, step.mode);
        s.d.scene.runFrames(1);
        EXPECT_GE(s.at().y, step.minY);
        EXPECT_LE(s.at().y, step.maxY);
    }
}

// The ground ahead of the bumper, where a kerb or a bay's line is, must show over the bonnet and
// the cabin rather than hide behind the car, and lie inside a level camera's view.
TEST(ChaseCamera, ByDefaultShowsTheGroundJustAheadOfTheBumper) {
    constexpr float kAhead = 3.5f;           // m ahead of the front bumper
    constexpr float kHalfViewAngle = 27.5f;  // degrees: half the level camera's 55
    for (const platform::VehicleData& v : test::shippedVehicles().vehicles()) {
        SCOPED_TRACE(v.id);
        test::DrivingScene d;
        auto& camera = d.scene.add<ChaseCamera>("DrivingCamera");
        d.car(v);
        d.scene.advance(1.0);
        const glm::vec3 eye = camera.transform().position();
        const glm::vec3 ground(0.0f, 0.0f, v.body.length * 0.5f + kAhead);
        const auto heightAt = [&](float z) {  // of the line from the eye to the ground point
            return eye.y + (ground.y - eye.y) * (z - eye.z) / (ground.z - eye.z);
        };
        const float bodyTop = v.body.groundClearance + v.body.height;
        EXPECT_GT(heightAt(v.body.length * 0.5f), bodyTop) << "over the bonnet's front";
        const float roofFront = v.cabin.offset + v.cabin.length * v.cabin.topTaper * 0.5f;
        EXPECT_GT(heightAt(roofFront), bodyTop + v.cabin.height) << "over the roof's front";
        const float angle = glm::degrees(
            std::acos(glm::dot(camera.transform().forward(), glm::normalize(ground - eye))));
        EXPECT_LT(angle, kHalfViewAngle) << "degrees from the view's centre";
    }
}

TEST(ChaseCamera, StaysOnTheCarsSideOfAWall) {
    CameraScene s;
    auto& wall = s.d.scene.addObject("Wall");
    wall.transform().setPosition({0, 2, -3.5f});
    wall.addComponent<engine::BoxCollider>([](auto& b) { b.size = {10, 4, 0.2f}; });
    s.d.scene.advance(2.0);
    EXPECT_GT(s.at().z, -3.4f + 0.29f) << "in front of the wall, by the sphere's radius";
}

}  // namespace
