// tests/game/level/PropsTest.cpp
// The small props a level is furnished with, met by the player's car: coins that pay gold into
// the saved profile, cargo that loses the level when it lands, the car lift, the shuttling
// platform, the explosive prop, the wheel in water, the reset-button spot, the general trigger
// and the debris prop.
#include <memory>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/CarLift.h"
#include "game/level/CoinCollector.h"
#include "game/level/CrateController.h"
#include "game/level/ExplosionController.h"
#include "game/level/JustPractice.h"
#include "game/level/LevelsManager.h"
#include "game/level/MoveRepeatedly.h"
#include "game/level/ResetbuttonOntriger.h"
#include "game/level/TriggerEvent.h"
#include "game/level/WaterWheel.h"
#include "game/ui/ClassWideState.h"
#include "platform/tween/Tween.h"
#include "tests/game/level/PlayerCarProbe.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using game::MConstants;

// [SECTION] Coins

/// A level with its coin effect and one coin at (0, 0.5, 10), turned 45 degrees; physics runs.
class Coins : public test::LevelScreenFixture {
protected:
    // Attaches to the scene inherited from the fixture. As a member of the derived class it is
    // destroyed before that scene, so it does not outlive the world it refers to.
    engine::PhysicsSystem physics{scene.world()};
    engine::SceneObject* effect = nullptr;
    game::CoinCollector* coin = nullptr;
    // Held by pointer because the probe adds its objects to the scene as soon as it is
    // constructed, and that has to wait until build() has set up the level.
    std::unique_ptr<test::PlayerCarProbe> car;
    // A turn other than the identity, so the test can tell whether the effect takes over the
    // coin's rotation. An unturned effect would give a dot product of cos(22.5°), about 0.924, and
    // miss the 1e-4 tolerance.
    const glm::quat coinTurn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f));

    // Tests that need a profile call addProfile() before this, so that it exists when the
    // components run their first frame. The car is still parked at z = -50 during that frame, so
    // nothing is collected yet.
    void build() {
        effect = &scene.addObject("CoinsAnim");
        effect->setActive(false);
        scene.add<game::LevelsManager>("Levels").coinsAnim = effect;
        engine::BoxCollider& volume =
            test::triggerVolume(scene, "Coin", {0.0f, 0.5f, 10.0f}, {1.0f, 1.0f, 1.0f});
        volume.transform().setRotation(coinTurn);
        coin = &volume.owner().addComponent<game::CoinCollector>();
        car = std::make_unique<test::PlayerCarProbe>(scene);
        scene.runFrames(1);
        // Coins read no level data, so the manager's word on its empty list is expected.
        EXPECT_EQ(scene.log().count("LevelsManager: no level 15 among the 0 levels of Levels"), 1);
    }
    // Puts the car over the coin: its lower box spans y 0.2 to 1.0 and z 8 to 12, the coin z 9.5
    // to 10.5. The 0.1 s is enough for the contact to be heard but leaves most of the effect's
    // second to run, which the timing checks rely on.
    void collect(test::PlayerCarProbe& who) {
        who.moveTo({0.0f, 0.0f, 10.0f});
        scene.advance(0.1);
    }
};

