// tests/scenes/showcase/ShowcaseSceneTest.cpp
// The showcase scenes load headless: the catalog's cars, a main camera, the sun, the widgets.
#include "scenes/showcase/ShowcaseScene.h"

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "scenes/showcase/MaterialsScene.h"
#include "tests/support/TestScene.h"

namespace {

TEST(ShowcaseScene, ParksTheSixCatalogCarsUnderTheSunWithWidgetsOnTop) {
    content::registerIcons();
    test::TestScene scene;
    scenes::registerShowcaseScene(scene.world().scenes());
    ASSERT_TRUE(scene.world().scenes().loadScene("Showcase"));
    scene.runFrames(2);
    // The number builds the object path: i = 1 looks for "Car1/Body" and
    // "Car1/WheelFLPivot/WheelFL", so the wheel has to hang under its pivot and not directly under
    // the car.
    for (int i = 1; i <= 6; ++i) {
        const std::string car = "Car" + std::to_string(i);
        SCOPED_TRACE(car);
        EXPECT_NE(engine::SceneObject::find(car + "/Body"), nullptr);
        EXPECT_NE(engine::SceneObject::find(car + "/WheelFLPivot/WheelFL"), nullptr);
    }
    // Together with the loop this pins the count: Car1 to Car6 must exist, and a seventh must not.
    EXPECT_EQ(engine::SceneObject::find("Car7"), nullptr);
    EXPECT_NE(engine::Camera::main(), nullptr);
    EXPECT_NE(engine::Light::main(), nullptr);
    EXPECT_NE(engine::SceneObject::find("Canvas/Play/Label"), nullptr);
    // The capture belongs to the TestScene built before the load, so a message logged while the
    // scene was being built would be found here.
    EXPECT_FALSE(scene.log().contains("Showcase: no vehicle catalog"));
}

TEST(ShowcaseScene, MaterialsBoardShowsEveryEffectAlreadyRunning) {
    test::TestScene scene;
    scenes::registerMaterialsScene(scene.world().scenes());
    ASSERT_TRUE(scene.world().scenes().loadScene("Showcase_Materials"));
    scene.runFrames(2);
    const auto effects = scene.world().findObjectsOfType<engine::ParticleSystem>();
    // The exact count also guards the loop below, which would pass without checking anything if
    // the list were empty.
    EXPECT_EQ(effects.size(), 4u);
    for (const engine::ParticleSystem* ps : effects) {
        // Only two frames have run since the load, so an effect that needs longer to emit its
        // first particle fails here, and the message gives its name.
        EXPECT_GT(ps->particleCount(), 0) << ps->name();
    }
}

}  // namespace
