// tests/game/fx/ScaleSampleTest.cpp
// The pop as a button shows, again and again.
#include "game/fx/ScaleSample.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/TestScene.h"

namespace {

// Checks that a button shown three times over grows by 5 % in width and height each time, always
// from its built size.
void showAgain(engine::SceneObject& object) {
    object.setActive(false);
    object.setActive(true);
}

TEST(ScaleSample, EveryShowingPopsFromTheBuiltSize) {
    test::TestScene scene(0.02);
    engine::SceneObject& button = scene.addObject("Button");
    // Three sizes that differ or stay at one show that each axis scales from its own value.
    button.transform().setLocalScale({2.0f, 1.0f, 3.0f});
    button.addComponent<game::ScaleSample>();
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        scene.advance(0.2);
        const glm::vec3 scale = button.transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, 2.0f * 1.05f);
        EXPECT_FLOAT_EQ(scale.y, 1.05f);
        EXPECT_FLOAT_EQ(scale.z, 3.0f) << "depth is left alone";
        showAgain(button);
        // Back at 2.0 before any frame runs, so the next pop ends at 2.1 again and not at 2.205.
        EXPECT_FLOAT_EQ(button.transform().localScale().x, 2.0f);
    }
}

}  // namespace