TEST_F(Coins, ACoinPaysTenGoldSavesTheProfileWithinASecondAndShowsTheEffectForASecond) {
    game::PlayerDataSerializeable& profile = addProfile();
    // The starting gold is read rather than assumed, so the checks hold whatever profile the
    // fixture hands out.
    const int gold = profile.PlayerGold;
    build();
    collect(*car);
    EXPECT_EQ(profile.PlayerGold, gold + 10) << "once, though the car is two body boxes";
    EXPECT_FALSE(coin->owner().activeSelf()) << "the coin is taken";
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_NEAR(glm::distance(effect->transform().position(), glm::vec3(0.0f, 1.5f, 10.0f)), 0.0f,
                1e-4f)
        << "1 m above the coin";
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation; equal turns give a dot product of 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(effect->transform().rotation(), coinTurn)), 1.0f, 1e-4f);
    // With the 0.1 s spent in collect() this makes 0.9 s, just short of the effect's second; the
    // 0.2 s that follows brings it to 1.1 s, just past it.
    scene.advance(0.8);
    EXPECT_TRUE(effect->activeSelf());
    scene.advance(0.2);
    EXPECT_FALSE(effect->activeSelf()) << "hidden again 1 s after the pickup";
    EXPECT_EQ(savedProfile().PlayerGold, gold + 10) << "saved within a second";

    // The car has to leave and come back to make a new entry; staying on the spot would not show
    // whether a taken coin can pay again.
    car->park();
    scene.advance(0.1);
    collect(*car);
    EXPECT_EQ(profile.PlayerGold, gold + 10) << "a coin pays once";
}

// No addProfile() here: the pickup must run to its end, hiding the coin and showing the effect,
// even when there is nowhere to put the gold.
TEST_F(Coins, WithoutAProfileTheCoinShowsTheEffectAndPaysNothing) {
    build();
    collect(*car);
    EXPECT_FALSE(coin->owner().activeSelf());
    EXPECT_TRUE(effect->activeSelf());
}

TEST_F(Coins, TrafficLeavesTheCoin) {
    game::PlayerDataSerializeable& profile = addProfile();
    const int gold = profile.PlayerGold;
    build();
    // Waits 20 m to the side because the fixture's own car already stands at the default parking
    // place.
    test::PlayerCarProbe traffic(scene, false, "AICarCollider", {20.0f, 0.0f, -50.0f});
    collect(traffic);
    EXPECT_TRUE(coin->owner().activeSelf());
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(profile.PlayerGold, gold);
}

// [SECTION] Cargo

struct CargoCase {
    const char* why;
    // The tag is the one thing that differs between the surfaces; shape, place and fall are the
    // same in all the cases.
    const char* surfaceTag;
    // Expected value of both the end screen and isGameOver; isPlayerWin is expected to be its
    // opposite.
    bool lost;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it a failing case would be listed as raw bytes instead of its reason.
void PrintTo(const CargoCase& c, std::ostream* os) {
    *os << c.why;
}

class Cargo : public ::testing::TestWithParam<CargoCase> {};

TEST_P(Cargo, CargoLandingOnTheGroundOrInWaterLosesTheLevel) {
    const CargoCase& c = GetParam();
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    // The game state is static and survives from one test to the next in the same process, so it
    // is cleared before any component can read it.
    game::resetClassWideState();
    // Starts as a win so that losing has to change it, while a harmless landing has to leave it
    // alone.
    MConstants::isPlayerWin = true;
    test::ProbeHud hud(scene);
    test::PlayerCarProbe car(scene);

    engine::SceneObject& surface = scene.addObject("Surface");
    surface.setTag(c.surfaceTag);
    // The box is 1 m high and centred at y = -0.5, so its top lies exactly at y = 0 and heights in
    // this test can be read as heights above the surface.
    surface.transform().setPosition({0.0f, -0.5f, 20.0f});
    surface.addComponent<engine::BoxCollider>().size = {10.0f, 1.0f, 10.0f};

    // The crate rides in the car as the scene has it, 2 m above the surface.
    engine::SceneObject& crate = scene.addObject("Crate", car.root);
    // Although it is a child of the car parked at z = -50, the crate is placed directly over the
    // surface, so it falls clear of the car's own boxes.
    crate.transform().setPosition({0.0f, 2.0f, 20.0f});
    crate.addComponent<engine::BoxCollider>().size = glm::vec3(0.5f);
    crate.addComponent<engine::RigidBody>().mass = 20.0f;
    crate.addComponent<game::CrateController>();
    // The test sets neither a tag on the crate nor a null parent, so both results checked next
    // come from the controller during this first frame. Were the crate still parented, it would
    // follow the car's transform instead of falling freely.
    scene.runFrames(1);
    EXPECT_EQ(crate.transform().parent(), nullptr) << "it rides by physics alone";
    EXPECT_EQ(crate.tag(), "Goods");

    scene.advance(1.0);  // it falls the 1.75 m in about 0.6 s
    // Guards the harmless case: a crate that never reached the surface would also leave the level
    // running. Resting on top, the 0.5 m box has its centre at about y = 0.25.
    EXPECT_LT(crate.transform().position().y, 0.5f) << "it landed";
    EXPECT_EQ(hud.ended(), c.lost);
    EXPECT_EQ(MConstants::isGameOver, c.lost);
    EXPECT_EQ(MConstants::isPlayerWin, !c.lost);
}

// Two tags lose the level and one does not, so the outcome has to come from what was touched and
// not from the impact itself.
const CargoCase kCargoCases[] = {
    {"the ground", "Land", true},
    {"water", "Water", true},
    {"anything else: a ramp, the car's bed", "Untagged", false},
};

INSTANTIATE_TEST_SUITE_P(Surfaces, Cargo, ::testing::ValuesIn(kCargoCases));

// [SECTION] The car lift

/// A lift at (0, 0, 10) whose tween raises it 4 m in 1 s; its completion releases the car, as
/// the scene wires it.
struct Lift {
    // Declaration order matters: the reference below binds to this object's scene, and the car is
    // then built in that scene before the constructor body runs.
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    test::PlayerCarProbe car{scene};
    game::CarLift* lift = nullptr;
    platform::Tween* tween = nullptr;

