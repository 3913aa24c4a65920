// tests/game/level/CheckPointTest.cpp
// The checkpoint chain as the player drives it: each checkpoint consumed reveals the next, the
// finish holds the car and hands the level to the HUD after the delay of its mode; the
// amusement-parking chain built from the order of the checkpoints under their parent; the
// direction arrow.
#include "game/level/CheckPoint.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/CheckPointController.h"
#include "game/level/CreateCheckPoint.h"
#include "game/level/Helper.h"
#include "game/ui/ClassWideState.h"
#include "platform/vehicle/ChaseCamera.h"
#include "tests/game/level/PlayerCarProbe.h"

namespace {

using game::MConstants;
using Mode = MConstants::GAME_MODES;

// Builds small checkpoint levels in code and drives a probe car through them, checking what each
// entry reveals, hides or completes. Chain holds such a level: a test adds its points, wires them
// by hand or leaves that to amusement parking, calls start, and then moves the car in and out.
// Arrow is a smaller scene without a car, where the test sets the target itself. Both reset the
// class-wide state first, because the game mode and the win and game-over flags outlive a scene.
const glm::vec3 kVolume{4.0f, 3.0f, 2.0f};  // m: a checkpoint's box, across the road

/// A level with a chain of checkpoints along +Z, 10 m apart, the last one the finish.
struct Chain {
    // The order of these members matters: scene refers into physics, and hud is built from scene.
    // They are destroyed in reverse, so the car and the HUD go before the scene they live in.
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    test::ProbeHud hud{scene};
    game::CheckPointController* controller = nullptr;
    // Null until start() is called; driveInto() and driveOut() need it.
    std::unique_ptr<test::PlayerCarProbe> car;
    engine::SceneObject* chainParent = nullptr;
    // The scene owns the checkpoints; these pointers only give the tests an index to reach them
    // by.
    std::vector<game::CheckPoint*> points;         // in order, the finish last
    engine::SceneObject* finishReached = nullptr;  // the finish's nextPoint
    std::shared_ptr<engine::Material> grey = engine::Material::create("Grey");
    std::shared_ptr<engine::Material> lit = engine::Material::create("Lit");

    explicit Chain(Mode mode) {
        // Reset comes before the mode is set, so that nothing from an earlier test is left and the
        // chosen mode stands.
        game::resetClassWideState();
        MConstants::CurrentGameMode = mode;
        controller = &scene.add<game::CheckPointController>("CheckPoints");
        chainParent = &scene.addObject("Chain");
        finishReached = &scene.addObject("FinishReached");
        // Hidden at first, so finding it active later proves that the finish was reached.
        finishReached->setActive(false);
    }
    /// A checkpoint under the chain's parent at z = 10 x (its position + 1); with particles on
    /// its first (glow) and second (burst) child.
    game::CheckPoint& add(bool finish = false) {
        // Read before the point joins the list: the first is Point0 at z = 10, the second Point1
        // at z = 20.
        const int index = static_cast<int>(points.size());
        engine::SceneObject& o = scene.addObject("Point" + std::to_string(index), chainParent);
        o.transform().setPosition({0.0f, 1.0f, 10.0f * static_cast<float>(index + 1)});
        o.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.size = kVolume;
            b.isTrigger = true;
        });
        o.addComponent<engine::MeshRenderer>().setMaterial(grey);
        // The order fixes the child indices that particles() uses: glow is 0, burst is 1. Neither
        // plays on its own, so a playing effect was started by the game code.
        for (const char* child : {"Glow", "Burst"}) {
            scene.addObject(child, &o).addComponent<engine::ParticleSystem>(
                [](engine::ParticleSystem& p) { p.playOnAwake = false; });
        }
        // Added last, when the collider, the mesh and both particle children are already on the
        // object.
        auto& point = o.addComponent<game::CheckPoint>([&](game::CheckPoint& c) {
            c.isFinishPoint = finish;
            c.nextMaterial = lit;
            if (finish) {
                c.nextPoint = finishReached;
            }
        });
        points.push_back(&point);
        return point;
    }

    /// The wiring the scene data gives outside amusement parking: each points at the next, the
    /// first is the start point aiming the arrow at itself, the later ones hidden and closed.
    void wireInSceneOrder() {
        for (std::size_t i = 0; i < points.size(); ++i) {
            game::CheckPoint& p = *points[i];
            if (i == 0) {
                p.isStartPoint = true;
                p.target = p.owner();
            } else {
                p.getComponent<engine::MeshRenderer>()->setEnabled(false);
                p.getComponent<engine::BoxCollider>()->setEnabled(false);
            }
            // A last point that is not a finish is left without a next one.
            if (!p.isFinishPoint && i + 1 < points.size()) {
                p.nextPoint = points[i + 1]->owner();
            }
        }
    }

    // Call it once the points are added and wired: the frame it runs lets the components start
    // with their links in place.
    void start() {
        car = std::make_unique<test::PlayerCarProbe>(scene);
        scene.runFrames(1);
    }

    /// Puts the car into checkpoint `index` and runs the frames until the entry has been heard.
    void driveInto(std::size_t index) {
        // The points stand 1 m up, so taking that off puts the car on the ground: for index 0 at
        // (0, 0, 10).
        car->moveTo(points[index]->transform().position() - glm::vec3(0.0f, 1.0f, 0.0f));
        scene.runFrames(2);
    }
    // Moves the car away and runs the frames in which the leaving is heard.
    void driveOut() {
        car->park();
        scene.runFrames(2);
    }

    engine::MeshRenderer& mesh(std::size_t index) {
        return *points[index]->getComponent<engine::MeshRenderer>();
    }
    engine::BoxCollider& volume(std::size_t index) {
        return *points[index]->getComponent<engine::BoxCollider>();
    }
    // The index picks the child of the checkpoint: 0 for the glow, 1 for the burst.
    engine::ParticleSystem& particles(std::size_t index, int child) {
        return *points[index]
                    ->transform()
                    .child(child)
                    ->owner()
                    .getComponent<engine::ParticleSystem>();
    }
    // A used checkpoint switches its whole object off, so the object's own active flag is the sign
    // to read.
    bool consumed(std::size_t index) { return !points[index]->owner().activeSelf(); }
};

