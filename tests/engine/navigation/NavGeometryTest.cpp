// tests/engine/navigation/NavGeometryTest.cpp
#include "engine/navigation/NavGeometry.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestScene.h"

namespace {

using engine::SceneObject;

// Since the root sleeps, nothing below it is active in the scene either. The collection therefore
// has to go by the switches of the objects below the root and not by whether they are live.
TEST(NavGeometry, TakesOnlyTheStaticSolidCollidersBelowASleepingRoot) {
    test::TestScene scene;
    SceneObject& root = scene.addObject("Level");
    root.setActive(false);  // as a level's root is until it is woken

    SceneObject& wall = scene.addObject("Wall", &root);
    wall.transform().setPosition({10.0f, 1.0f, 0.0f});
    wall.addComponent<engine::BoxCollider>([](auto& b) { b.size = {2.0f, 2.0f, 2.0f}; });
    SceneObject& ramp = scene.addObject("Ramp", &root);
    ramp.transform().setPosition({0.0f, 0.0f, 20.0f});
    ramp.addComponent<engine::MeshCollider>([](auto& m) {
        m.vertices = {{0, 0, 0}, {0, 0, 4}, {4, 1, 0}};
        m.indices = {0, 1, 2};
    });
    // None of these is ground a car meets standing still.
    scene.addObject("Checkpoint", &root).addComponent<engine::BoxCollider>([](auto& b) {
        b.isTrigger = true;
    });
    SceneObject& crate = scene.addObject("Crate", &root);
    crate.addComponent<engine::RigidBody>();
    // The lid has no body of its own but hangs below one, and moves with it. It must be left out
    // as well, so the parents have to be looked at too.
    scene.addObject("Lid", &crate).addComponent<engine::SphereCollider>();
    SceneObject& hidden = scene.addObject("Hidden", &root);
    hidden.setActive(false);
    hidden.addComponent<engine::BoxCollider>();
    scene.addObject("Switched off", &root).addComponent<engine::BoxCollider>().setEnabled(false);

    engine::NavGeometry g;
    g.addStaticColliders(root);

    // The box gives 8 corners and 12 triangles, hence 36 indices; the ramp adds 3 of each. One
    // collider too many would change both sums.
    ASSERT_EQ(g.vertices().size(), 8u + 3u) << "the wall's box and the ramp's triangle";
    ASSERT_EQ(g.indices().size(), 36u + 3u);
    // The sum x + y + z is smallest at one corner of the box and largest at the opposite one: 9 +
    // 0 - 1 = 8 and 11 + 2 + 1 = 14. It relies on the wall being collected first, as vertices 0 to
    // 7.
    const auto [low, high] = std::minmax_element(
        g.vertices().begin(), g.vertices().begin() + 8,
        [](const glm::vec3& a, const glm::vec3& b) { return a.x + a.y + a.z < b.x + b.y + b.z; });
    EXPECT_EQ(*low, glm::vec3(9.0f, 0.0f, -1.0f)) << "in world metres";
    EXPECT_EQ(*high, glm::vec3(11.0f, 2.0f, 1.0f));
    // Index 10 is the ramp's third vertex, (4, 1, 0), moved by the object's 20 m along z.
    EXPECT_EQ(g.vertices()[10], glm::vec3(4.0f, 1.0f, 20.0f));
}

}  // namespace