    Lift() {
        // Spans z 7 to 13 and y -1 to 1, so a car moved to z = 10 has its 4 m long lower box over
        // the volume from end to end.
        engine::BoxCollider& volume =
            test::triggerVolume(scene, "Lift", {0.0f, 0.0f, 10.0f}, {4.0f, 2.0f, 6.0f});
        lift = &volume.owner().addComponent<game::CarLift>();
        // Sits on the lift's own object and starts from the place where the volume already is, so
        // starting it causes no jump. World space keeps both ends independent of any parent.
        tween = &volume.owner().addComponent<platform::Tween>([](platform::Tween& t) {
            t.config.kind = platform::TweenKind::POSITION;
            t.config.space = platform::TweenSpace::WORLD;
            t.config.from = {0.0f, 0.0f, 10.0f};
            t.config.to = {0.0f, 4.0f, 10.0f};
            t.config.duration = 1.0f;
        });
        // The lift does not let go of the car by itself in this setup; this callback does it. It
        // captures this, so a Lift has to stay where it was built: in a copy the callback would
        // still act on the first object's lift.
        tween->onComplete.push_back([this](platform::TweenDirection) { lift->ResetVehicle(); });
        scene.runFrames(1);
    }
};

// Follows one ride in three parts: the capture, where the car is parented to the lift and loses
// control; the climb, which begins after a 0.2 s wait; and the release through the tween's
// completion callback. The checks depend on the elapsed times adding up from one part to the next.
TEST(CarLift, CarriesTheCarOnceAndTheTweensEndReleasesIt) {
    Lift l;
    l.car.moveTo({0.0f, 0.0f, 10.0f});
    l.scene.runFrames(2);
    EXPECT_FALSE(l.lift->canMove) << "used";
    EXPECT_EQ(l.lift->player.get(), l.car.root);
    EXPECT_EQ(l.lift->Rigidbody.get(), l.car.body);
    EXPECT_FALSE(l.car.controller->canControl);
    EXPECT_EQ(l.car.root->transform().parent(), &l.lift->transform()) << "rides on the lift";
    EXPECT_FALSE(l.tween->isPlaying()) << "the lift starts 0.2 s later";

    // Two frames of 0.02 s and this 0.25 s make 0.29 s since the car was moved, past the 0.2 s
    // wait but early in the 1 s climb.
    l.scene.advance(0.25);
    EXPECT_TRUE(l.tween->isPlaying());
    l.scene.advance(0.5);
    // Taken at about 0.79 s, a little over halfway up. The bounds are wide so the check asks only
    // that the car is between the ends, not that it follows an exact curve.
    const float midway = l.car.root->transform().position().y;
    EXPECT_GT(midway, 1.0f) << "the car goes up with the lift";
    EXPECT_LT(midway, 3.9f);
    EXPECT_EQ(l.car.root->transform().parent(), &l.lift->transform());

    // Brings the total to about 1.39 s, beyond the wait and the climb together, so the completion
    // callback has run.
    l.scene.advance(0.6);
    EXPECT_FALSE(l.tween->isPlaying());
    EXPECT_EQ(l.car.root->transform().parent(), nullptr) << "released at the tween's end";
    EXPECT_TRUE(l.car.controller->canControl);
    // The body must be left to the simulation again, since a kinematic body does not respond to
    // forces and the returned controls would have no effect.
    EXPECT_FALSE(l.car.body->isKinematic);
    // The probe has no gravity, so after its release the car stays at the height where the lift
    // left it and can be measured there.
    EXPECT_NEAR(l.car.root->transform().position().y, 4.0f, 0.05f) << "left at the top";
}

TEST(CarLift, AUsedLiftIgnoresTheCar) {
    Lift l;
    l.car.moveTo({0.0f, 0.0f, 10.0f});
    // Covers the whole first ride, 0.2 s of waiting and 1 s of climbing. The assertion after it
    // stops the test if the car is still attached, because the second visit would then prove
    // nothing.
    l.scene.advance(1.5);
    ASSERT_EQ(l.car.root->transform().parent(), nullptr);
    // Lowering the lift puts its trigger volume back where the car arrives. Without this the
    // second visit would pass below the raised volume and the lift would seem to ignore the car
    // for the wrong reason.
    l.tween->reset();  // the lift back down, as if it had been lowered again
    l.car.park();
    l.scene.runFrames(2);
    l.car.moveTo({0.0f, 0.0f, 10.0f});
    // Longer than the 0.2 s start delay, so a second ride begun by mistake would already show as a
    // playing tween.
    l.scene.advance(0.5);
    EXPECT_EQ(l.car.root->transform().parent(), nullptr);
    EXPECT_TRUE(l.car.controller->canControl);
    EXPECT_FALSE(l.tween->isPlaying());
}

// A car tagged as traffic must leave canMove set, so the single ride is still there for the
// player. The 0.5 s wait again outlasts the start delay.
TEST(CarLift, TrafficDoesNotCallTheLift) {
    Lift l;
    test::PlayerCarProbe traffic(l.scene, false, "AICarCollider", {20.0f, 0.0f, -50.0f});
    traffic.moveTo({0.0f, 0.0f, 10.0f});
    l.scene.advance(0.5);
    EXPECT_TRUE(l.lift->canMove);
    EXPECT_FALSE(l.tween->isPlaying());
}

// [SECTION] The shuttling platform

TEST(MoveRepeatedly, RestsTravelsRestsAndTravelsBack) {
    test::TestScene scene;  // 60 frames a second
    engine::SceneObject& target = scene.addObject("Target");
    target.transform().setPosition({10.0f, 0.0f, 0.0f});
    auto& platform = scene.add<game::MoveRepeatedly>("Platform");
    platform.targetPoint = target;
    platform.WaitTime = 1.0f;
    // Acts as the travel time in seconds, not as a speed: the 10 m are covered between 1 s and 3
    // s. At 2 m/s the trip would take 5 s.
    platform.MoveSpeed = 2.0f;
    scene.runFrames(1);
    // Moving the target after the first frame shows that the end point was stored then; a platform
    // that kept reading the target would head for x = -50.
    target.transform().setPosition({-50.0f, 0.0f, 0.0f});  // the ends are fixed at the start

    const auto x = [&] { return platform.transform().position().x; };
    struct Sample {
        double at;  // s since the start
        float x;
        // Zero while resting, where the position must be exact. While travelling at 5 m/s one
        // frame covers about 0.083 m, so 0.2 m allows for a frame or two of difference in timing.
        float tolerance;
    };
    // Rest 0-1 s, out 1-3 s, rest 3-4 s, back 4-6 s, rest 6-7 s, out again 7-9 s.
    const Sample samples[] = {
        {0.9, 0.0f, 0.0f}, {2.0, 5.0f, 0.2f}, {3.5, 10.0f, 0.0f}, {4.5, 7.5f, 0.2f},
        {5.0, 5.0f, 0.2f}, {6.5, 0.0f, 0.0f}, {8.0, 5.0f, 0.2f},  {9.5, 10.0f, 0.0f},
    };
    // One frame has already run, so the clock starts at one frame's length and not at zero; the
    // sample times count from the start of the scene.
    double now = scene.runner().frameDelta();
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Advances only by the difference to the previous sample, so the samples must be listed in
        // rising order of time.
        scene.advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(x(), s.x, s.tolerance + 1e-5f);
    }

