// tests/game/level/NearColliderTest.cpp
// The proximity sensor on the player's car, crossing real trigger overlaps: which neighbours
// switch on the top view and the HUD's picture-in-picture, and when they go off again.
#include "game/level/NearCollider.h"

#include <ostream>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "game/core/MConstants.h"
#include "game/level/CheckPoint.h"
#include "game/level/HurdleCollider.h"
#include "game/ui/ClassWideState.h"
#include "game/ui/HudMenuManager.h"
#include "tests/support/TestScene.h"

namespace {

using game::MConstants;
using Mode = MConstants::GAME_MODES;

// The kinds differ in where the script and the collider sit: HURDLE has both on one object,
// HURDLE_PART has the collider on a child of the scripted object, and CHECKPOINT is a trigger
// rather than a solid box.
enum class Neighbour { WALL, HURDLE, HURDLE_PART, CHECKPOINT };

/// A car whose sensor volume (2 m box) glides along +X past one neighbour at x = 0.
class Proximity : public ::testing::Test {
protected:
    test::TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    game::HudMenuManager* hud = nullptr;
    engine::SceneObject* renderCamera = nullptr;
    engine::SceneObject* topCamera = nullptr;
    engine::SceneObject* rearCamera = nullptr;
    game::NearCollider* sensor = nullptr;
    engine::RigidBody* car = nullptr;

    Proximity() {
        // Level and mode are class-wide and outlive a test, so the reset comes first and the level
        // is set after it, where the reset can't undo it. Level 3 lies in the range where the
        // sensor works.
        game::resetClassWideState();
        MConstants::CurrentLevelNumber = 3;
        renderCamera = &scene.addObject("RenderCamera");
        // Starts hidden, so that finding it active later proves the sensor switched the picture
        // on.
        renderCamera->setActive(false);
        // The HUD has to exist before build() adds the sensor, which registers itself with it.
        hud = &scene.addObject("Hud").addComponent<game::HudMenuManager>(
            [this](game::HudMenuManager& h) { h.renderCamera = renderCamera; });
        topCamera = &scene.addObject("TopCamera");
        rearCamera = &scene.addObject("RearCamera");
    }

    // Call this once per test, after setting any level or mode the case needs. The car starts at x
    // = -4, clear of the neighbour at the origin, so the first overlap comes from a later
    // moveTo().
    void build(Neighbour neighbour) {
        engine::SceneObject& n = scene.addObject("Neighbour");
        engine::SceneObject* colliderObject = &n;
        if (neighbour == Neighbour::HURDLE_PART) {  // the hurdle script sits on the parent
            colliderObject = &scene.addObject("Part", &n);
        }
        colliderObject->addComponent<engine::BoxCollider>([neighbour](engine::BoxCollider& b) {
            b.isTrigger = neighbour == Neighbour::CHECKPOINT;
        });
        if (neighbour != Neighbour::CHECKPOINT) {
            // Held by a kinematic body (a parked car, a gate arm): the physics step reports a
            // car's volume touching another body's collider, not yet a static one's.
            n.addComponent<engine::RigidBody>([](engine::RigidBody& r) { r.isKinematic = true; });
        }
        // The script goes on the outer object even for HURDLE_PART, so the sensor must get from
        // the child collider it meets to the parent's script.
        if (neighbour == Neighbour::HURDLE || neighbour == Neighbour::HURDLE_PART) {
            n.addComponent<game::HurdleCollider>();
        }
        if (neighbour == Neighbour::CHECKPOINT) {
            n.addComponent<game::CheckPoint>();
        }

        engine::SceneObject& root = scene.addObject("PlayerCar");
        root.transform().setPosition({-4.0f, 0.0f, 0.0f});
        car = &root.addComponent<engine::RigidBody>([](auto& r) {
            r.useGravity = false;
            r.isKinematic = true;  // moved by its transform, through everything
        });
        engine::SceneObject& volume = scene.addObject("NearVolume", &root);
        volume.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.size = {2.0f, 2.0f, 2.0f};
            b.isTrigger = true;
        });
        // The cameras are handed over while the component is being configured, because the sensor
        // hides both as soon as it is enabled.
        sensor = &volume.addComponent<game::NearCollider>([this](game::NearCollider& s) {
            s.topCamera = topCamera;
            s.rearViewCamera = rearCamera;
        });
        scene.runFrames(1);
    }

    /// Moves the car so its volume overlaps the neighbour (x = 0) or lies clear of it (x = -4).
    void moveTo(float x) {
        // The car jumps rather than glides; the two frames leave time for the overlap to be found
        // and the sensor to be told.
        car->transform().setPosition({x, 0.0f, 0.0f});
        scene.runFrames(2);
    }
};

TEST_F(Proximity, WhenEnabledItHidesBothViewsAndRegistersWithTheHud) {
    build(Neighbour::WALL);
    EXPECT_FALSE(topCamera->activeSelf());
    EXPECT_FALSE(rearCamera->activeSelf());
    EXPECT_EQ(hud->nearCollider.get(), sensor);
}

