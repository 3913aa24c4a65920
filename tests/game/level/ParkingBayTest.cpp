// tests/game/level/ParkingBayTest.cpp
// Parking bays as the player meets them: the three side sensors complete the bay in any order,
// once; the outline that flashes for anything driving in; the reverse-parking hint.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/ModernFinish.h"
#include "game/level/ParkingBlink.h"
#include "game/level/ReverseParkInfo.h"
#include "game/level/TriggerStayCallBack.h"
#include "game/ui/ClassWideState.h"
#include "platform/vehicle/ChaseCamera.h"
#include "tests/game/level/PlayerCarProbe.h"

namespace {

using game::TriggerSide;

// A bay around the origin: the side sensors just inside the car's flanks (x = +-0.9 when it
// stands at the origin), the front one just inside its nose (z = 2).
struct Bay {
    // Members are initialised in declaration order: scene refers into physics, and the HUD and the
    // car are built in that scene, so these lines must keep their order.
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    test::ProbeHud hud{scene};
    test::PlayerCarProbe car{scene};
    std::shared_ptr<engine::Material> outline = engine::Material::create("Outline");
    engine::MeshRenderer* renderer = nullptr;
    game::ModernFinish* bay = nullptr;

    Bay() {
        game::resetClassWideState();
        engine::SceneObject& object = scene.addObject("Bay");
        renderer = &object.addComponent<engine::MeshRenderer>();
        renderer->setMaterial(outline);
        bay = &object.addComponent<game::ModernFinish>(
            [this](game::ModernFinish& f) { f.MeshRenderer = renderer; });
        // The sensors come after the bay because each stores the bay pointer. The right one spans
        // x = 0.8 to 1.2, so a car at the origin, with its flank at 0.9, overlaps it by 0.1 m.
        sensor("Right", {1.0f, 0.5f, 0.0f}, TriggerSide::Right);
        sensor("Left", {-1.0f, 0.5f, 0.0f}, TriggerSide::Left);
        sensor("Front", {0.0f, 0.5f, 2.0f}, TriggerSide::Front);
        scene.runFrames(1);
    }

    void sensor(const char* name, glm::vec3 at, TriggerSide side) {
        engine::BoxCollider& volume = test::triggerVolume(scene, name, at, {0.4f, 1.0f, 0.4f});
        volume.owner().addComponent<game::TriggerStayCallBack>([&](game::TriggerStayCallBack& s) {
            s.triggerSide = side;
            s.ModernFinish = bay;
        });
    }

