// tests/engine/physics/PhysicsEventsTest.cpp
// Trigger enter, stay and exit and contact start, heard on both sides, at the fixed step; the
// exits a collider owes when it is switched off or destroyed.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestScene.h"

namespace {

// Checks that the physics step reports overlaps and impacts to both objects concerned, and that an
// overlap cut short still ends in one exit. Ear, put on the objects under test, turns callbacks
// into short strings such as "enter Ball", so that a test can compare their order. Crossing builds
// a ball gliding through a trigger box; a test advances it for a chosen time, may switch something
// off, then reads what the ears heard. The ears are held by plain pointers, so their objects must
// still exist when read.
struct Ear : engine::Component {
    std::vector<std::string> heard;
    float speed = 0.0f;
    std::size_t contactCount = 0;
    glm::vec3 normal{0.0f};
    void onTriggerEnter(engine::Collider& o) override { heard.push_back("enter " + o.name()); }
    void onTriggerStay(engine::Collider& o) override {
        // Just the last entry is compared, so stays from two colliders that take turns are written
        // again at each change.
        if (heard.empty() || heard.back() != "stay " + o.name()) {
            heard.push_back("stay " + o.name());  // once per run of stays
        }
    }
    void onTriggerExit(engine::Collider& o) override { heard.push_back("exit " + o.name()); }
    void onCollisionEnter(const engine::Collision& c) override {
        heard.push_back("hit " + c.collider->name());
        speed = glm::length(c.relativeVelocity);
        contactCount = c.contacts.size();
        // front() on an empty vector is undefined, so a hit without contact points gives a zero
        // normal.
        normal = c.contacts.empty() ? glm::vec3(0.0f) : c.contacts.front().normal;
    }
};

/// A trigger volume at the origin and a gravity-free ball body gliding through it along +X.
struct Crossing {
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    engine::SceneObject& zone = scene.addObject("Zone");
    engine::SceneObject& ball = scene.addObject("Ball");
    Ear* zoneEar = nullptr;
    Ear* ballEar = nullptr;
    engine::RigidBody* body = nullptr;

    // The zone's faces are at x = -1 and 1 and the ball's radius is 0.25. From x = -3 at 5 m/s it
    // first touches after 1.75 m, at 0.35 s, and is clear after 4.25 m, at 0.85 s. The times used
    // in the tests rest on this.
    Crossing() {
        zone.addComponent<engine::BoxCollider>([](auto& b) {
            b.size = {2, 2, 2};
            b.isTrigger = true;
        });
        zoneEar = &zone.addComponent<Ear>();
        ball.transform().setPosition({-3, 0, 0});
        ball.addComponent<engine::SphereCollider>([](auto& s) { s.radius = 0.25f; });
        body = &ball.addComponent<engine::RigidBody>([](auto& r) { r.useGravity = false; });
        ballEar = &ball.addComponent<Ear>();
        scene.runFrames(1);
        body->setVelocity({5, 0, 0});  // 0.1 m per step
    }
};

TEST(TriggerEvents, CrossingIsHeardOnBothSidesInOrder) {
    Crossing c;
    // After 0.3 s the ball's centre is at x = -1.5, still 0.25 m short of touching; after 1.5 s it
    // is at 4.5, well clear.
    c.scene.advance(0.3);
    EXPECT_TRUE(c.zoneEar->heard.empty()) << "not there yet";
    c.scene.advance(1.2);
    const std::vector<std::string> zone = {"enter Ball", "stay Ball", "exit Ball"};
    const std::vector<std::string> ball = {"enter Zone", "stay Zone", "exit Zone"};
    EXPECT_EQ(c.zoneEar->heard, zone);
    EXPECT_EQ(c.ballEar->heard, ball);
}

TEST(TriggerEvents, SwitchingOffOrDestroyingInsideSendsTheExitsOwed) {
    struct Case {
        const char* why;
        int action;  // 0 deactivate the ball, 1 destroy the ball, 2 disable the zone's collider
    };
    const Case cases[] = {
        {"the ball's object deactivated", 0},
        {"the ball destroyed", 1},
        {"the trigger's collider disabled", 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        Crossing c;
        c.scene.advance(0.6);  // inside now
        ASSERT_FALSE(c.zoneEar->heard.empty());
        ASSERT_EQ(c.zoneEar->heard.front(), "enter Ball");
        if (k.action == 0) {
            c.ball.setActive(false);
        } else if (k.action == 1) {
            c.scene.world().destroy(c.ball);
        } else {
            c.zone.getComponent<engine::BoxCollider>()->setEnabled(false);
        }
        // At 0.8 s in total a ball that kept moving is at x = 1.0 and still overlaps the zone, so
        // an exit heard by now comes from the switch-off, not from the ball leaving.
        c.scene.advance(0.2);
        EXPECT_EQ(c.zoneEar->heard.back(), "exit Ball");
        // The ball's ear is read for this action alone: destroying the ball takes its ear along,
        // and the pointer would dangle.
        if (k.action == 2) {
            EXPECT_EQ(c.ballEar->heard.back(), "exit Zone") << "the ball hears it too";
        }
        const std::size_t count = c.zoneEar->heard.size();
        c.scene.advance(1.0);
        EXPECT_EQ(c.zoneEar->heard.size(), count) << "exactly one exit, nothing after";
    }
}

TEST(TriggerEvents, ABodysOwnTriggerVolumeIsHeardByTheTriggersItCrosses) {
    Crossing c;
    auto& aura = c.scene.addObject("Aura", &c.ball);
    aura.addComponent<engine::SphereCollider>([](auto& s) {
        s.radius = 0.6f;
        s.isTrigger = true;
    });
    c.scene.advance(1.5);
    // Stays of the ball and of its volume can interleave in the zone's list, so single entries are
    // counted instead of comparing whole lists.
    auto count = [&](const std::string& what) {
        return std::count(c.zoneEar->heard.begin(), c.zoneEar->heard.end(), what);
    };
    EXPECT_EQ(count("enter Aura"), 1);
    EXPECT_EQ(count("exit Aura"), 1);
    EXPECT_EQ(count("enter Ball"), 1);
    EXPECT_EQ(std::count(c.ballEar->heard.begin(), c.ballEar->heard.end(), "enter Zone"), 2)
        << "the ball's object hears its body and its volume enter";
}

TEST(CollisionEvents, ContactStartCarriesSpeedPointsAndNormalToBothObjects) {
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    auto& floor = scene.addObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>([](auto& b) { b.size = {20, 1, 20}; });
    auto& floorEar = floor.addComponent<Ear>();
    auto& crate = scene.addObject("Crate");
    crate.transform().setPosition({0, 5.5f, 0});
    crate.addComponent<engine::BoxCollider>();
    crate.addComponent<engine::RigidBody>();
    auto& crateEar = crate.addComponent<Ear>();
    // The crate's underside starts 5 m above the floor's top and lands after about 1 s at 9.9 m/s,
    // which leaves a second in which a repeated start would show.
    scene.advance(2.0);
    ASSERT_EQ(crateEar.heard, std::vector<std::string>{"hit Floor"}) << "one start, no repeats";
    ASSERT_EQ(floorEar.heard, std::vector<std::string>{"hit Crate"});
    EXPECT_NEAR(crateEar.speed, 9.9f, 0.4f) << "fell 5 m: sqrt(2 g h)";
    EXPECT_GE(crateEar.contactCount, 1u);
    EXPECT_NEAR(crateEar.normal.y, 1.0f, 1e-3f) << "out of the floor towards the crate";
    EXPECT_NEAR(floorEar.normal.y, -1.0f, 1e-3f);
}

}  // namespace
