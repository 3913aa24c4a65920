// tests/game/vehicle/SkidSamplingTest.cpp
// A wheel's skid sampling: when a slide leaves a mark and how dark, when its strip closes, and a
// real sliding car, the player's kind or a computer car, leaving strips that end when it stops.
#include "game/vehicle/SkidSampling.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicle/ComputerCarController.h"
#include "game/vehicle/SkidWheel.h"
#include "game/vehicle/WheelSkidmarks.h"
#include "tests/support/TestScene.h"

namespace {

// The sampling is tested first by itself, with made-up wheel contacts and a single step, then on a
// cart that physics pushes sideways. In both, lastSkidmark carries a strip from step to step: it
// holds the index of the newest section while the wheel slides and -1 once the strip is closed.
// The cart's wheels find the skid-mark manager themselves, whereas the lone sampler is handed one.
constexpr float kStep = 0.02f;

// Point and normal are the same for every contact, so the cases differ in nothing but slip and
// speed.
engine::WheelHit contact(float forwardSlip, float sidewaysSlip) {
    engine::WheelHit hit;
    hit.point = {1.0f, 0.0f, 2.0f};
    hit.normal = {0.0f, 1.0f, 0.0f};
    hit.forwardSlip = forwardSlip;
    hit.sidewaysSlip = sidewaysSlip;
    return hit;
}

// Gives the sampling its manager directly, without a wheel, a collider or a car. It keeps a plain
// pointer, so the manager has to outlive it.
struct Sampler final : game::SkidSampling {
    explicit Sampler(game::Skidmarks& marks) { skidmarks = &marks; }
};

TEST(SkidSampling, MarksWhileSlidingAboveWalkingPaceAndClosesTheStripOtherwise) {
    struct Case {
        const char* why;
        std::optional<engine::WheelHit> hit;
        float speed;  ///< m/s along +Z
        bool marks;
        float intensity;  ///< of the section added
    };
    // A mark needs a speed above 1 m/s and enough slip in one direction; sideways that means more
    // than 0.25. The intensities fit 0.4 x forward slip + 0.5 x sideways slip, signs dropped and
    // held to 1. Spinning up gives 0.4 + 0.1 = 0.5, and the wild slide's 1.95 becomes 1.
    const Case cases[] = {
        {"sliding sideways too slowly", contact(0.0f, 0.3f), 0.5f, false, 0.0f},
        {"just at 1 m/s is not above it", contact(0.0f, 0.3f), 1.0f, false, 0.0f},
        {"gripping at speed", contact(0.1f, 0.2f), 10.0f, false, 0.0f},
        {"sideways slip at the start value is not above it", contact(0.0f, 0.25f), 10.0f, false,
         0.0f},
        {"in the air", std::nullopt, 10.0f, false, 0.0f},
        {"spinning up, a little sideways", contact(1.0f, 0.2f), 10.0f, true, 0.5f},
        {"locked under braking", contact(-1.0f, 0.0f), 10.0f, true, 0.4f},
        {"sliding to the left", contact(0.0f, -0.6f), 5.0f, true, 0.3f},
        {"a wild slide is as dark as a mark gets", contact(3.0f, 1.5f), 10.0f, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene;
        auto& marks = scene.add<game::Skidmarks>("Skidmarks");
        Sampler wheel(marks);
        // The -1 starts a new strip, whose first section gets index 0. Every case begins with an
        // open strip, so one that fails to close shows up as an index other than -1.
        wheel.lastSkidmark = marks.AddSkidMark({1, 0, 1}, {0, 1, 0}, 1.0f, -1);  // an open strip
        const glm::vec3 velocity{0.0f, 0.0f, c.speed};
        wheel.sample(c.hit, velocity, kStep);
        EXPECT_EQ(marks.numMarks, c.marks ? 2 : 1);
        EXPECT_EQ(wheel.lastSkidmark, c.marks ? 1 : -1);
        // Slip is recorded whenever the wheel touches the ground, even in the cases that leave no
        // mark. In the air there is no contact to compare with.
        if (c.hit) {
            EXPECT_FLOAT_EQ(wheel.wheelSlipAmountSideways, std::abs(c.hit->sidewaysSlip));
            EXPECT_FLOAT_EQ(wheel.wheelSlipAmountForward, std::abs(c.hit->forwardSlip));
        }
        if (c.marks) {
            const game::markSection& added = marks.skidmarks[1];
            EXPECT_NEAR(added.intensity, c.intensity, 1e-6f);
            EXPECT_EQ(added.lastIndex, 0) << "chained to the open strip";
            // The section is laid two steps of travel ahead of the contact: at 10 m/s that is 10 x
            // 2 x 0.02 = 0.4 m, so z = 2.4.
            const glm::vec3 ahead = c.hit->point + velocity * 2.0f * kStep;
            // An exact comparison, so the sum above has to round just as the one in sample does.
            // The offset lifts the mark off the ground.
            EXPECT_EQ(added.pos, ahead + glm::vec3(0, marks.groundOffset, 0));
        }
    }
}

enum class Marker { ANY_CAR, COMPUTER_CAR };  ///< WheelSkidmarks, SkidWheel

/// A 400 kg block on four wheels on flat ground, each wheel marking: as the player's car does
/// (its body from the car object), or as a computer car does (from its ComputerCarController).
struct SlidingCart {
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    game::Skidmarks* marks = nullptr;
    engine::RigidBody* body = nullptr;
    // Held by the shared base, so the tests read both kinds of wheel in the same way.
    game::SkidSampling* wheels[4] = {};

    explicit SlidingCart(bool withMarks = true, Marker marker = Marker::ANY_CAR) {
        if (withMarks) {
            // Added ahead of the wheels, so it is already there whenever they look for a manager.
            marks = &scene.add<game::Skidmarks>("Skidmarks");
        }
        auto& ground = scene.addObject("Ground");
        // The box is 1 m thick, so lowering its centre by half a metre puts the surface at y = 0.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>([](auto& b) { b.size = {500, 1, 500}; });
        auto& root = scene.addObject("Cart");
        // Present for both kinds of marker, though only the SkidWheel ones are given it.
        auto& driver = root.addComponent<game::ComputerCarController>();
        auto& box = scene.addObject("Box", &root);
        box.transform().setLocalPosition({0, 0.8f, 0});
        // The underside hangs at 0.8 - 0.2 = 0.6 m, clear of the ground, which leaves the weight
        // to the wheels.
        box.addComponent<engine::BoxCollider>([](auto& b) { b.size = {1.6f, 0.4f, 2.6f}; });
        const glm::vec3 corners[4] = {
            {-0.8f, 0.5f, 1.2f}, {0.8f, 0.5f, 1.2f}, {-0.8f, 0.5f, -1.2f}, {0.8f, 0.5f, -1.2f}};
        for (int i = 0; i < 4; ++i) {
            auto& w = scene.addObject("Wheel", &root);
            w.transform().setLocalPosition(corners[i]);
            w.addComponent<engine::WheelCollider>([](engine::WheelCollider& c) {
                c.radius = 0.3f;
                c.spring = 20000.0f;
                c.damper = 2500.0f;
            });
            if (marker == Marker::ANY_CAR) {
                wheels[i] = &w.addComponent<game::WheelSkidmarks>(
                    [&](game::WheelSkidmarks& s) { s.vehicle = &root; });
            } else {
                wheels[i] = &w.addComponent<game::SkidWheel>(
                    [&](game::SkidWheel& s) { s.carController = &driver; });
            }
        }
        // The body comes after the wheels, so the marking components cannot get hold of it while
        // they are being added and must fetch it later.
        body = &root.addComponent<engine::RigidBody>([](auto& r) { r.mass = 400.0f; });
        // Lets the cart settle on its springs, so that the tests start from a standstill.
        scene.advance(1.0);
    }
};

TEST(SkidWheels, SlidingCarLeavesOneStripPerWheelThatEndsWhenItStops) {
    for (const Marker marker : {Marker::ANY_CAR, Marker::COMPUTER_CAR}) {
        SCOPED_TRACE(marker == Marker::ANY_CAR ? "WheelSkidmarks" : "SkidWheel");
        SlidingCart cart(true, marker);
        ASSERT_EQ(cart.marks->numMarks, 0) << "standing still leaves nothing";
        // The wheels roll along Z, so a velocity along X is pure sideways slip.
        cart.body->setVelocity({8.0f, 0.0f, 0.0f});  // thrown sideways
        cart.scene.advance(0.1);
        const std::int32_t sliding = cart.marks->numMarks;
        // 0.1 s is five steps, or 20 sections for four wheels. Asking for 16 leaves one step of
        // slack at the start of the slide.
        EXPECT_GE(sliding, 4 * 4) << "every wheel marks every step of the slide";
        for (const game::SkidSampling* w : cart.wheels) {
            EXPECT_NE(w->lastSkidmark, -1);
            EXPECT_GT(w->wheelSlipAmountSideways, w->startSlipValue);
        }
        cart.scene.advance(5.0);
        EXPECT_LT(glm::length(cart.body->velocity()), 1.0f) << "friction has stopped it";
        for (const game::SkidSampling* w : cart.wheels) {
            EXPECT_EQ(w->lastSkidmark, -1) << "the strip closed";
        }
        const std::int32_t stopped = cart.marks->numMarks;
        // Another second at rest must add no sections, which shows that the closed strips stay
        // closed.
        cart.scene.advance(1.0);
        EXPECT_EQ(cart.marks->numMarks, stopped);
    }
}

TEST(WheelSkidmarks, WithoutAManagerTheWheelsSaySoAndMarkNothing) {
    SlidingCart cart(false);
    // One message from each of the four wheels.
    EXPECT_EQ(cart.scene.log().countContaining("no skid-mark manager found"), 4);
    // The same push that leaves marks in the test above, so it is the lack of a manager that keeps
    // the strips from opening.
    cart.body->setVelocity({8.0f, 0.0f, 0.0f});
    cart.scene.advance(0.5);
    for (const game::SkidSampling* w : cart.wheels) {
        EXPECT_EQ(w->lastSkidmark, -1);
    }
}

}  // namespace
