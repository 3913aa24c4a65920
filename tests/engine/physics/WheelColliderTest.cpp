// tests/engine/physics/WheelColliderTest.cpp
// One wheel under a sprung block: rest height, travel changed while running, the air, brakes
// and the friction curve's shape.
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/TestScene.h"

namespace {

/// A 400 kg block on four wheels of radius 0.3, suspension tops 0.5 m above the block's origin.
struct Cart {
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    engine::RigidBody* body = nullptr;
    engine::WheelCollider* wheels[4] = {};

    // groundY is the height of the ground's top; the cart itself starts at the origin. There the
    // wheels at full travel reach down to 0.5 - 0.2 - 0.3 = 0, so on the default ground they just
    // touch and the cart then sinks onto its springs.
    explicit Cart(float groundY = 0.0f) {
        auto& g = scene.addObject("Ground");
        g.transform().setPosition({0, groundY - 0.5f, 0});
        g.addComponent<engine::BoxCollider>([](auto& b) { b.size = {500, 1, 500}; });
        auto& root = scene.addObject("Cart");
        root.transform().setPosition({0, 0, 0});
        // The block's collider sits on a child, with its underside at 0.6, so it stays clear of
        // the ground after the cart has sunk by 0.1. The body on the root is added last, when the
        // block and the wheels are already in place.
        auto& box = scene.addObject("Box", &root);
        box.transform().setLocalPosition({0, 0.8f, 0});
        box.addComponent<engine::BoxCollider>([](auto& b) { b.size = {1.6f, 0.4f, 2.6f}; });
        const glm::vec3 corners[4] = {
            {-0.8f, 0.5f, 1.2f}, {0.8f, 0.5f, 1.2f}, {-0.8f, 0.5f, -1.2f}, {0.8f, 0.5f, -1.2f}};
        for (int i = 0; i < 4; ++i) {
            auto& w = scene.addObject("Wheel", &root);
            w.transform().setLocalPosition(corners[i]);
            wheels[i] = &w.addComponent<engine::WheelCollider>([](engine::WheelCollider& c) {
                c.radius = 0.3f;
                c.suspensionDistance = 0.2f;
                c.targetPosition = 0.5f;
                c.spring = 20000.0f;
                c.damper = 2500.0f;
            });
        }
        body = &root.addComponent<engine::RigidBody>([](auto& r) { r.mass = 400.0f; });
    }
    float height() const { return body->transform().position().y; }
};

TEST(WheelCollider, SettlesAtItsTargetPositionWhateverTheSpring) {
    for (float spring : {8000.0f, 20000.0f, 60000.0f}) {
        SCOPED_TRACE(spring);
        Cart cart;
        // Across this range a plain spring would sag by very different amounts; the same rest
        // height is expected for each because targetPosition, here half the travel, sets it.
        for (auto* w : cart.wheels) {
            w->spring = spring;
        }
        cart.scene.advance(3.0);
        // Tops 0.5 above the origin; half of 0.2 m compressed puts the wheel centres 0.1 below
        // them and the ground 0.3 below that: the cart's origin sits 0.1 below the ground.
        EXPECT_NEAR(cart.height(), -0.1f, 0.005f);
        for (auto* w : cart.wheels) {
            // getGroundHit() is empty for a wheel in the air, so this must stop the test before
            // the hit is dereferenced below.
            ASSERT_TRUE(w->isGrounded());
            EXPECT_NEAR(w->getGroundHit()->force, 400.0f * 9.81f / 4.0f, 40.0f) << "N each";
            EXPECT_NEAR(w->getGroundHit()->normal.y, 1.0f, 1e-4f);
        }
    }
}

TEST(WheelCollider, SuspensionDistanceChangedWhileRunningRaisesTheCart) {
    Cart cart;
    cart.scene.advance(2.0);
    for (auto* w : cart.wheels) {
        w->suspensionDistance = 0.6f;
    }
    cart.scene.advance(3.0);
    // Half of 0.6 m puts the wheel centres 0.3 below the tops. With the centres 0.3 above the
    // ground the tops are at 0.6 and the origin at 0.1, up from -0.1 before.
    EXPECT_NEAR(cart.height(), 0.1f, 0.01f) << "0.3 m of the 0.6 m travel below the tops";
}

TEST(WheelCollider, InTheAirItHangsUngroundedAndBrakesStopItsSpin) {
    // The ground is 5 m down and the test runs 15 frames, 0.3 s, in which the cart falls less than
    // half a metre, so no wheel gets near it.
    Cart cart(-5.0f);
    cart.wheels[0]->motorTorque = 50.0f;
    cart.scene.runFrames(10);
    EXPECT_FALSE(cart.wheels[0]->isGrounded());
    EXPECT_FALSE(cart.wheels[0]->getGroundHit());
    EXPECT_GT(cart.wheels[0]->rpm(), 100.0f) << "spins up freely";
    // After 0.2 s the cart falls at about 2 m/s, or 0.04 m per step, so a wheel centre that is one
    // step old still fits the tolerance of 0.05.
    EXPECT_NEAR(cart.wheels[0]->transform().position().y - cart.wheels[0]->wheelCenter().y, 0.2f,
                0.05f)
        << "hangs at full travel (as of the last step; the cart falls meanwhile)";
    cart.wheels[0]->motorTorque = 0.0f;
    cart.wheels[0]->brakeTorque = 500.0f;
    cart.scene.runFrames(5);
    // Exact zero is expected: the strong brake has to stop the wheel and hold it there, not turn
    // it backwards.
    EXPECT_EQ(cart.wheels[0]->rpm(), 0.0f);
}

TEST(WheelCollider, BrakedWheelsHoldTheCartOnASlopeAndFreeOnesRollDown) {
    for (bool braked : {true, false}) {
        SCOPED_TRACE(braked ? "braked" : "free");
        Cart cart;
        cart.scene.advance(1.0);
        // Gravity is tilted instead of the ground. A vector times a quaternion turns by the
        // inverse rotation, so the pull gains 9.81 * sin(8°), about 1.4 m/s², along +Z.
        cart.physics.gravity =
            glm::vec3(0.0f, -9.81f, 0.0f) * glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0));
        for (auto* w : cart.wheels) {
            w->brakeTorque = braked ? 3000.0f : 0.0f;
        }
        cart.scene.advance(1.0);  // leans on its springs
        // The start is taken after the lean, so that the shift of the cart on its springs does not
        // count as rolling.
        const glm::vec3 start = cart.body->transform().position();
        cart.scene.advance(3.0);
        const float moved = glm::length(cart.body->transform().position() - start);
        if (braked) {
            EXPECT_LT(moved, 0.01f) << "an 8 degree hill, held";
        } else {
            EXPECT_GT(moved, 1.0f);
        }
    }
}

