// tests/game/fx/MaterialBlinkFxTest.cpp
#include "game/fx/MaterialBlinkFx.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestScene.h"

namespace {

// A hit makes the hurdle alternate between its own material and the killed one, and the tests
// follow this by asking which material the renderer holds. Hurdle sets up the object, its renderer
// and the effect; MaterialFx plays the hit, and advancing the scene moves the loop on. The two
// materials are told apart by pointer, so they need no distinct settings.
struct Hurdle {
    std::shared_ptr<engine::Material> own = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> killed = std::make_shared<engine::Material>();
    engine::MeshRenderer* renderer = nullptr;
    game::MaterialBlinkFx* fx = nullptr;

    /// `drawnByAPart`: the renderer sits on a child, as on every built hurdle.
    Hurdle(test::TestScene& scene, bool withKilledMaterial, bool drawnByAPart = false) {
        engine::SceneObject& object = scene.addObject("Hurdle");
        engine::SceneObject& drawn = drawnByAPart ? scene.addObject("Body", &object) : object;
        renderer = &drawn.addComponent<engine::MeshRenderer>();
        renderer->setMaterial(own);
        fx = &object.addComponent<game::MaterialBlinkFx>();
        if (withKilledMaterial) {
            fx->killedMat = killed;
        }
    }
};

TEST(MaterialBlinkFx, AHitAlternatesTheMaterialsEveryHalfSecondUntilTheObjectIsDisabled) {
    // The effect has to find its renderer both on its own object and on a child, so each layout
    // gets a fresh scene.
    for (const bool drawnByAPart : {false, true}) {
        SCOPED_TRACE(drawnByAPart ? "drawn by a part of its model" : "drawn by its own renderer");
        test::TestScene scene(0.05);
        Hurdle hurdle(scene, true, drawnByAPart);
        scene.runFrames(1);  // before the first frame it takes its renderer and material
        hurdle.fx->MaterialFx();
        // The first swap comes with the hit itself, before any time passes; the next follow at 0.5
        // s and 1.0 s.
        EXPECT_EQ(hurdle.renderer->sharedMaterial(), hurdle.killed);
        scene.advance(0.5);
        EXPECT_EQ(hurdle.renderer->sharedMaterial(), hurdle.own);
        scene.advance(0.5);
        EXPECT_EQ(hurdle.renderer->sharedMaterial(), hurdle.killed);

        hurdle.fx->owner().setActive(false);
        scene.advance(2.0);
        EXPECT_EQ(hurdle.renderer->sharedMaterial(), hurdle.killed)
            << "the loop ended with the object";
    }
}

TEST(MaterialBlinkFx, WithoutAKilledMaterialNothingBlinks) {
    test::TestScene scene(0.05);
    Hurdle hurdle(scene, false);
    hurdle.fx->MaterialFx();  // even before its first frame
    // Long enough to tell: a running loop would swap at 0.5 s and 1.0 s and show the other
    // material at 1.2 s.
    scene.advance(1.2);
    EXPECT_EQ(hurdle.renderer->sharedMaterial(), hurdle.own);
    EXPECT_EQ(scene.world().routines().runningCount(), 0);
}

}  // namespace