// [SECTION] The chain in the scene's wiring

TEST(CheckPointChain, EachCheckpointReachedRevealsTheNextAndTheFinishHoldsTheCar) {
    Chain c(Mode::MODERN);
    c.add();
    c.add();
    c.add(true);
    c.wireInSceneOrder();
    auto& chase = c.scene.addObject("DrivingCamera").addComponent<platform::ChaseCamera>();
    // Starts away from TPS so that the finish's change of camera can be seen.
    chase.cameraMode = platform::CameraMode::FPS;
    auto& camera = chase.owner().addComponent<engine::Camera>();
    c.start();
    EXPECT_EQ(c.controller->targetCheckPoint.get(), &c.points[0]->owner())
        << "the start point aims the arrow";
    EXPECT_TRUE(c.volume(1).enabled()) << "each opens its next one's volume at the start";
    EXPECT_FALSE(c.mesh(1).enabled());

    c.driveInto(0);
    EXPECT_TRUE(c.consumed(0)) << "gone at once outside amusement parking";
    EXPECT_TRUE(c.mesh(1).enabled());
    EXPECT_EQ(c.mesh(1).sharedMaterial(), c.lit) << "shown with the next material";
    EXPECT_FALSE(c.mesh(2).enabled()) << "only the next one shows";
    c.driveOut();

    c.driveInto(1);
    EXPECT_TRUE(c.consumed(1));
    EXPECT_TRUE(c.mesh(2).enabled());
    EXPECT_TRUE(c.volume(2).enabled());
    EXPECT_FALSE(c.hud.completed());
    c.driveOut();

    c.driveInto(2);
    EXPECT_FALSE(c.consumed(2)) << "the finish stays";
    EXPECT_TRUE(c.finishReached->activeSelf());
    // The car is held in three ways: the driver loses control, the brake is fully on and the body
    // no longer answers to forces.
    EXPECT_FALSE(c.car->controller->canControl);
    EXPECT_FLOAT_EQ(c.car->controller->brakeHold, 1.0f);
    EXPECT_TRUE(c.car->body->isKinematic);
    EXPECT_EQ(chase.cameraMode, platform::CameraMode::TPS);
    EXPECT_FALSE(camera.enabled());
    EXPECT_FALSE(c.hud.completed()) << "the HUD is told only after the delay";
    // Just past the 0.5 s this mode waits.
    c.scene.advance(0.6);
    EXPECT_TRUE(c.hud.completed());
    EXPECT_TRUE(MConstants::isPlayerWin);
}

