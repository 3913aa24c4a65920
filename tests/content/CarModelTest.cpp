// tests/content/CarModelTest.cpp
// The car body as the game drives it: every part an object of its own with something to draw,
// the wheels at the corners of the wheelbase and track, head lights lit and brake lights off.
#include "content/CarModel.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestScene.h"

namespace {

TEST(CarModel, PartsAreSeparateObjectsAndBrakeLightsSwitch) {
    test::TestScene scene;
    auto& car = scene.addObject("Car");
    content::CarShape shape;
    const content::CarModel model = content::buildCarModel(car, shape);
    for (const char* path :
         {"Body", "Cabin", "Windows", "HeadLights", "BrakeLights", "BrakeLights/BrakeGlow",
          "WheelFLPivot/WheelFL", "WheelRRPivot/WheelRR"}) {
        SCOPED_TRACE(path);
        engine::Transform* part = car.transform().find(path);
        ASSERT_NE(part, nullptr);
        EXPECT_NE(part->owner().getComponent<engine::MeshRenderer>(), nullptr);
    }
    // Wheels stand on the ground at the corners of the wheelbase and track.
    const glm::vec3 fl = model.wheelPivots[content::FRONT_LEFT]->transform().position();
    EXPECT_FLOAT_EQ(fl.y, shape.wheelRadius);
    EXPECT_FLOAT_EQ(fl.z, shape.wheelbase * 0.5f);
    EXPECT_FLOAT_EQ(fl.x, -shape.track * 0.5f);
    EXPECT_FALSE(model.brakeLightMaterial->emissionEnabled());
    EXPECT_FALSE(model.brakeGlow->activeSelf()) << "a car at rest is not braking";
    EXPECT_TRUE(model.headLights->getComponent<engine::MeshRenderer>()
                    ->sharedMaterial()
                    ->emissionEnabled());
}

}  // namespace