TEST(WheelCollider, RollingForwardTurnsTheDrawnWheelAndItsRpmMatchesTheSpeed) {
    Cart cart;
    cart.scene.advance(1.0);
    cart.body->setVelocity({0, 0, 3});
    cart.scene.runFrames(10);
    engine::WheelCollider& w = *cart.wheels[0];
    // The speed is read back because spinning up the wheels costs some of the 3 m/s. Without slip
    // the rate is speed / radius: at 3 m/s that would be 10 rad/s, or about 95 rpm.
    const float speed = cart.body->velocity().z;  // m/s, a little less: the wheels took some
    EXPECT_GT(speed, 2.0f);
    EXPECT_NEAR(w.rpm(), speed / 0.3f * 60.0f / 6.2831853f, 2.0f) << "rolls without slipping";
    const auto pose = w.getWorldPose();
    EXPECT_EQ(pose.position, w.wheelCenter());
    const glm::vec3 front = pose.rotation * glm::vec3(0, 0, 1);
    // Ten frames at no more than about 10 rad/s turn the wheel by at most some 2 rad, less than
    // half a turn. With many more frames the front would come up again and the sign would flip.
    EXPECT_LT(front.y, -0.1f) << "its front turns downwards as it rolls forward";
}

TEST(WheelFrictionCurve, RisesToItsPeakThenFallsToItsTail) {
    // The peak of 1.0 lies at slip 0.4 and the tail of 0.5 starts at 0.8; the stiffness of 2
    // doubles both. Hence 2.0 at the peak, 1.0 at slip 5, and a value between them at 0.6.
    const engine::WheelFrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
    EXPECT_FLOAT_EQ(c.evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(c.evaluate(0.4f), 2.0f) << "peak, times stiffness";
    EXPECT_FLOAT_EQ(c.evaluate(-0.4f), 2.0f) << "either direction";
    EXPECT_GT(c.evaluate(0.2f), 0.0f);
    EXPECT_LT(c.evaluate(0.2f), 2.0f);
    EXPECT_LT(c.evaluate(0.6f), 2.0f);
    EXPECT_GT(c.evaluate(0.6f), 1.0f);
    EXPECT_FLOAT_EQ(c.evaluate(5.0f), 1.0f) << "the tail";
}

}  // namespace
