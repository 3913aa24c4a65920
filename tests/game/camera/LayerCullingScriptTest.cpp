// tests/game/camera/LayerCullingScriptTest.cpp
// The small scenery's layers stop being drawn at their own distances; the rest at the far plane.
#include "game/camera/LayerCullingScript.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/support/TestScene.h"

namespace {

using game::LayerCullingScript;

// Puts the culling script on an object, runs one frame so that it can act, and then asks the
// camera beside it what would be drawn. The script has no result of its own to read: its effect
// shows only through the camera's isDrawnAt, or through a log line when the object has no camera.
TEST(LayerCullingScript, DrawsTheSmallSceneryLayersOnlyUpToTheirDistances) {
    test::TestScene scene;
    engine::SceneObject& object = scene.addObject("Main Camera");
    auto& camera = object.addComponent<engine::Camera>([](auto& c) { c.farClipPlane = 600.0f; });
    object.addComponent<LayerCullingScript>();
    scene.runFrames(1);
    struct Case {
        const char* why;
        int layer;
        float distance;  // m
        bool drawn;
    };
    // Each limit is tried 1 m on either side, and layers without a limit of their own are tried
    // against the 600 m far plane set above.
    const Case cases[] = {
        {"a bench within 100 m", LayerCullingScript::kSmallPropsLayer, 99.0f, true},
        {"a bench past 100 m", LayerCullingScript::kSmallPropsLayer, 101.0f, false},
        {"a tree within 150 m", LayerCullingScript::kTreesLayer, 149.0f, true},
        {"a tree past 150 m", LayerCullingScript::kTreesLayer, 151.0f, false},
        {"a building far off", 0, 590.0f, true},
        {"the neighbouring layer keeps the far plane", 10, 400.0f, true},
        {"beyond the far plane", 0, 610.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(camera.isDrawnAt(c.layer, c.distance), c.drawn);
    }
}

TEST(LayerCullingScript, WithoutACameraSaysWhere) {
    test::TestScene scene;
    // Lamp gets the script but no Camera, and the message has to carry the object's name.
    scene.add<LayerCullingScript>("Lamp");
    scene.runFrames(1);
    EXPECT_EQ(scene.log().count("LayerCullingScript on Lamp: no camera on it"), 1);
}

}  // namespace
