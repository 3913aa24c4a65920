// tests/engine/physics/PhysicsTest.cpp
// Bodies falling and resting, forces, constraints, compound bodies, casts and the layer matrix.
#include "engine/physics/Physics.h"

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestScene.h"

namespace {

// Checks the physics engine by building small scenes, stepping them at 0.02 s and comparing poses,
// velocities and cast results with values worked out by hand. PhysicsScene joins a world to a
// physics system and offers a floor and a box body; the tests add other shapes themselves. A test
// typically places objects, runs a frame, applies a push or a change, runs on, then reads the
// outcome from the body, its transform or a cast. The layer matrix is reached through static
// functions and so is shared between tests.
struct PhysicsScene {
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};

    // Resetting at both ends keeps a test from inheriting ignored layer pairs and from leaving its
    // own behind, even when an ASSERT returns early.
    PhysicsScene() { engine::Physics::resetLayerCollisions(); }
    ~PhysicsScene() { engine::Physics::resetLayerCollisions(); }

    // y is the height of the top face: the box is 1 m thick, so its centre goes half a metre
    // lower. It reaches 50 m to each side of the origin.
    engine::BoxCollider& ground(float y = 0.0f) {
        auto& o = scene.addObject("Ground");
        o.transform().setPosition({0, y - 0.5f, 0});
        return o.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.size = {100, 1, 100};
        });
    }
    // The position given is the box's centre, so a unit box placed at y = 3 has its underside at
    // 2.5.
    engine::RigidBody& box(glm::vec3 at, float mass = 1.0f, glm::vec3 size = glm::vec3(1.0f)) {
        auto& o = scene.addObject("Box");
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>([size](engine::BoxCollider& b) { b.size = size; });
        return o.addComponent<engine::RigidBody>([mass](engine::RigidBody& r) { r.mass = mass; });
    }
};

TEST(RigidBody, FallsOntoTheGroundAndRestsThere) {
    PhysicsScene s;
    s.ground();
    auto& body = s.box({0, 3, 0});
    // In 0.5 s the box falls about 1.23 m and its underside is still well above the ground, so
    // this is pure free fall. The tolerance leaves room for the sum over 25 discrete steps, which
    // differs a little from the exact formula.
    s.scene.advance(0.5);
    const float fallen = 3.0f - body.transform().position().y;
    EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.15f) << "free fall for 0.5 s";
    s.scene.advance(3.0);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f) << "resting on its face";
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