TEST(CheckPointChain, TheCustomizationButtonHidesAtTheFinish) {
    Chain c(Mode::MODERN);
    engine::SceneObject& button = c.scene.addObject("Customize");
    c.hud.hud->customizationBtn = button;
    // The finish is the only checkpoint here, so its index is 0 and no wiring is needed.
    c.add(true);
    c.start();
    c.driveInto(0);
    EXPECT_FALSE(button.activeSelf());
}

TEST(CheckPointChain, TrafficAndTheCarsOwnTriggerPassThrough) {
    Chain c(Mode::MODERN);
    c.add();
    c.add(true);
    c.wireInSceneOrder();
    c.start();
    // Neither probe is marked as the player's; they differ in name and wait on opposite sides,
    // clear of the road.
    test::PlayerCarProbe traffic(c.scene, false, "AICarCollider", {20.0f, 0.0f, -50.0f});
    test::PlayerCarProbe prop(c.scene, false, "PlayerTrigger", {-20.0f, 0.0f, -50.0f});
    for (test::PlayerCarProbe* other : {&traffic, &prop}) {
        for (std::size_t i = 0; i < 2; ++i) {
            other->moveTo(c.points[i]->transform().position());
            c.scene.runFrames(2);
        }
        other->park();
    }
    // Far longer than this mode's 0.5 s, so a completion started by either probe would have shown
    // by now.
    c.scene.advance(2.0);
    EXPECT_FALSE(c.consumed(0));
    EXPECT_FALSE(c.mesh(1).enabled());
    EXPECT_FALSE(c.finishReached->activeSelf());
    EXPECT_FALSE(c.hud.completed());
}

TEST(CheckPointChain, TheMarkerHidesWhileTheCarIsInsideAndShowsWhenItLeaves) {
    Chain c(Mode::MODERN);
    c.add();
    c.add();
    c.wireInSceneOrder();
    engine::SceneObject& marker = c.scene.addObject("Marker");
    // This point has no next one and is not a finish, so the entry is also tried with nothing to
    // reveal.
    c.points[1]->meshPick = marker;
    c.start();
    c.driveInto(0);
    c.driveOut();
    c.driveInto(1);
    EXPECT_FALSE(marker.activeSelf());
    // The checkpoint is gone with the entry, so it hears no leaving: the marker stays hidden.
    c.driveOut();
    EXPECT_FALSE(marker.activeSelf());
}

// [SECTION] The completion delay per mode

struct DelayCase {
    Mode mode;
    double delay;  // s of scaled time from the finish to the HUD's completion
};

// GoogleTest finds this by the type's namespace and uses it to describe the parameter; without it
// a failing case would be printed as raw bytes.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.mode) << ", " << c.delay << " s";
}

// Gives the two delay tests below the same list of modes, so that each mode is checked both at
// normal and at half speed.
class FinishDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(FinishDelay, TheHudCompletesTheLevelOnlyAfterTheModesDelay) {
    const DelayCase& d = GetParam();
    Chain c(d.mode);
    c.add(true);
    c.start();
    c.car->moveTo(c.points[0]->transform().position() - glm::vec3(0.0f, 1.0f, 0.0f));
    // Waits for the finish step itself, so the delay is counted from the entry and not from the
    // moment the car was moved.
    ASSERT_TRUE(c.scene.runner().runUntil([&] { return c.finishReached->activeSelf(); }, 5));
    const double frame = c.scene.runner().frameDelta();
    // Stops two frames short of the delay; the three frames further down then end one frame past
    // it. That leaves room for rounding without letting a wrong delay through.
    c.scene.advance(d.delay - 2.0 * frame);
    EXPECT_FALSE(c.hud.completed()) << "not before the delay";
    c.scene.advance(3.0 * frame);
    EXPECT_TRUE(c.hud.completed()) << "at the delay";
}

TEST_P(FinishDelay, TheDelayRunsOnScaledTime) {
    const DelayCase& d = GetParam();
    Chain c(d.mode);
    c.add(true);
    c.start();
    c.scene.setTimeScale(0.5f);
    c.car->moveTo(c.points[0]->transform().position() - glm::vec3(0.0f, 1.0f, 0.0f));
    ASSERT_TRUE(c.scene.runner().runUntil([&] { return c.finishReached->activeSelf(); }, 10));
    // At half speed the delay takes twice as long: 0.5 s lasts 1.0 s, so the checks fall at 0.9 s
    // and 1.1 s.
    c.scene.advance(2.0 * d.delay - 0.1);
    EXPECT_FALSE(c.hud.completed());
    c.scene.advance(0.2);
    EXPECT_TRUE(c.hud.completed());
    c.scene.setTimeScale(1.0f);
}