    // At 9.5 s the platform rests at x = 10 and would set off again at 10 s. One second later it
    // would be at about 7.5, so an unchanged position shows that the cycle has really stopped.
    platform.owner().setActive(false);
    const float stopped = x();
    scene.advance(1.0);
    EXPECT_FLOAT_EQ(x(), stopped) << "the shuttle ends with its object";
}

// [SECTION] The explosive prop

TEST(ExplosionController, TheEffectGoesOffThePartsFlyApartAndTheWholePropGoes) {
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    auto& prop = scene.add<game::ExplosionController>("Barrel");
    prop.transform().setPosition({0.0f, 0.0f, 10.0f});
    engine::SceneObject& effect = scene.addObject("Effect", &prop.owner());
    effect.setActive(false);
    engine::SceneObject& whole = scene.addObject("Whole", &prop.owner());
    // Mirrored in x, so that one common push to one side cannot satisfy the check for both parts.
    const glm::vec3 offsets[] = {{2.0f, 0.5f, 0.0f}, {-2.0f, 0.5f, 0.0f}};
    std::vector<engine::SceneObject*> parts;
    for (const glm::vec3& offset : offsets) {
        engine::SceneObject& part = scene.addObject("Part", &prop.owner());
        part.transform().setPosition(prop.transform().position() + offset);
        part.addComponent<engine::BoxCollider>().size = glm::vec3(0.3f);
        // Without gravity the upward speed checked later is the explosion's alone and is not worn
        // down by the steps run in between.
        part.addComponent<engine::RigidBody>([](engine::RigidBody& r) {
            r.useGravity = false;
            r.mass = 1.0f;
        });
        parts.push_back(&part);
        prop.partsToExplode.emplace_back(part);
    }
    // This object is only switched off, unlike the parts, which are detached and thrown.
    prop.partsToDeactive.emplace_back(whole);
    prop.particle = effect;
    scene.runFrames(1);

    prop.Explode();
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_EQ(effect.transform().parent(), nullptr) << "stays where it went off";
    EXPECT_FALSE(whole.activeSelf());
    // Gives the physics two steps to turn the explosion's push into velocity before it is read.
    scene.runFrames(2);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i]->transform().parent(), nullptr);
        const glm::vec3 v = parts[i]->getComponent<engine::RigidBody>()->velocity();
        // The product is positive only when velocity and offset share a sign: the part at x = -2
        // must move with a negative x speed, the one at x = 2 with a positive one.
        EXPECT_GT(v.x * offsets[i].x, 0.0f) << "away from the centre";
        EXPECT_GT(v.y, 1.0f) << "and up";
    }
}