TEST(Colliders, EachShapeRestsOnTheGroundAtItsOwnHeight) {
    struct Case {
        const char* why;
        int shape;  // 0 box, 1 sphere, 2 capsule lying along Z
        float scale;
        float restY;  // m, the object's origin
    };
    const Case cases[] = {
        {"a unit box", 0, 1.0f, 0.5f},
        {"a box scaled up with its object", 0, 2.0f, 1.0f},
        {"a sphere of radius 0.5", 1, 1.0f, 0.5f},
        {"a capsule of radius 0.3 on its side", 2, 1.0f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PhysicsScene s;
        s.ground();
        auto& o = s.scene.addObject("Thing");
        o.transform().setPosition({0, 3, 0});
        // The scale is set before the collider is added. At scale 2 the unit box is 2 m high, so
        // its origin rests at 1.0.
        o.transform().setLocalScale(glm::vec3(c.scale));
        if (c.shape == 0) {
            o.addComponent<engine::BoxCollider>();
        } else if (c.shape == 1) {
            o.addComponent<engine::SphereCollider>();
        } else {
            o.addComponent<engine::CapsuleCollider>([](engine::CapsuleCollider& k) {
                k.radius = 0.3f;
                k.height = 2.0f;
                // Lying along Z, the capsule rests on its side, so its origin settles at the
                // radius, 0.3, and the height of 2 plays no part.
                k.direction = 2;
            });
        }
        o.addComponent<engine::RigidBody>([](auto& r) { r.angularDrag = 2.0f; });
        s.scene.advance(4.0);
        EXPECT_NEAR(o.transform().position().y, c.restY, 0.03f);
    }
}

TEST(RigidBody, TorqueImpulseSpinsByTheInverseInertia) {
    PhysicsScene s;
    auto& body = s.box({0, 10, 0}, 6.0f);  // unit cube: I = m/6 = 1 kg·m² about each axis
    body.useGravity = false;
    // Without drag the spin is kept between frames, so the two changes can be added up: 2 N·m·s
    // over 1 kg·m² gives 2 rad/s, and the velocity change of -2 brings it back to 0.
    body.angularDrag = 0.0f;
    s.scene.runFrames(1);
    body.addTorque({0, 2, 0}, engine::ForceMode::IMPULSE);
    s.scene.runFrames(1);
    EXPECT_NEAR(body.angularVelocity().y, 2.0f, 0.05f);
    body.addTorque({0, -2, 0}, engine::ForceMode::VELOCITY_CHANGE);
    s.scene.runFrames(1);
    EXPECT_NEAR(body.angularVelocity().y, 0.0f, 0.05f) << "a velocity change ignores inertia";
}

TEST(RigidBody, ForceModesChangeVelocityByMassOrNot) {
    struct Case {
        const char* why;
        engine::ForceMode mode;
        float mass;
        float expected;  // m/s after one push of 10 along +X
    };
    // The push is 10 throughout. With 4 kg an impulse gives 10 / 4 = 2.5 and a force 10 / 4 * 0.02
    // = 0.05, while an acceleration gives 10 * 0.02 = 0.2. The last two follow the scene's step
    // length and must change with it.
    const Case cases[] = {
        {"impulse divides by mass", engine::ForceMode::IMPULSE, 4.0f, 2.5f},
        {"velocity change ignores mass", engine::ForceMode::VELOCITY_CHANGE, 4.0f, 10.0f},
        {"a force acts over one step", engine::ForceMode::FORCE, 4.0f, 10.0f / 4.0f * 0.02f},
        {"an acceleration acts over one step", engine::ForceMode::ACCELERATION, 4.0f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PhysicsScene s;
        auto& body = s.box({0, 10, 0}, c.mass);
        body.useGravity = false;
        s.scene.runFrames(1);
        body.addForce({10, 0, 0}, c.mode);
        s.scene.runFrames(1);
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-3f);
    }
}

TEST(RigidBody, ConstraintsFreezeAxesAndKinematicBodiesIgnoreForces) {
    PhysicsScene s;
    auto& frozen = s.box({0, 10, 0});
    frozen.constraints = engine::FREEZE_POSITION_Y | engine::FREEZE_ROTATION;
    auto& kinematic = s.box({5, 10, 0});
    kinematic.isKinematic = true;
    s.scene.runFrames(1);
    // Pushing 1 m above the centre of mass would tip a free box about Z. The 3 N·s also give the 1
    // kg box 3 m/s along X, so after a second it has passed x = 2.
    frozen.addForceAtPosition({3, 0, 0}, frozen.worldCenterOfMass() + glm::vec3(0, 1, 0),
                              engine::ForceMode::IMPULSE);
    kinematic.addForce({3, 0, 0}, engine::ForceMode::IMPULSE);
    s.scene.advance(1.0);
    EXPECT_NEAR(frozen.transform().position().y, 10.0f, 1e-4f) << "no fall";
    EXPECT_GT(frozen.transform().position().x, 2.0f) << "but slides along X";
    EXPECT_LT(glm::length(frozen.angularVelocity()), 1e-4f) << "an off-centre push turns nothing";
    // Exact equality is meant here: neither gravity nor the impulse may move a kinematic body even
    // slightly.
    EXPECT_EQ(kinematic.transform().position(), glm::vec3(5, 10, 0));
    kinematic.transform().setPosition({5, 12, 0});
    s.scene.runFrames(1);
    EXPECT_EQ(kinematic.position(), glm::vec3(5, 12, 0)) << "follows its transform";
}

TEST(RigidBody, ExplosionPushesAwayWithFalloffAndNothingBeyondItsRadius) {
    PhysicsScene s;
    auto& near = s.box({1, 0, 0});
    auto& far = s.box({4, 0, 0});
    auto& outside = s.box({0, 0, 9});
    for (auto* b : {&near, &far, &outside}) {
        b->useGravity = false;
    }
    s.scene.runFrames(1);
    // The impulse falls off linearly with the distance of the box's centre: at 1 m of 5 it is 100
    // * (1 - 1/5) = 80, at 4 m it is 20, and at 9 m nothing. The boxes have a mass of 1, so
    // impulse and velocity are the same number.
    for (auto* b : {&near, &far, &outside}) {
        b->addExplosionForce(100.0f, {0, 0, 0}, 5.0f, 0.0f, engine::ForceMode::IMPULSE);
    }
    s.scene.runFrames(1);
    EXPECT_NEAR(near.velocity().x, 80.0f, 0.5f);
    EXPECT_NEAR(far.velocity().x, 20.0f, 0.5f);
    EXPECT_EQ(outside.velocity(), glm::vec3(0.0f));
}

TEST(RigidBody, ChildCollidersMakeOneCompoundBody) {
    PhysicsScene s;
    s.ground();
    auto& root = s.scene.addObject("Dumbbell");
    root.transform().setPosition({0, 2, 0});
    auto& left = s.scene.addObject("Left", &root);
    left.transform().setLocalPosition({-1, 0, 0});
    auto& leftBall = left.addComponent<engine::SphereCollider>();
    auto& right = s.scene.addObject("Right", &root);
    right.transform().setLocalPosition({1, 0, 0});
    right.addComponent<engine::SphereCollider>();
    // The root has no collider of its own; the body takes its shape from the two child balls.
    // These have a radius of 0.5, so the root between them rests at y = 0.5, and being equal they
    // balance at x = 0.
    auto& body = root.addComponent<engine::RigidBody>();
    s.scene.advance(3.0);
    EXPECT_EQ(leftBall.attachedRigidbody(), &body);
    EXPECT_NEAR(root.transform().position().y, 0.5f, 0.03f) << "both balls rest on the ground";
    EXPECT_NEAR(body.worldCenterOfMass().x, 0.0f, 1e-3f) << "centre of mass between the balls";
}

// The zone fills z from 4.5 to 5.5 and the wall from 9.5 to 10.5, so a ray from the origin along
// +Z meets the zone at 4.5 or, where that is left out, the wall at 9.5.
TEST(Physics, CastsFollowMaskDistanceAndTriggerChoice) {
    PhysicsScene s;
    auto& wall = s.scene.addObject("Wall");
    wall.transform().setPosition({0, 0, 10});
    wall.addComponent<engine::BoxCollider>([](auto& b) { b.size = {4, 4, 1}; });
    auto& zone = s.scene.addObject("Zone");
    zone.transform().setPosition({0, 0, 5});
    zone.setLayer(8);
    auto& trigger = zone.addComponent<engine::BoxCollider>([](auto& b) {
        b.size = {4, 4, 1};
        b.isTrigger = true;
    });
    struct Case {
        const char* why;
        float maxDistance;
        std::uint32_t mask;
        engine::QueryTriggerInteraction triggers;
        float expected;  // distance, or -1 for no hit
    };
    const std::uint32_t all = engine::Physics::kAllLayers;
    const Case cases[] = {
        {"triggers hit by default", 100, all, engine::QueryTriggerInteraction::USE_GLOBAL, 4.5f},
        {"triggers ignored when asked", 100, all, engine::QueryTriggerInteraction::IGNORE, 9.5f},
        {"trigger's layer masked out", 100, ~(1u << 8), engine::QueryTriggerInteraction::COLLIDE,
         9.5f},
        {"too short to reach", 4.0f, all, engine::QueryTriggerInteraction::COLLIDE, -1},
        {"wall's layer masked out", 100, 1u << 8, engine::QueryTriggerInteraction::IGNORE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto hit =
            engine::Physics::raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.triggers);
        if (c.expected < 0) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.expected, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
        // A distance below 5 can belong to the zone alone, so this also checks that the hit names
        // the right collider.
        EXPECT_EQ(hit->collider == &trigger, c.expected < 5.0f);
        EXPECT_EQ(hit->rigidbody, nullptr);
    }
    const auto line = engine::Physics::linecast({0, 0, 20}, {0, 0, 0}, engine::Physics::kAllLayers,
                                                engine::QueryTriggerInteraction::IGNORE);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->point.z, 10.5f, 1e-3f) << "from the far side";
    // A ball of radius 1 touches the wall's near face at z = 9.5 when its centre is at 8.5. The
    // distance is the centre's travel, while the point lies on the wall.
    const auto sphere = engine::Physics::sphereCast({0, 0, 0}, 1.0f, {0, 0, 1}, 100, all,
                                                    engine::QueryTriggerInteraction::IGNORE);
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(sphere->distance, 8.5f, 0.05f) << "stops one radius short";
    EXPECT_NEAR(sphere->point.z, 9.5f, 0.05f);
}

