// tests/engine/core/TransformTest.cpp
// Poses through the hierarchy, Euler angles as level data writes them, and sibling order.
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestScene.h"

namespace {

// Compares each component on its own, since sines, cosines and quaternion products leave small
// rounding errors that == would reject.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, EulerAnglesTurnTheAxesTheWayLevelDataExpects) {
    struct Case {
        const char* why;
        glm::vec3 euler;
        glm::vec3 forward;
    };
    // The last case pins down the order of the turns. Yaw 180 takes forward to -Z and a pitch
    // about the object's own X then tips it down, to y = -0.707. Pitching about the world's X
    // after the yaw would tip it up instead, to y = +0.707.
    const Case cases[] = {
        {"yaw 90 turns forward to the right", {0, 90, 0}, {1, 0, 0}},
        {"pitch 90 tips forward down", {90, 0, 0}, {0, -1, 0}},
        {"roll leaves forward alone", {0, 0, 45}, {0, 0, 1}},
        {"yaw then pitch", {45, 180, 0}, {0, -0.70710678f, -0.70710678f}},
    };
    test::TestScene scene;
    engine::Transform& t = scene.addObject("T").transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Replaces the rotation instead of adding to it, so one object can serve all the cases.
        t.setEulerAngles(c.euler);
        expectNear(t.forward(), c.forward);
    }
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    const glm::vec3 cases[] = {
        {10, 20, 30}, {-10, 200, -30}, {89, 0, 0}, {0, 359, 1}, {30, 0, 350}};
    for (const glm::vec3& e : cases) {
        // Only the rotation has to survive the round trip, not the three numbers: -10 must come
        // back as an angle from 0 up to 360, and different triples can describe the same turn.
        const glm::vec3 back = engine::eulerFromQuat(engine::quatFromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        const glm::quat a = engine::quatFromEuler(e);
        const glm::quat b = engine::quatFromEuler(back);
        // Unit quaternions q and -q are the same rotation, with a dot product of -1 between them,
        // so the sign is dropped before comparing with 1.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Transform, ChildFollowsParentAndPointTransformsInvert) {
    test::TestScene scene;
    engine::SceneObject& parent = scene.addObject("Parent");
    engine::SceneObject& child = scene.addObject("Child", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});

    // The local offset (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0)
    // and added to the parent's (10, 0, 0), which gives x = 12.
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    const glm::vec3 p = parent.transform().transformPoint({1, 2, 3});
    expectNear(parent.transform().inverseTransformPoint(p), {1, 2, 3});
    // A direction is only rotated and keeps its length, while the vector on the next line also
    // takes the parent's scale of 2. Neither takes the parent's position.
    expectNear(parent.transform().transformDirection({0, 0, 1}), {1, 0, 0});
    expectNear(parent.transform().transformVector({0, 0, 1}), {2, 0, 0});

    // Sets a world position below a turned and scaled parent, so it has to be converted into the
    // parent's space to read back unchanged.
    child.transform().setPosition({0, 5, 0});
    expectNear(child.transform().position(), {0, 5, 0});
    parent.transform().translate({0, 0, 1});  // along its own forward, +X in the world
    expectNear(parent.transform().position(), {11, 0, 0});
    // The child went along from x = 0 to x = 1: its place is kept relative to the parent, even
    // though it was last set in world space.
    expectNear(child.transform().position(), {1, 5, 0});
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    test::TestScene scene;
    engine::SceneObject& holder = scene.addObject("Holder");
    holder.transform().setPosition({5, 0, 0});
    holder.transform().setEulerAngles({0, 90, 0});
    engine::SceneObject& a = scene.addObject("A");
    engine::SceneObject& b = scene.addObject("B");
    a.transform().setPosition({1, 1, 1});
    b.transform().setPosition({1, 1, 1});

    // The flag picks what survives. With true the world pose stays and the local one is worked out
    // again; with false the local numbers stay, and the object moves in the world.
    a.transform().setParent(&holder.transform(), true);
    b.transform().setParent(&holder.transform(), false);
    expectNear(a.transform().position(), {1, 1, 1});
    expectNear(b.transform().localPosition(), {1, 1, 1});
    // Under a holder at x = 5 with yaw 90, local (1, 1, 1) turns into (1, 1, -1) and lands at (6,
    // 1, -1).
    expectNear(b.transform().position(), holder.transform().transformPoint({1, 1, 1}));

    scene.log().clear();
    // A is already a child of the holder, so this would close a loop in the hierarchy. The call
    // must refuse, return false and log why; clearing the log first ties the count below to this
    // one call.
    EXPECT_FALSE(holder.transform().setParent(&a.transform()));
    EXPECT_EQ(scene.log().countContaining("which lies below it"), 1);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    test::TestScene scene;
    engine::Transform& t = scene.addObject("Cam").transform();
    t.setPosition({0, 10, -10});
    t.lookAt({0, 0, 0});
    expectNear(t.forward(), glm::normalize(glm::vec3(0, -10, 10)));
    // Forward alone leaves the roll about the line of sight open, so the up axis is checked too.
    EXPECT_GT(t.up().y, 0.0f) << "stays upright";
    t.setPosition({0, 0, 0});
    t.lookAt({0, 5, 0});  // straight up: no roll axis, but still a valid rotation
    expectNear(t.forward(), {0, 1, 0});
}

TEST(Transform, SiblingOrderCanBeChangedAndFindFollowsNames) {
    test::TestScene scene;
    engine::SceneObject& panel = scene.addObject("Panel");
    engine::SceneObject& a = scene.addObject("A", &panel);
    engine::SceneObject& b = scene.addObject("B", &panel);
    engine::SceneObject& c = scene.addObject("C", &panel);
    // Takes the children from A, B, C to C, A, B. Moving A to the end below then gives C, B, A,
    // which leaves B at index 1.
    c.transform().setAsFirstSibling();
    EXPECT_EQ(panel.transform().child(0), &c.transform());
    EXPECT_EQ(a.transform().siblingIndex(), 1);
    a.transform().setSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(panel.transform().child(2), &a.transform());
    EXPECT_EQ(b.transform().siblingIndex(), 1);

    // Added below B and switched off, so that the path has two levels to walk and ends at an
    // inactive object.
    scene.addObject("Deep", &b).setActive(false);
    EXPECT_EQ(panel.transform().find("B/Deep")->owner().name(), "Deep") << "inactive ones too";
    EXPECT_EQ(panel.transform().find("B/Missing"), nullptr);
}

// A world path finds active objects; asked to, inactive ones too, but an active one first.
TEST(Transform, AWorldPathFindsInactiveObjectsOnlyWhenAsked) {
    test::TestScene scene;
    engine::SceneObject& menu = scene.addObject("Menu");
    engine::SceneObject& hidden = scene.addObject("Popup", &menu);
    hidden.setActive(false);
    engine::World& world = scene.world();
    EXPECT_EQ(world.find("Menu/Popup"), nullptr);
    EXPECT_EQ(world.findIncludingInactive("Menu/Popup"), &hidden);
    // The leading slash makes the path start at a root, and this object is a child of Menu.
    EXPECT_EQ(world.findIncludingInactive("/Popup"), nullptr) << "anchored at a root";
    // A second child with the same name, added after the hidden one. A search that took the first
    // match in order would return the hidden one, so the result shows that active objects are
    // preferred.
    engine::SceneObject& shown = scene.addObject("Popup", &menu);
    EXPECT_EQ(world.findIncludingInactive("Menu/Popup"), &shown);
}

}  // namespace