// [SECTION] The wheel in water

TEST(WaterWheel, TheWaterWheelShowsInWaterAndTurnsWithTheWheel) {
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    test::PlayerCarProbe car(scene);
    engine::SceneObject& wheel = scene.addObject("WheelFL", car.root);
    // The centre offset puts this trigger at the front corner of the car, spanning y 0 to 0.7. The
    // pond's top is at y = 0.5, so with the car at its centre the wheel dips into it.
    wheel.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.size = glm::vec3(0.7f);
        b.center = {0.9f, 0.35f, 1.3f};
        b.isTrigger = true;
    });
    engine::SceneObject& normal = scene.addObject("Wheel", &wheel);
    auto& normalMesh = normal.addComponent<engine::MeshRenderer>();
    engine::SceneObject& wet = scene.addObject("WaterWheel", &wheel);
    auto& wetMesh = wet.addComponent<engine::MeshRenderer>();
    // The two meshes are never both shown or both hidden in the checks below: entering water swaps
    // them, leaving it swaps them back.
    wheel.addComponent<game::WaterWheel>([&](game::WaterWheel& w) {
        w.WheelTransform = normal;
        w.WaterWheelTransform = wet;
    });
    test::triggerVolume(scene, "Pond", {0.0f, 0.0f, 20.0f}, {8.0f, 1.0f, 8.0f}, "Water");
    test::triggerVolume(scene, "Puddle", {0.0f, 0.0f, 40.0f}, {8.0f, 1.0f, 8.0f}, "Untagged");
    scene.runFrames(1);
    EXPECT_TRUE(normalMesh.enabled());
    EXPECT_FALSE(wetMesh.enabled());

    // Only the x angle is set, and it differs from zero, so the wet wheel's rotation can be traced
    // to it.
    normal.transform().setLocalEulerAngles({30.0f, 0.0f, 0.0f});
    car.moveTo({0.0f, 0.0f, 20.0f});
    scene.runFrames(2);
    EXPECT_FALSE(normalMesh.enabled());
    EXPECT_TRUE(wetMesh.enabled());
    engine::SceneObject& reference = scene.addObject("Reference");
    // Lets the engine turn the angles (0, 30, 90) into a quaternion, so the expected value follows
    // the same order of rotations as the component under test.
    reference.transform().setLocalEulerAngles({0.0f, 30.0f, 90.0f});
    const glm::quat expected = reference.transform().localRotation();
    EXPECT_NEAR(std::abs(glm::dot(wet.transform().localRotation(), expected)), 1.0f, 1e-4f)
        << "(0, wheel's x angle, 90)";

    // The pond ends at z = 24 and the puddle begins at z = 36, so this one move leaves the first
    // and enters the second. Entering an untagged volume must not keep the wheel wet.
    car.moveTo({0.0f, 0.0f, 40.0f});  // out of the water into a volume that is not water
    scene.runFrames(2);
    EXPECT_TRUE(normalMesh.enabled());
    EXPECT_FALSE(wetMesh.enabled());
}

