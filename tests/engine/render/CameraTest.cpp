// tests/engine/render/CameraTest.cpp
#include "engine/render/Camera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/system/Screen.h"
#include "tests/support/TestScene.h"

namespace {

TEST(Camera, SeesAlongPlusZWithPlusXOnTheRightAndPlusYUp) {
    engine::Screen::setSize(1280, 720);
    test::TestScene scene;
    auto& camera = scene.add<engine::Camera>("Camera");
    struct Case {
        const char* why;
        glm::vec3 world;
        glm::vec3 viewport;  // x, y in 0..1 from the bottom left; z the distance ahead
    };
    // Vertical field of view 60 degrees: at 10 m the view is 2 * 10 * tan(30) tall.
    const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
    const float halfWidth = halfHeight * camera.aspect();
    const Case cases[] = {
        {"straight ahead is the centre", {0, 0, 10}, {0.5f, 0.5f, 10}},
        {"right of the camera is right", {2, 0, 10}, {0.5f + 1.0f / halfWidth, 0.5f, 10}},
        {"above the camera is up", {0, 2, 10}, {0.5f, 0.5f + 1.0f / halfHeight, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const glm::vec3 v = camera.worldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-3f);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-3f);
    }
    // Turned to face +X, a point on +X is straight ahead.
    camera.transform().setLocalEulerAngles({0, 90, 0});
    const glm::vec3 ahead = camera.worldToViewportPoint({5, 0, 0});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-3f);
    EXPECT_NEAR(ahead.z, 5.0f, 1e-3f);
    // A ray through the screen's middle runs along the camera's forward.
    const engine::Ray ray = camera.screenPointToRay({640, 360});
    EXPECT_NEAR(ray.direction.x, 1.0f, 1e-3f);
}

TEST(Camera, CullDistancesPerLayerWithZeroMeaningTheFarPlane) {
    test::TestScene scene;
    auto& camera = scene.add<engine::Camera>("Camera");
    camera.farClipPlane = 100.0f;
    camera.layerCullDistances[9] = 20.0f;
    camera.cullingMask = ~(1u << 4);
    struct Case {
        const char* why;
        int layer;
        float distance;
        bool drawn;
    };
    const Case cases[] = {
        {"layer without a distance: up to the far plane", 0, 99.0f, true},
        {"beyond the far plane", 0, 101.0f, false},
        {"within its layer's distance", 9, 19.0f, true},
        {"beyond its layer's distance", 9, 21.0f, false},
        {"a layer the camera does not draw", 4, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(camera.isDrawnAt(c.layer, c.distance), c.drawn);
    }
}

}  // namespace