    // The car is teleported, so it touches no sensor between stops; the 0.1 s lets the overlaps at
    // the new place be reported.
    void driveTo(glm::vec3 at) {
        car.moveTo(at);
        scene.advance(0.1);
    }
};

// Where the car stands to touch which sensors.
const glm::vec3 kAway = test::PlayerCarProbe::kParked;
// One metre back, the flanks still cover the side sensors at z = 0 while the nose falls short of
// the front one at z = 2.
const glm::vec3 kRightAndLeft{0.0f, 0.0f, -1.0f};
// Three metres on, the car covers the front sensor at z = 2 and its tail has cleared the side
// sensors.
const glm::vec3 kFrontOnly{0.0f, 0.0f, 3.0f};
// Shifted by 1.5, the car spans x = 0.6 to 2.4: over the right sensor, clear of the front one,
// which ends at x = 0.2, and of the left one.
const glm::vec3 kRightOnly{1.5f, 0.0f, 0.0f};
const glm::vec3 kLeftOnly{-1.5f, 0.0f, 0.0f};
const glm::vec3 kParkedInBay{0.0f, 0.0f, 0.0f};

struct BayCase {
    const char* why;
    std::vector<glm::vec3> path;  // stops in order; the bay completes at the last one, or never
    bool completes;
};

// The bay has to remember a side after the car has left it, since the first two paths visit kAway
// between touches. The last path touches right and left twice each but never the front, so it must
// stay open.
const BayCase kBayCases[] = {
    {"right and left together, leave, then front", {kRightAndLeft, kAway, kFrontOnly}, true},
    {"one at a time, front first", {kFrontOnly, kAway, kLeftOnly, kAway, kRightOnly}, true},
    {"all three at once", {kParkedInBay}, true},
    {"two sides only, however often", {kRightOnly, kLeftOnly, kRightAndLeft, kAway}, false},
};

TEST(ParkingBay, CompletesOnceEachSensorHasBeenTouchedInAnyOrder) {
    for (const BayCase& c : kBayCases) {
        SCOPED_TRACE(c.why);
        // A new bay for each path, so that sides touched in one case can't help to complete the
        // next.
        Bay b;
        for (std::size_t i = 0; i < c.path.size(); ++i) {
            b.driveTo(c.path[i]);
            // Stops before the last must leave the bay open; the last is judged after the loop,
            // where the path that never completes is checked too.
            if (i + 1 < c.path.size()) {
                ASSERT_FALSE(b.hud.completed()) << "stop " << i << " is too early";
            }
        }
        EXPECT_EQ(b.hud.completed(), c.completes) << "the HUD's completion";
        EXPECT_EQ(b.bay->_blink, c.completes);
        // Completion takes the car from the player in two ways: its controls go off and its body
        // turns kinematic.
        EXPECT_EQ(b.car.controller->canControl, !c.completes);
        EXPECT_EQ(b.car.body->isKinematic, c.completes);
    }
}

TEST(ParkingBay, CompletedOutlineGlowsHalfASecondOnAndOffOnItsOwnMaterial) {
    Bay b;
    b.driveTo(kParkedInBay);
    ASSERT_TRUE(b.hud.completed());
    // The glow must be on the renderer's own material, as other objects may use the shared
    // outline.
    engine::Material* own = b.renderer->material();
    EXPECT_TRUE(own->isKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(b.outline->isKeywordEnabled("_EMISSION")) << "the shared material stays put";
    // driveTo() has used up to 0.1 s of the first glow, so the checks fall at about 0.1, 0.6 and
    // 1.1 s, inside the on, off and on phases.
    b.scene.advance(0.5);
    EXPECT_FALSE(own->isKeywordEnabled("_EMISSION"));
    b.scene.advance(0.5);
    EXPECT_TRUE(own->isKeywordEnabled("_EMISSION"));
}

TEST(ParkingBay, ASecondEntryAfterCompletionDoesNothing) {
    Bay b;
    b.driveTo(kParkedInBay);
    ASSERT_TRUE(b.hud.completed());
    // Counted while the first blink is running, so a second one would raise the number.
    const int routines = b.scene.world().routines().runningCount();
    // The traces of the first completion are wiped here and on the next line; if the bay completed
    // again, the fireworks and the kinematic body would come back and show it.
    b.hud.fireWorks->setActive(false);
    b.car.body->isKinematic = false;  // as if the car had been freed again
    b.driveTo(kAway);
    b.driveTo(kParkedInBay);
    // Calling the bay directly as well shows that the guard is in the bay itself and not just in
    // the sensors.
    b.bay->PlayerReached();
    EXPECT_FALSE(b.hud.completed()) << "GameComplete is not called twice";
    EXPECT_FALSE(b.car.body->isKinematic);
    EXPECT_EQ(b.scene.world().routines().runningCount(), routines) << "no second blink";
}

TEST(ParkingBay, ComputerCarsDoNotTouchTheSensors) {
    Bay b;
    test::PlayerCarProbe traffic(b.scene, false, "AICarCollider", {20.0f, 0.0f, -50.0f});
    // This is the place where the player's car touches all three sensors at once, so the tag must
    // be what keeps the flags clear.
    traffic.moveTo(kParkedInBay);
    b.scene.advance(0.2);
    EXPECT_FALSE(b.bay->rightTrigger || b.bay->leftTrigger || b.bay->frontTrigger);
    EXPECT_FALSE(b.hud.completed());
}

// [SECTION] The flashing outline

TEST(ParkingBlink, AnyEntryFlashesGreenEveryHalfSecondAndEachEntryStartsAnotherFlash) {
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    auto own = engine::Material::create("Outline");
    auto green = engine::Material::create("Green");
    engine::BoxCollider& volume = test::triggerVolume(scene, "Outline", {0, 1, 0}, {3, 2, 5});
    auto& renderer = volume.owner().addComponent<engine::MeshRenderer>();
    renderer.setMaterial(own);
    auto& blink = volume.owner().addComponent<game::ParkingBlink>(
        [&](game::ParkingBlink& p) { p.greenMat = green; });
    test::PlayerCarProbe prop(scene, false, "Untagged");  // not the player: any object counts
    scene.runFrames(1);
    EXPECT_EQ(blink.mat, own) << "taken before the first frame";

    prop.moveTo({0, 0, 0});
    scene.runFrames(2);
    EXPECT_EQ(renderer.sharedMaterial(), green);
    scene.advance(0.5);
    EXPECT_EQ(renderer.sharedMaterial(), own);
    scene.advance(0.5);
    EXPECT_EQ(renderer.sharedMaterial(), green);
    // The probe is three colliders (two body boxes and its trigger): each entering is an entry.
    constexpr int kCollidersPerCar = 3;
    // Each entry starts its own routine, so one car makes three, and they must keep in step for
    // the material checks above to hold.
    EXPECT_EQ(scene.world().routines().runningCount(), kCollidersPerCar);

    prop.park();
    scene.advance(0.1);
    prop.moveTo({0, 0, 0});
    scene.advance(0.1);
    // Leaving stops nothing: the three routines of the first visit still run beside the three of
    // the second, which makes six.
    EXPECT_EQ(scene.world().routines().runningCount(), 2 * kCollidersPerCar);

    // Switching the object off is what ends the routines, however many entries have piled up.
    volume.owner().setActive(false);
    EXPECT_EQ(scene.world().routines().runningCount(), 0) << "flashing ends with the outline";
}

// [SECTION] The reverse-parking hint

TEST(ReverseParkInfo, ShowsTheTextAndTurnsTheCameraToTheFrontThenHidesTheTextAfterFiveSeconds) {
    test::TestScene scene(0.05);
    test::ProbeHud hud(scene);
    engine::SceneObject& text = scene.addObject("ReverseText");
    text.setActive(false);
    hud.hud->ReverseText = text;
    auto& camera = scene.add<platform::ChaseCamera>("Camera");
    engine::SceneObject& hint = scene.addObject("ReverseHint");
    // Switched off before the component is added, so that the hint's delays start when the test
    // activates it and not during the idle second below.
    hint.setActive(false);
    hint.addComponent<game::ReverseParkInfo>();
    scene.advance(1.0);

    hint.setActive(true);
    scene.advance(0.1);
    EXPECT_FALSE(text.activeSelf()) << "not before 0.2 s";
    // Now 0.3 s after activation, past the 0.2 s delay, so both the text and the camera turn are
    // due.
    scene.advance(0.2);
    EXPECT_TRUE(text.activeSelf());
    EXPECT_FLOAT_EQ(camera.orbitX, 180.0f);
    hint.setActive(false);  // the hint switched off meanwhile: the text must still go
    // Counted from activation, this reaches 0.3 + 4.6 = 4.9 s and the next step 5.1 s. The five
    // seconds therefore run from the hint's activation, not from the text's appearance at 0.2 s,
    // and must go on while the hint is inactive.
    scene.advance(4.6);
    EXPECT_TRUE(text.activeSelf()) << "5 s after the hint, not yet";
    scene.advance(0.2);
    EXPECT_FALSE(text.activeSelf());
}

}  // namespace