// [SECTION] Triggers that talk to the HUD or the scene

TEST(ResetbuttonOntriger, DrivingInSwapsTheResetButtonForItsAnimatedOne) {
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    test::ProbeHud hud(scene);
    engine::SceneObject& reset = scene.addObject("ResetCar");
    engine::SceneObject& animated = scene.addObject("AnimResetBtn");
    animated.setActive(false);
    // The buttons are handed to the HUD before the first frame; the trigger component itself is
    // given no reference to them or to the HUD.
    hud.hud->resetCar = reset;
    hud.hud->animResetbtn = animated;
    test::triggerVolume(scene, "StuckSpot", {0.0f, 1.0f, 10.0f}, {4.0f, 2.0f, 4.0f})
        .owner()
        .addComponent<game::ResetbuttonOntriger>();
    test::PlayerCarProbe car(scene);
    test::PlayerCarProbe traffic(scene, false, "AICarCollider", {20.0f, 0.0f, -50.0f});
    scene.runFrames(1);

    // Traffic goes first, while the buttons are still in their starting state; after the player's
    // visit a wrong reaction to traffic could no longer be seen.
    traffic.moveTo({0.0f, 0.0f, 10.0f});
    scene.runFrames(2);
    EXPECT_TRUE(reset.activeSelf()) << "traffic does not count";
    EXPECT_FALSE(animated.activeSelf());
    // Clears the spot before the player's car arrives, so the two cars do not stand inside each
    // other and the swap can only be put down to the player.
    traffic.park();
    car.moveTo({0.0f, 0.0f, 10.0f});
    scene.runFrames(2);
    EXPECT_FALSE(reset.activeSelf());
    EXPECT_TRUE(animated.activeSelf());
}