struct EntryCase {
    const char* why;
    Neighbour neighbour;
    int level;
    Mode mode;
    bool rearViewOn;
    bool topView, pictureInPicture;  // expected while the neighbour is inside the volume
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.why;
}

// Levels 19 and 20 bracket the limit: the last one that works and the first that does not. The
// amusement parking rows show that there the picture needs a hurdle, on the collider's object or
// its parent, while the top view needs just a solid neighbour.
const EntryCase kEntries[] = {
    {"a wall in an early level", Neighbour::WALL, 3, Mode::MODERN, false, true, true},
    {"a hurdle", Neighbour::HURDLE, 19, Mode::AMU, false, true, true},
    {"a checkpoint volume never counts", Neighbour::CHECKPOINT, 3, Mode::MODERN, false, false,
     false},
    {"from level 20 on the sensor is off", Neighbour::WALL, 20, Mode::MODERN, false, false, false},
    {"with the rear view on the sensor is off", Neighbour::WALL, 3, Mode::MODERN, true, false,
     false},
    {"amusement parking: a wall only shows the top view", Neighbour::WALL, 3,
     Mode::AMUSEMENTPARKING, false, true, false},
    {"amusement parking: a hurdle shows the picture too", Neighbour::HURDLE, 3,
     Mode::AMUSEMENTPARKING, false, true, true},
    {"amusement parking: a part of a hurdle", Neighbour::HURDLE_PART, 3, Mode::AMUSEMENTPARKING,
     false, true, true},
};

class ProximityEntries : public Proximity, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ProximityEntries, SwitchOnTheViewsTheNeighbourDeserves) {
    const EntryCase& c = GetParam();
    // These replace the fixture's defaults before build(), so the sensor is created under the
    // level and mode of the case.
    MConstants::CurrentLevelNumber = c.level;
    MConstants::CurrentGameMode = c.mode;
    build(c.neighbour);
    sensor->ActiveRearViewCamera(c.rearViewOn);
    moveTo(0.0f);
    // One expectation serves both checks: in the cases where the sensor ignores the neighbour, it
    // must not record the entry either.
    EXPECT_EQ(sensor->isEnter, c.topView);
    EXPECT_EQ(topCamera->activeSelf(), c.topView);
    EXPECT_EQ(renderCamera->activeSelf(), c.pictureInPicture);
    // The rear camera follows the control alone; no neighbour may switch it.
    EXPECT_EQ(rearCamera->activeSelf(), c.rearViewOn);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, ProximityEntries, ::testing::ValuesIn(kEntries));

TEST_F(Proximity, TheViewsGoHalfASecondAfterTheLastExitUnlessSomethingEntersMeanwhile) {
    build(Neighbour::WALL);
    moveTo(0.0f);
    moveTo(-4.0f);
    EXPECT_FALSE(sensor->isEnter);
    scene.advance(0.3);
    moveTo(0.0f);  // back in within the half second
    // The hide from the first exit falls due about 0.2 s into this wait. It must look at whether
    // something is inside at that moment, not just at the exit that scheduled it.
    scene.advance(0.5);
    EXPECT_TRUE(topCamera->activeSelf()) << "the pending hide saw something inside";
    EXPECT_TRUE(renderCamera->activeSelf());

    moveTo(-4.0f);
    // With the two frames of moveTo() this is about 0.44 s after the exit, still short of the half
    // second; the next step reaches about 0.64 s.
    scene.advance(0.4);
    EXPECT_TRUE(topCamera->activeSelf()) << "not before half a second";
    scene.advance(0.2);
    EXPECT_FALSE(topCamera->activeSelf());
    EXPECT_FALSE(renderCamera->activeSelf());
}

TEST_F(Proximity, TheRearViewControlHidesTheTopViewAndSilencesTheSensor) {
    build(Neighbour::WALL);
    moveTo(0.0f);
    ASSERT_TRUE(topCamera->activeSelf());
    sensor->ActiveRearViewCamera(true);
    EXPECT_FALSE(topCamera->activeSelf());
    EXPECT_TRUE(rearCamera->activeSelf());
    EXPECT_TRUE(sensor->isRearCamera);
    moveTo(-4.0f);
    // A full second is twice the hide delay, so a hide scheduled by this exit would have switched
    // the picture off by now.
    scene.advance(1.0);
    EXPECT_TRUE(renderCamera->activeSelf()) << "an exit while the rear view is on is ignored";

    sensor->ActiveRearViewCamera(false);
    EXPECT_FALSE(rearCamera->activeSelf());
    // The car left while the rear view was on, so this is a fresh entry and shows that the sensor
    // listens again.
    moveTo(0.0f);
    EXPECT_TRUE(topCamera->activeSelf());
}

}  // namespace