// Draw-and-play is not listed, because its time depends on the length of the finish camera's clip;
// it has its own test.
const DelayCase kDelays[] = {
    {Mode::AMU, 1.5},
    {Mode::MODERN, 0.5},
    {Mode::CLIMBING, 0.5},
    {Mode::AMUSEMENTPARKING, 0.5},
};

INSTANTIATE_TEST_SUITE_P(Modes, FinishDelay, ::testing::ValuesIn(kDelays));

TEST(CheckPointChain, TheFinishCompletesOnceThoughTheCarIsSeveralColliders) {
    Chain c(Mode::MODERN);
    c.add(true);
    c.start();
    c.driveInto(0);
    c.scene.advance(0.6);
    ASSERT_TRUE(c.hud.completed());
    // Hiding the fireworks makes completed() false again, so a second completion would be noticed.
    c.hud.fireWorks->setActive(false);
    // The finish left the body kinematic; it is freed so that the car can leave and enter once
    // more.
    c.car->body->isKinematic = false;
    c.driveOut();
    c.driveInto(0);
    c.scene.advance(1.0);
    EXPECT_FALSE(c.hud.completed()) << "no second completion";
}

TEST(CheckPointChain, ADrawAndPlayFinishPlaysTheFinishCameraThenCompletes) {
    Chain c(Mode::DRAW_N_PLAY);
    auto& chase = c.scene.addObject("DrivingCamera").addComponent<platform::ChaseCamera>();
    engine::SceneObject& finishCam = c.scene.addObject("FinishCam");
    finishCam.setActive(false);
    auto& animation = finishCam.addComponent<engine::Animation>([](engine::Animation& a) {
        engine::AnimationClip sweep;
        sweep.name = "sweep";
        // The last key sits at 1 s, which makes the clip 1.0 s long; the times checked below rest
        // on that.
        sweep.scale = {{0.0f, glm::vec3(1.0f)}, {1.0f, glm::vec3(2.0f)}};
        a.clips = {sweep};
        a.defaultClip = "sweep";
    });
    engine::SceneObject& success = c.scene.addObject("Success");
    success.setActive(false);
    game::CheckPoint& finish = c.add(true);
    finish.finishCam = finishCam;
    finish.successAudio = success;
    c.start();

    c.driveInto(0);
    EXPECT_FALSE(c.finishReached->activeSelf()) << "no finish step in draw-and-play";
    EXPECT_TRUE(c.car->controller->canControl);
    c.scene.advance(0.2);
    // Only sideways and forward movement is frozen; the height is left free.
    EXPECT_EQ(c.car->body->constraints, engine::FREEZE_POSITION_X | engine::FREEZE_POSITION_Z);
    EXPECT_FALSE(chase.owner().activeSelf());
    EXPECT_TRUE(finishCam.activeSelf());
    EXPECT_TRUE(animation.isPlaying("sweep"));
    c.scene.advance(1.4);  // 1.62 s since the entry; it completes at 0.2 + clip 1.0 + 0.5
    EXPECT_FALSE(c.hud.completed());
    EXPECT_FALSE(success.activeSelf());
    // Now about 1.77 s since the entry, past the 1.7 s at which it completes.
    c.scene.advance(0.15);
    EXPECT_TRUE(c.hud.completed());
    EXPECT_TRUE(success.activeSelf());
    EXPECT_TRUE(MConstants::isPlayerWin);
}

// [SECTION] Amusement parking: the chain from the hierarchy

TEST(AmusementParkingChain, BuildsTheChainFromTheOrderOfTheChildren) {
    Chain c(Mode::AMUSEMENTPARKING);
    // No wiring by hand in this mode: the links, the start point and the hidden state checked
    // below come from the game code.
    c.add();
    c.add();
    c.add();
    c.start();

    game::CheckPoint& first = *c.points[0];
    EXPECT_TRUE(first.isStartPoint);
    EXPECT_FALSE(c.points[1]->isStartPoint);
    EXPECT_TRUE(c.mesh(0).enabled());
    EXPECT_EQ(c.mesh(0).sharedMaterial(), c.lit) << "the start point wears the next material";
    EXPECT_TRUE(c.particles(0, 0).isPlaying()) << "the start point glows";
    EXPECT_TRUE(c.volume(0).enabled());
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(c.mesh(i).enabled()) << "hidden until its predecessor is entered";
        EXPECT_EQ(c.mesh(i).sharedMaterial(), c.grey);
        EXPECT_FALSE(c.particles(i, 0).isPlaying());
    }
    EXPECT_EQ(first.nextPoint.get(), &c.points[1]->owner());
    EXPECT_EQ(c.points[1]->nextPoint.get(), &c.points[2]->owner());
    EXPECT_EQ(c.points[2]->nextPoint.get(), &c.controller->owner()) << "the last links to the end";
    for (game::CheckPoint* p : c.points) {
        EXPECT_EQ(p->target.get(), &p->owner()) << "each its own arrow target";
    }
    EXPECT_EQ(c.controller->targetCheckPoint.get(), &first.owner());
}

