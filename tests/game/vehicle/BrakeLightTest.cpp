// tests/game/vehicle/BrakeLightTest.cpp
// The body's brake-light material glows from the car's creation on and keeps glowing, on the
// car's own copy of it.
#include "game/vehicle/BrakeLight.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

// The brake light is checked in two scenes, one with a body renderer to light and one without. The
// first follows the material from pick-up through being put out to being lit again. The second
// expects a single log line naming the car object.
TEST(BrakeLight, LightsTheBodysFirstMaterialAndKeepsItLit) {
    test::DrivingScene d;
    platform::VehicleController& car = d.car(*test::shippedVehicles().find("sedan"), false);
    auto lens = engine::Material::create("TailLens");
    engine::SceneObject& lamps = d.scene.addObject("BrakeLights", &car.owner());
    auto& lampRenderer = lamps.addComponent<engine::MeshRenderer>();
    lampRenderer.setMaterial(lens);
    // No frame runs between here and the checks below, so the material has to be taken and lit
    // while the component is being added. That is why vehicleBody is handed over in the callback
    // and not afterwards.
    auto& light = car.owner().addComponent<game::BrakeLight>(
        [&](game::BrakeLight& b) { b.vehicleBody = lampRenderer; });
    EXPECT_EQ(d.scene.log().count("brakeMaterial TailLens"), 1);
    ASSERT_EQ(light.materials.size(), 1u);
    ASSERT_EQ(light.brakeMaterial, light.materials.front());
    EXPECT_TRUE(light.brakeMaterial->emissionEnabled());
    EXPECT_FALSE(lens->emissionEnabled()) << "the renderer's own copy glows, not the shared one";

    light.brakeMaterial->disableKeyword(game::BrakeLight::kEmissionKeyword);  // someone put it out
    d.scene.runFrames(1);
    EXPECT_TRUE(light.brakeMaterial->emissionEnabled()) << "lit again in the next frame";
}

TEST(BrakeLight, WithoutABodyToLightSaysWhere) {
    test::TestScene scene;
    scene.add<game::BrakeLight>("Car");
    EXPECT_EQ(scene.log().count("BrakeLight on Car: no body material to light"), 1);
}

}  // namespace