TEST(Physics, CastsOntoAWideFloorAreExact) {
    PhysicsScene s;
    auto& floor = s.scene.addObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>([](auto& b) { b.size = {4000, 1, 4000}; });
    // The floor's top is at height 0 and reaches 2000 m to each side, so the answers must be the
    // same at each x: 0.4 for the ray, and 5.0 - 0.5 = 4.5 for the ball.
    for (const float x : {0.0f, 0.75f, -13.3f, 640.0f}) {
        SCOPED_TRACE(x);
        const auto ray = engine::Physics::raycast({x, 0.4f, 1.25f}, {0, -1, 0}, 1.0f);
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->distance, 0.4f, 1e-4f);
        const auto sphere = engine::Physics::sphereCast({x, 5.0f, 1.25f}, 0.5f, {0, -1, 0}, 10.0f);
        ASSERT_TRUE(sphere);
        EXPECT_NEAR(sphere->distance, 4.5f, 0.01f);
    }
}

TEST(Physics, RaycastNamesTheChildColliderOfACompoundBody) {
    PhysicsScene s;
    auto& root = s.scene.addObject("Car");
    root.transform().setPosition({0, 0, 10});
    auto& body = root.addComponent<engine::RigidBody>([](auto& r) { r.useGravity = false; });
    root.addComponent<engine::BoxCollider>();
    auto& roof = s.scene.addObject("Roof", &root);
    roof.transform().setLocalPosition({0, 3, 0});
    auto& roofBox = roof.addComponent<engine::BoxCollider>();
    // At y = 3 the ray passes above the root's own box, which ends at 0.5, and meets the roof's
    // box. The hit must name the child's collider but the root's body.
    const auto hit = engine::Physics::raycast({0, 3, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &roofBox);
    EXPECT_EQ(hit->rigidbody, &body);
}

TEST(Physics, IgnoredLayersPassThroughEachOther) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "ignored: falls through" : "colliding: rests");
        PhysicsScene s;
        s.ground().owner().setLayer(3);
        auto& body = s.box({0, 2, 0});
        body.owner().setLayer(9);
        // The pair is set as (9, 3) and asked for as (3, 9), so the order of the layers must not
        // matter. The call comes before the first step, so the box has not yet touched the ground.
        engine::Physics::ignoreLayerCollision(9, 3, ignore);
        EXPECT_EQ(engine::Physics::getIgnoreLayerCollision(3, 9), ignore) << "symmetric";
        s.scene.advance(2.0);
        // A box that rests ends at y = 0.5, while one that falls freely for 2 s drops almost 20 m,
        // so -1 separates the two clearly.
        EXPECT_EQ(body.transform().position().y < -1.0f, ignore);
    }
}

