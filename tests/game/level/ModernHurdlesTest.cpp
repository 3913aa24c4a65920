// tests/game/level/ModernHurdlesTest.cpp
// Modern obstacles flash their materials one by one when the player's body touches them.
#include "game/level/ModernHurdles.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestScene.h"

namespace {

/// A barrier of two painted parts at the origin and a gravity-free body gliding into it.
struct Barrier {
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    std::shared_ptr<engine::Material> paint = engine::Material::create("Stripes");
    game::ModernHurdles* hurdle = nullptr;
    engine::RigidBody* body = nullptr;

    explicit Barrier(const char* bodyTag) {
        engine::SceneObject& b = scene.addObject("Barrier");
        b.addComponent<engine::BoxCollider>();
        hurdle = &b.addComponent<game::ModernHurdles>();
        for (const char* part : {"Left", "Right"}) {
            auto& renderer = scene.addObject(part, &b).addComponent<engine::MeshRenderer>();
            renderer.setMaterial(paint);  // both parts share one material in the scene
            // The list order fixes the indices: Left becomes materials[0] and Right materials[1],
            // which is how the tests read lit(0) and lit(1).
            hurdle->MeshRenderer.push_back(&renderer);
        }
        engine::SceneObject& car = scene.addObject("Car");
        car.setTag(bodyTag);
        car.transform().setPosition({-2.0f, 0.0f, 0.0f});
        car.addComponent<engine::BoxCollider>();
        body = &car.addComponent<engine::RigidBody>([](auto& r) { r.useGravity = false; });
        // By the end of this frame the hurdle has collected its materials; lit() uses
        // materials.at(), which throws while the list is empty.
        scene.runFrames(1);
    }

    /// Runs until the body touches the barrier (1 m at 5 m/s: about 0.2 s).
    void touch() {
        body->setPositionAndRotation({-2.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        body->setVelocity({5.0f, 0.0f, 0.0f});
        // Returning in the frame that first shows a lit part makes the start of the flash the zero
        // point for the times the tests advance by. A failed ASSERT leaves touch() but not the
        // calling test.
        ASSERT_TRUE(scene.runner().runUntil([this] { return lit(0) || lit(1); }, 30));
    }
    bool lit(int part) const { return hurdle->materials.at(part)->isKeywordEnabled("_EMISSION"); }
};

TEST(ModernHurdles, GathersItsOwnCopyOfEveryRendererMaterialBeforeTheFirstFrame) {
    Barrier barrier("PlayerCollider");
    EXPECT_EQ(barrier.hurdle->allMaterials, 2);
    ASSERT_EQ(barrier.hurdle->materials.size(), 2u);
    // With a shared material the keyword would light both parts together, so the copies must
    // differ from the paint and from each other.
    EXPECT_NE(barrier.hurdle->materials[0], barrier.paint);
    EXPECT_NE(barrier.hurdle->materials[0], barrier.hurdle->materials[1]);
}

TEST(ModernHurdles, ATouchOfThePlayersBodyFlashesEachMaterialInTurn) {
    Barrier barrier("PlayerCollider");
    barrier.touch();
    struct Step {
        double after;  // s since the previous step
        bool left, right;
    };
    // The samples fall mid-phase, at 0.15, 0.45, 0.75, 1.05 and 2.05 s, so a frame of drift flips
    // no result. A pass takes 1.2 s; if it repeated, Right would be lit again from 1.8 to 2.1 s
    // and the last sample would catch it.
    const Step steps[] = {{0.15, true, false},   // first part, 0.3 s on
                          {0.30, false, false},  // then 0.3 s off
                          {0.30, false, true},   // second part
                          {0.30, false, false},
                          {1.00, false, false}};  // one pass, then dark
    double at = 0.0;
    for (const Step& s : steps) {
        at += s.after;
        SCOPED_TRACE(at);
        barrier.scene.advance(s.after);
        EXPECT_EQ(barrier.lit(0), s.left);
        EXPECT_EQ(barrier.lit(1), s.right);
    }
    EXPECT_FALSE(barrier.paint->isKeywordEnabled("_EMISSION")) << "the shared paint stays dark";
}

TEST(ModernHurdles, EveryTouchStartsAnotherPassAndOtherBodiesStartNone) {
    {
        SCOPED_TRACE("a second touch while the first pass shows the first part dark");
        Barrier barrier("PlayerCollider");
        barrier.touch();
        barrier.scene.advance(0.2);
        // Moving the body clear ends the contact, so its return is a new entry, about 0.4 s after
        // the first flash. At 0.5 s the first pass is in its dark gap (0.3 to 0.6 s), so a lit
        // Left comes from the second pass; at 0.65 s both are lit.
        barrier.body->setPositionAndRotation({-2.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        barrier.body->setVelocity({5.0f, 0.0f, 0.0f});  // meets the barrier again 0.2 s on
        barrier.scene.advance(0.3);
        EXPECT_TRUE(barrier.lit(0)) << "the second pass lit it";
        barrier.scene.advance(0.15);
        EXPECT_TRUE(barrier.lit(0));
        EXPECT_TRUE(barrier.lit(1)) << "while the first pass has moved on to the second part";
    }
    {
        SCOPED_TRACE("a computer car's body");
        Barrier barrier("AICarCollider");
        // touch() would fail here, as it waits for a light that this tag must not cause.
        barrier.body->setVelocity({5.0f, 0.0f, 0.0f});
        barrier.scene.advance(1.0);
        EXPECT_FALSE(barrier.lit(0));
        EXPECT_FALSE(barrier.lit(1));
        // Contact comes with the centre near x = -1, so passing -1.2 and losing speed from 5 m/s
        // prove a collision; a body that never arrived would leave the parts dark too.
        EXPECT_GT(barrier.body->transform().position().x, -1.2f) << "it did reach the barrier";
        EXPECT_LT(barrier.body->velocity().x, 4.0f) << "and was stopped by it";
    }
}

}  // namespace