struct EventCase {
    const char* why;
    const char* tag;         // the trigger's Tag
    const char* visitorTag;  // "" for the player's car, otherwise a car of that tag
    bool fires;
};

void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.why;
}

class TriggerEventFires : public ::testing::TestWithParam<EventCase> {};

TEST_P(TriggerEventFires, OnlyForItsTagOrForAnythingWithoutOne) {
    const EventCase& c = GetParam();
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    int fired = 0;
    auto& trigger =
        test::triggerVolume(scene, "Trigger", {0.0f, 1.0f, 10.0f}, {4.0f, 2.0f, 4.0f})
            .owner()
            .addComponent<game::TriggerEvent>([&](game::TriggerEvent& t) { t.Tag = c.tag; });
    // Counts calls instead of setting a flag, so a failure shows how often the event fired.
    trigger.OnTriggerEvent.addListener([&] { ++fired; });
    const bool player = std::string(c.visitorTag).empty();
    // For the player's car the tag argument is ignored by the probe, so the "Untagged" passed then
    // has no effect.
    test::PlayerCarProbe visitor(scene, player, player ? "Untagged" : c.visitorTag);
    scene.runFrames(1);
    visitor.moveTo({0.0f, 0.0f, 10.0f});
    scene.runFrames(2);
    if (c.fires) {
        EXPECT_GE(fired, 1) << "once for each collider of the visitor that enters";
    } else {
        EXPECT_EQ(fired, 0);
    }
}

// An empty Tag lets any visitor through; otherwise the tags must match. The last row turns the
// usual case round: a trigger set for traffic has no exception for the player's car.
const EventCase kEventCases[] = {
    {"no tag: the player's car", "", "", true},
    {"no tag: traffic", "", "AICarCollider", true},
    {"no tag: a loose prop", "", "Untagged", true},
    {"the player's body tag: the player's car", "PlayerCollider", "", true},
    {"the player's body tag: traffic", "PlayerCollider", "AICarCollider", false},
    {"a traffic tag: the player's car", "AICarCollider", "", false},
};

INSTANTIATE_TEST_SUITE_P(Visitors, TriggerEventFires, ::testing::ValuesIn(kEventCases));

// The barrel is not placed at the trigger, so it can only go off through the listener. Its part
// lists stay empty, which also shows that Explode() works with an effect alone.
TEST(TriggerEvent, CanSetOffAnExplosive) {
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    auto& barrel = scene.add<game::ExplosionController>("Barrel");
    engine::SceneObject& effect = scene.addObject("Effect", &barrel.owner());
    effect.setActive(false);
    barrel.particle = effect;
    auto& trigger = test::triggerVolume(scene, "Trigger", {0.0f, 1.0f, 10.0f}, {4.0f, 2.0f, 4.0f})
                        .owner()
                        .addComponent<game::TriggerEvent>(
                            [](game::TriggerEvent& t) { t.Tag = "PlayerCollider"; });
    trigger.OnTriggerEvent.addListener([&] { barrel.Explode(); });
    test::PlayerCarProbe car(scene);
    scene.runFrames(1);
    car.moveTo({0.0f, 0.0f, 10.0f});
    scene.runFrames(2);
    EXPECT_TRUE(effect.activeSelf());
}