TEST(AmusementParkingChain, ThePickupBurstsAndTheCheckpointGoesAfterAFifthOfASecond) {
    Chain c(Mode::AMUSEMENTPARKING);
    c.add();
    c.add();
    c.add();
    c.start();

    c.driveInto(0);
    EXPECT_TRUE(c.particles(0, 1).isPlaying()) << "the pickup burst restarts";
    EXPECT_FALSE(c.consumed(0)) << "stays for the pickup effect";
    EXPECT_TRUE(c.mesh(1).enabled());
    EXPECT_EQ(c.mesh(1).sharedMaterial(), c.lit);
    EXPECT_TRUE(c.particles(1, 0).isPlaying()) << "the next one glows";
    EXPECT_TRUE(c.volume(1).enabled());
    EXPECT_FALSE(c.mesh(2).enabled());
    // Just past the 0.2 s for which the pickup effect keeps the checkpoint.
    c.scene.advance(0.25);
    EXPECT_TRUE(c.consumed(0)) << "the pickup routine ends it";

    c.driveOut();
    c.driveInto(1);
    EXPECT_TRUE(c.mesh(2).enabled());
    // Only a few frames after the entry, so it is the leaving that ends this checkpoint and not
    // the pickup's delay.
    c.driveOut();
    EXPECT_TRUE(c.consumed(1)) << "leaving within 0.2 s ends it at once";

    c.driveInto(2);  // the last one: its next is the controller, which has nothing to show
    EXPECT_TRUE(c.controller->owner().activeSelf());
    c.scene.advance(0.25);
    EXPECT_TRUE(c.consumed(2));
    EXPECT_FALSE(c.hud.completed()) << "an ordinary checkpoint completes nothing";
}

TEST(AmusementParkingChain, AFinishAmongTheChildrenKeepsItsSceneLinks) {
    Chain c(Mode::AMUSEMENTPARKING);
    c.add();
    c.add(true);
    c.start();
    // A finish keeps the link it was given, while an ordinary last point would be linked to the
    // controller.
    EXPECT_EQ(c.points[1]->nextPoint.get(), c.finishReached) << "not relinked";
    EXPECT_FALSE(c.points[1]->isStartPoint);
    c.driveInto(0);
    c.driveOut();
    c.driveInto(1);
    EXPECT_TRUE(c.finishReached->activeSelf());
    c.scene.advance(0.6);
    EXPECT_TRUE(c.hud.completed());
}

TEST(AmusementParkingChain, TheArrowLeadsToEachCheckpointAndToNothingPastTheLast) {
    Chain c(Mode::AMUSEMENTPARKING);
    c.add();
    c.add();
    c.start();
    EXPECT_EQ(c.controller->targetCheckPoint.get(), &c.points[0]->owner());
    c.driveInto(0);
    EXPECT_EQ(c.controller->targetCheckPoint.get(), &c.points[1]->owner());
    c.driveOut();
    c.driveInto(1);
    // The second point is the last, so entering it clears the target instead of leaving the arrow
    // on a point already used.
    EXPECT_EQ(c.controller->targetCheckPoint.get(), nullptr)
        << "the first one, the goal it announced, is behind";
}

TEST(CreateCheckPoint, PlacesACopyAtTheMarkerUnderTheParent) {
    test::TestScene scene;
    engine::SceneObject& parent = scene.addObject("Chain");
    engine::SceneObject& marker = scene.addObject("Marker");
    marker.transform().setPosition({3.0f, 0.0f, 7.0f});
    auto& tool = scene.add<game::CreateCheckPoint>("Tool");
    tool.parent = parent;
    tool.transformPos = marker;
    // The clone is a name and a function that fills in the new object, so the copy carries just
    // what is added here.
    tool.clone = {"CheckPoint", [](engine::SceneObject& o) { o.addComponent<game::CheckPoint>(); }};
    engine::SceneObject* copy = tool.createObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    // Compared in world space, so the place must hold whatever parent the copy gets.
    EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(3.0f, 0.0f, 7.0f)), 0.0f,
                1e-4f);
    EXPECT_NE(copy->getComponent<game::CheckPoint>(), nullptr);
}