TEST(RigidBody, MovingItsTransformTeleportsADynamicBody) {
    PhysicsScene s;
    s.ground();
    auto& body = s.box({0, 0.5f, 0});
    s.scene.advance(0.5);
    // The body has settled before its transform is set, so the step must take over the new pose
    // instead of writing the old one back. From there the underside is 2.5 m up and lands in about
    // 0.7 s, well within the 2 s that follow.
    body.transform().setPosition({7, 3, 0});
    s.scene.runFrames(1);
    EXPECT_NEAR(body.position().x, 7.0f, 1e-3f);
    s.scene.advance(2.0);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f) << "fell back onto the ground there";
}

TEST(PhysicsSystem, EitherTheWorldOrTheSystemMayGoFirst) {
    for (bool worldFirst : {true, false}) {
        SCOPED_TRACE(worldFirst ? "world first" : "system first");
        // Both are held by pointers so that the test can choose which is destroyed first. The
        // three frames run before that give the system a crate to deal with, and the test must
        // survive both orders.
        auto world = std::make_unique<engine::World>();
        auto physics = std::make_unique<engine::PhysicsSystem>(*world);
        auto& o = world->createObject("Crate");
        o.addComponent<engine::BoxCollider>();
        o.addComponent<engine::RigidBody>();
        engine::HeadlessRunner(*world, 0.02).runFrames(3);
        if (worldFirst) {
            world.reset();
            physics.reset();
        } else {
            physics.reset();
            world.reset();
        }
        // After the resets world.get() is null, so this asks for the system of a null world and
        // expects null back.
        EXPECT_EQ(engine::PhysicsSystem::of(world.get()), nullptr);
    }
}