// [SECTION] The debris prop

struct DebrisCase {
    const char* why;
    // Loaded straight into the prop's counter, so the hundredth contact can be tested with a
    // single collision.
    int contactsBefore;
    // Also decides whether the prop is expected to shrink; the counter and the marker are expected
    // to change either way.
    bool throwsCube;
};

void PrintTo(const DebrisCase& c, std::ostream* os) {
    *os << c.why;
}

class Debris : public ::testing::TestWithParam<DebrisCase> {};

TEST_P(Debris, AContactShrinksThePropAndThrowsACubeForTheFirstHundred) {
    const DebrisCase& c = GetParam();
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    engine::SceneObject& marker = scene.addObject("Positions");
    engine::SceneObject& prop = scene.addObject("Prop");
    prop.transform().setPosition({0.0f, 0.5f, 0.0f});
    prop.addComponent<engine::BoxCollider>();
    auto& debris = prop.addComponent<game::JustPractice>([&](game::JustPractice& j) {
        j.positions = marker;
        j.i = c.contactsBefore;
    });
    engine::SceneObject& ball = scene.addObject("Ball");
    // Starts 3 m from the prop's centre at the same height and has no gravity, so it flies
    // straight at it. At 8 m/s even the full 3 m would take only 0.375 s, about 19 frames.
    ball.transform().setPosition({-3.0f, 0.5f, 0.0f});
    ball.addComponent<engine::BoxCollider>().size = glm::vec3(0.5f);
    auto& body =
        ball.addComponent<engine::RigidBody>([](engine::RigidBody& r) { r.useGravity = false; });
    scene.runFrames(1);
    // Counted with everything in place but before the ball moves, so any difference afterwards
    // comes from the contact.
    const int objects = scene.world().objectCount();
    body.setVelocity({8.0f, 0.0f, 0.0f});
    // Stops as soon as the counter rises, so further contacts do not blur the checks, and ends the
    // test if the ball never hits.
    ASSERT_TRUE(scene.runner().runUntil([&] { return debris.i > c.contactsBefore; }, 50));

    EXPECT_EQ(debris.i, c.contactsBefore + 1);
    EXPECT_LT(glm::distance(marker.transform().position(), ball.transform().position()), 0.5f)
        << "moved to the other object";
    engine::SceneObject* cube = scene.world().find("Cube");
    // Past the limit the contact is still counted and the marker still moves, but no object is
    // added and the prop keeps its full size.
    if (!c.throwsCube) {
        EXPECT_EQ(cube, nullptr);
        EXPECT_EQ(scene.world().objectCount(), objects);
        EXPECT_FLOAT_EQ(prop.transform().localScale().x, 1.0f);
        return;
    }
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(scene.world().objectCount(), objects + 1);
    EXPECT_FLOAT_EQ(prop.transform().localScale().x, 0.1f) << "the prop shrinks";
    EXPECT_FLOAT_EQ(cube->transform().localScale().y, 0.1f);
    auto* cubeBody = cube->getComponent<engine::RigidBody>();
    ASSERT_NE(cubeBody, nullptr);
    EXPECT_FLOAT_EQ(cubeBody->mass, 2.0f);
}

// The rows sit on both sides of the limit: a counter of 99 becomes 100 and still throws a cube, a
// counter of 100 becomes 101 and does not.
const DebrisCase kDebrisCases[] = {
    {"the first contact", 0, true},
    {"the hundredth contact", 99, true},
    {"the hundred-and-first contact", 100, false},
};

INSTANTIATE_TEST_SUITE_P(Contacts, Debris, ::testing::ValuesIn(kDebrisCases));

}  // namespace