// [SECTION] The direction arrow

struct Arrow {
    test::TestScene scene;
    game::CheckPointController* controller = nullptr;
    engine::SceneObject* arrow = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    engine::SceneObject* target = nullptr;

    Arrow() {
        game::resetClassWideState();
        controller = &scene.add<game::CheckPointController>("CheckPoints");
        target = &scene.addObject("Target");
        target->transform().setPosition({20.0f, 0.0f, 20.0f});
        // Set by hand, as this scene has no checkpoints to announce one.
        controller->targetCheckPoint = target;
        arrow = &scene.addObject("Arrow");
        arrow->transform().setEulerAngles({30.0f, 0.0f, 15.0f});  // tilted: it levels itself
        mesh = &scene.addObject("ArrowMesh", arrow).addComponent<engine::MeshRenderer>();
        // From the origin the target is about 28 m away, well outside this 5 m, so the arrow
        // starts out visible.
        arrow->addComponent<game::Helper>().DistanceToHide = 5.0f;
    }
};

TEST(Helper, PointsLevelAtTheTargetAndHidesForGoodOnceClose) {
    Arrow a;
    a.scene.runFrames(1);
    const glm::vec3 forward = a.arrow->transform().forward();
    // A dot product of 1 means the same direction; with the starting pitch of 30 degrees kept, it
    // would fall short.
    EXPECT_NEAR(glm::dot(forward, glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f))), 1.0f, 1e-4f);
    EXPECT_TRUE(a.mesh->enabled());

    a.arrow->transform().setPosition({17.0f, 0.0f, 17.0f});  // 4.2 m away
    a.scene.runFrames(1);
    EXPECT_FALSE(a.mesh->enabled());
    a.arrow->transform().setPosition({0.0f, 0.0f, 0.0f});
    // The same target object is moved, not replaced, so being far away again does not bring the
    // mesh back.
    a.target->transform().setPosition({-20.0f, 0.0f, 0.0f});
    a.scene.runFrames(1);
    EXPECT_FALSE(a.mesh->enabled()) << "stays hidden for the rest of the run";
    EXPECT_NEAR(glm::dot(a.arrow->transform().forward(), glm::vec3(-1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f)
        << "still turns to a far target";
}

TEST(Helper, ShowsAgainForTheNextTargetAndGoesWhenNothingIsLeftAhead) {
    Arrow a;
    // About 2.8 m from the target, inside the 5 m.
    a.arrow->transform().setPosition({18.0f, 0.0f, 18.0f});  // close to the first target
    a.scene.runFrames(1);
    ASSERT_FALSE(a.mesh->enabled());
    engine::SceneObject& next = a.scene.addObject("Next");
    next.transform().setPosition({18.0f, 0.0f, 60.0f});
    // A different object as target is what shows the arrow again; it lies 42 m straight ahead
    // along +Z.
    a.controller->targetCheckPoint = next;
    a.scene.runFrames(1);
    EXPECT_TRUE(a.mesh->enabled());
    EXPECT_NEAR(glm::dot(a.arrow->transform().forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-4f);
    a.controller->targetCheckPoint = nullptr;
    a.scene.runFrames(1);
    EXPECT_FALSE(a.mesh->enabled()) << "no arrow pointing nowhere";
}

TEST(Helper, FollowsTheChainsTargetAndGoesAtTheEndOfTheLevel) {
    Arrow a;
    a.scene.runFrames(1);
    engine::SceneObject& next = a.scene.addObject("Next");
    next.transform().setPosition({0.0f, 0.0f, -30.0f});
    a.controller->targetCheckPoint = next;
    a.scene.runFrames(1);
    EXPECT_NEAR(glm::dot(a.arrow->transform().forward(), glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f,
                1e-4f);
    MConstants::isGameOver = true;
    a.scene.runFrames(1);
    // The end of the level switches off the whole arrow object, where closeness only hides its
    // mesh.
    EXPECT_FALSE(a.arrow->activeSelf());
    // The flag is class-wide and would otherwise still be set after this scene is gone.
    MConstants::isGameOver = false;
}

}  // namespace