TEST(MeshCollider, StaticRampLiftsABallRollingUpIt) {
    PhysicsScene s;
    auto& ramp = s.scene.addObject("Ramp");
    auto& mesh = ramp.addComponent<engine::MeshCollider>([](engine::MeshCollider& m) {
        m.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 5, 5}, {-5, 5, 5}};
        // Both triangles are wound so that their right-hand normal points up and towards -Z, out
        // of the ramp's upper side, where the ball is.
        m.indices = {0, 2, 1, 0, 3, 2};
    });
    auto& ball = s.scene.addObject("Ball");
    ball.transform().setPosition({0, 3, 0});
    ball.addComponent<engine::SphereCollider>();
    auto& body = ball.addComponent<engine::RigidBody>();
    s.scene.advance(0.5);
    EXPECT_EQ(mesh.attachedRigidbody(), nullptr);
    // The slope is at y = 2.5 below the ball's centre. Without it, half a second of free fall
    // would take the ball from 3 to about 1.8, under the limit of 2.
    EXPECT_GT(ball.transform().position().y, 2.0f) << "held up by the slope";
    EXPECT_LT(body.velocity().z, -0.5f) << "rolling down it";
}

}  // namespace

namespace {

TEST(StaticColliders, MovedDisabledAndReEnabledOnesAreWhereTheSceneSays) {
    PhysicsScene s;
    engine::BoxCollider* posts[3];
    for (int i = 0; i < 3; ++i) {
        auto& o = s.scene.addObject("Post" + std::to_string(i));
        o.transform().setPosition({static_cast<float>(i) * 10.0f, 0, 5});
        posts[i] = &o.addComponent<engine::BoxCollider>();
    }
    // Looks along +Z at one x and returns the collider met, or null. The posts stand 10 m apart,
    // so a ray cannot meet a neighbour by mistake.
    const auto hitAt = [](float x) {
        const auto hit = engine::Physics::raycast({x, 0, 0}, {0, 0, 1}, 20.0f);
        return hit ? hit->collider : nullptr;
    };
    s.scene.runFrames(1);
    EXPECT_EQ(hitAt(20), posts[2]);
    posts[0]->setEnabled(false);  // the last of the three takes its place inside
    // Changes to the posts are each followed by a frame before a cast asks about them, so the step
    // has had its chance to take them over.
    s.scene.runFrames(1);
    EXPECT_EQ(hitAt(0), nullptr);
    EXPECT_EQ(hitAt(20), posts[2]) << "still named right";
    posts[1]->transform().setPosition({30, 0, 5});
    s.scene.runFrames(1);
    EXPECT_EQ(hitAt(10), nullptr);
    EXPECT_EQ(hitAt(30), posts[1]) << "followed where it was moved";
    posts[0]->setEnabled(true);
    s.scene.runFrames(1);
    EXPECT_EQ(hitAt(0), posts[0]);
}

// A floor moved by code, through its parent, after something else has read its pose, still
// holds a box up where it now is, and nowhere else.
TEST(StaticColliders, AFloorMovedThroughItsParentHoldsUpWhatFallsOnItWhereItNowIs) {
    PhysicsScene s;
    auto& stand = s.scene.addObject("Stand");
    auto& floor = s.scene.addObject("Floor", &stand);
    floor.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = {4, 1, 4}; });
    // This frame lets the physics step see the floor at x = 0 first; the later move then has to
    // replace a pose already in use.
    s.scene.runFrames(1);
    stand.transform().setPosition({20, 0, 0});
    EXPECT_EQ(floor.transform().position(), glm::vec3(20, 0, 0)) << "read before the step";
    engine::RigidBody& onMoved = s.box({20, 3, 0});
    engine::RigidBody& onOld = s.box({0, 3, 0});
    s.scene.advance(1.5);
    // The floor is 1 m thick and centred at y = 0, so its top is at 0.5 and a unit box rests at
    // 1.0. It now covers x from 18 to 22, which leaves nothing under the box at x = 0.
    EXPECT_NEAR(onMoved.transform().position().y, 1.0f, 0.05f) << "resting on the moved floor";
    EXPECT_LT(onOld.transform().position().y, -2.0f) << "nothing left where the floor was";
}

}  // namespace
