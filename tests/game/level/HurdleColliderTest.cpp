// tests/game/level/HurdleColliderTest.cpp
// Hurdle hits as the physics step reports them: a body with a vehicle controller on its root
// driven into a hurdle, the HUD counting down, the wreck camera and the lost level.
#include "game/level/HurdleCollider.h"

#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "game/camera/OrbitCameraMenu.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/fx/MaterialBlinkFx.h"
#include "game/level/HurdleCreator.h"
#include "game/level/VehicleSpawner.h"
#include "game/ui/ClassWideState.h"
#include "game/ui/HudMenuManager.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace {

using game::MConstants;

// NONE builds no profile controller at all; the other two build one and differ only in
// AllowDoubleHit.
enum class Profile { NONE, DOUBLE_HIT, SINGLE_HIT };

const glm::vec3 kRunUp{-3.0f, 0.5f, 0.0f};  // m: where a ram starts, 1.5 m clear of the hurdle

/// A level in miniature: the HUD with its counter and hit panel, the spawner's wreck camera, the
/// driving camera, a hurdle at the origin and a gravity-free car that rams it along +X.
class HurdleHits : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::TestScene scene{0.02};  // one physics step per frame
    // Declared after the scene, so it is destroyed while the world it refers to still exists.
    engine::PhysicsSystem physics{scene.world()};
    int vibrations = 0;

    game::HudMenuManager* hud = nullptr;
    engine::Text* counter = nullptr;
    engine::Animation* hitPanel = nullptr;
    engine::SceneObject* endScreen = nullptr;
    engine::SceneObject* wreckCam = nullptr;
    engine::SceneObject* mainCamera = nullptr;
    game::HurdleCollider* hurdle = nullptr;
    engine::MeshRenderer* hurdleRenderer = nullptr;
    // Kept by the fixture so the tests can tell whether a renderer still uses this shared material
    // or has moved to a copy.
    std::shared_ptr<engine::Material> hurdleMat = engine::Material::create("Cone");
    engine::RigidBody* car = nullptr;

    // The reset comes first and the leftovers of an earlier level are written over it, so a test
    // only starts from a clean count if the HUD really resets them.
    HurdleHits() {
        game::resetClassWideState();
        MConstants::isGameOver = true;  // a previous level's state, for the HUD to reset
        MConstants::isPlayerWin = true;
        MConstants::collisionCount = 7;
        MConstants::allowCollision = false;
        MConstants::isGameStarted = true;
        MConstants::CurrentLevelNumber = 1;
        // The callback holds a pointer to this fixture, so the destructor must remove it before
        // the fixture is gone.
        engine::Application::setVibrator([this] {
            ++vibrations;
            return true;
        });
    }
    // Both settings belong to the application and outlive the test. The body runs before the
    // members are destroyed, so the data path is dropped while the temporary folder is still
    // there.
    ~HurdleHits() override {
        engine::Application::setVibrator(nullptr);
        engine::Application::setPersistentDataPath({});
    }

    // Sets up the whole level and then runs one frame, so all parts start together. Tests that
    // change a field afterwards do so before the first ram.
    void build(Profile profile) {
        if (profile != Profile::NONE) {
            // Set before the controller is added, so anything it reads or writes stays in the
            // test's own folder.
            engine::Application::setPersistentDataPath(folder.path());
            auto& controller = scene.add<game::PlayerDataController>("Profile");
            controller.playerData.AllowDoubleHit = profile == Profile::DOUBLE_HIT;
        }
        counter = &scene.add<engine::Text>("Counter");
        hitPanel =
            &scene.addObject("HitPanel").addComponent<engine::Animation>([](engine::Animation& a) {
                // The clip lasts 0.3 s. A plain ram ends about 0.2 s after the hit, so the panel
                // is still zooming when the tests look at it.
                engine::AnimationClip zoom;
                zoom.name = "zoom";
                zoom.scale = {{0.0f, glm::vec3(1.5f)}, {0.3f, glm::vec3(1.0f)}};
                a.clips = {zoom};
            });
        endScreen = &scene.addObject("LevelEnd");
        endScreen->setActive(false);
        hud = &scene.addObject("Hud").addComponent<game::HudMenuManager>(
            [this](game::HudMenuManager& h) {
                h.collisionCountText = counter;
                h.hitPanelAnim = hitPanel;
                h.gameOverMenu = endScreen;
                // An empty marker is enough: it becomes a child of the hurdle, and warnings() only
                // counts children.
                h.warningMarkerTemplate = {"Warning", [](engine::SceneObject&) {}};
            });

        mainCamera = &scene.addObject("DrivingCamera");
        mainCamera->setTag("MainCamera");
        // Starts in first person so that the change to TPS on the fatal hit can be seen.
        mainCamera->addComponent<platform::ChaseCamera>().cameraMode = platform::CameraMode::FPS;
        wreckCam = &scene.addObject("KilledCam");
        wreckCam->addComponent<game::OrbitCameraMenu>();
        // Inactive until a wreck, so its active state tells whether the run was lost.
        wreckCam->setActive(false);
        scene.add<game::VehicleSpawner>("Spawner").killedCam = wreckCam;

        engine::SceneObject& h = scene.addObject("Hurdle");
        h.transform().setPosition({0.0f, 0.5f, 0.0f});
        h.addComponent<engine::BoxCollider>();
        hurdleRenderer = &h.addComponent<engine::MeshRenderer>();
        hurdleRenderer->setMaterial(hurdleMat);
        hurdle = &h.addComponent<game::HurdleCollider>();

        car = &carBody("PlayerCar", true);
        scene.runFrames(1);
        // Left out on purpose, and said so: a profile's defaults, the spawner's floors and props.
        const int withProfile = profile == Profile::NONE ? 0 : 1;
        // These messages are expected only with a profile controller in the scene; without one,
        // none of the three may appear.
        EXPECT_EQ(scene.log().countContaining("no PlayerData defaults set"), withProfile);
        EXPECT_EQ(scene.log().count("VehicleSpawner: floor texture 0 outside the 0 of the scene"),
                  withProfile);
        EXPECT_EQ(scene.log().count("VehicleSpawner: dashboard prop 0 outside the 0 of the scene"),
                  withProfile);
    }

    /// A gravity-free body at the run-up; the collider sits on a child, as on a real car.
    engine::RigidBody& carBody(const char* name, bool withController) {
        engine::SceneObject& root = scene.addObject(name);
        root.transform().setPosition(kRunUp + glm::vec3(0.0f, 0.0f, 4.0f));  // out of the way
        if (withController) {
            // With driver input off, nothing steers or brakes the car, and it moves only by the
            // velocity a ram gives it.
            root.addComponent<platform::VehicleController>().useDriverInput = false;
        }
        engine::SceneObject& body = scene.addObject("Body", &root);
        body.setTag("PlayerCollider");
        body.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.size = {1.0f, 0.8f, 0.8f};
        });
        return root.addComponent<engine::RigidBody>(
            [](engine::RigidBody& r) { r.useGravity = false; });
    }

    /// Drives `body` from the run-up into the hurdle; it meets it 0.4 s in (2 m at 5 m/s) and rests
    /// there.
    void ram(engine::RigidBody& body, double seconds = 0.6) {
        // Also clears any turn left over from the last collision, so each ram meets the hurdle in
        // the same way and after the same time.
        body.setPositionAndRotation(kRunUp, glm::quat(1, 0, 0, 0));
        body.setVelocity({5.0f, 0.0f, 0.0f});
        scene.advance(seconds);
    }
    void ram() { ram(*car); }
    /// Rams and stops in the frame the hit counts.
    void ramUntilCounted() {
        car->setPositionAndRotation(kRunUp, glm::quat(1, 0, 0, 0));
        car->setVelocity({5.0f, 0.0f, 0.0f});
        // Read before the run, so the helper works for any hit and not only the first.
        const int before = MConstants::collisionCount;
        // The limit ends the run if no hit is counted. A failed ASSERT leaves only this helper;
        // the calling test carries on with its own checks.
        ASSERT_TRUE(
            scene.runner().runUntil([&] { return MConstants::collisionCount > before; }, 50));
    }
    // The hurdle is built without children, so each one it has is a warning marker.
    int warnings() const { return hurdle->transform().childCount(); }
};

TEST_F(HurdleHits, ThreeCountedHitsCountDownAndTheThirdWrecksTheRunTwoSecondsLater) {
    build(Profile::DOUBLE_HIT);
    EXPECT_EQ(counter->text, "3") << "the HUD shows the limit at the start";
    EXPECT_FALSE(MConstants::isGameOver);

    const char* shown[] = {"2", "1", "0"};
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        // The fatal hit stops in the frame it counts, so the times below run from the hit itself:
        // 1.9 s falls short of the 2 s delay and a further 0.2 s passes it.
        if (hit == 3) {
            ramUntilCounted();
        } else {
            ram();
        }
        EXPECT_EQ(MConstants::collisionCount, hit);
        // The counter shows the hits left, 3 minus those counted, so the first hit reads entry 0,
        // "2".
        EXPECT_EQ(counter->text, shown[hit - 1]);
        EXPECT_TRUE(hitPanel->isPlaying("zoom"));
        EXPECT_EQ(warnings(), hit) << "a warning marker above the hurdle per counted hit";
        EXPECT_EQ(vibrations, hit);
        EXPECT_FALSE(MConstants::allowCollision) << "the grace period runs";
        EXPECT_EQ(wreckCam->activeSelf(), hit == 3);
        if (hit < 3) {
            scene.advance(3.0);  // past the 3 s grace from the hit, 0.4 s into the ram
            EXPECT_TRUE(MConstants::allowCollision);
        }
    }
    EXPECT_FALSE(mainCamera->activeSelf()) << "the wreck camera replaces the driving camera";
    EXPECT_EQ(platform::ChaseCamera::instance->cameraMode, platform::CameraMode::TPS);
    // The wreck camera circles the hurdle that was hit, not the car.
    EXPECT_EQ(wreckCam->getComponent<game::OrbitCameraMenu>()->target.get(), &hurdle->owner());

    scene.advance(1.9);
    EXPECT_FALSE(MConstants::isGameOver) << "the level ends 2 s after the fatal hit, not before";
    scene.advance(0.2);
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_FALSE(MConstants::isPlayerWin);
    EXPECT_TRUE(endScreen->activeSelf());

    // Waits out the grace period first, so the next hit is ignored because the level has ended and
    // not because the gate is still closed.
    scene.advance(3.0);
    ram();
    EXPECT_EQ(MConstants::collisionCount, 3) << "an ended level counts no more hits";
}

// Counted from the start, the hits fall at 0.4 s, 1.0 s and 3.1 s, and the gate set by the first
// stays closed until 3.4 s. Only that one may count, mark the hurdle and vibrate.
TEST_F(HurdleHits, HitsWithinTheGracePeriodCountOnce) {
    build(Profile::DOUBLE_HIT);
    ram();
    ram();  // 0.6 s later
    scene.advance(1.5);
    ram();  // 2.7 s after the first
    EXPECT_EQ(MConstants::collisionCount, 1);
    EXPECT_EQ(counter->text, "2");
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(vibrations, 1);

    // This ram starts at 3.8 s and hits at 4.2 s. It counts only because ignored hits do not
    // restart the grace period; one restarted at 3.1 s would last until 6.1 s.
    scene.advance(0.5);
    ram();
    EXPECT_EQ(MConstants::collisionCount, 2) << "the gate reopened 3 s after the counted hit";
}

struct RuleCase {
    const char* why;
    Profile profile;
    // Under the single-hit rule the counter is not touched, so it still shows the starting "3"
    // although the level is lost.
    const char* counterAfterHit;
    bool lost;  // within 2.1 s of the first hit
};

// The last two rows expect the same outcome: a missing profile controller is treated like a
// profile that does not allow double hits.
const RuleCase kRuleCases[] = {
    {"double hits allowed: the first hit leaves two", Profile::DOUBLE_HIT, "2", false},
    {"single-hit rule from the profile", Profile::SINGLE_HIT, "3", true},
    {"no profile controller: single-hit rule", Profile::NONE, "3", true},
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as RuleCase.
// Failures then show the sentence and not the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.why;
}

// Adds the parameter to the existing fixture, so the rule cases use the same level and the same
// rams as the other tests.
class HurdleRules : public HurdleHits, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(HurdleRules, UnderTheSingleHitRuleTheFirstHitEndsTheLevel) {
    const RuleCase& c = GetParam();
    build(c.profile);
    // Stops at the hit, so the 2.1 s below are measured from it and just pass the 2 s delay of a
    // lost level.
    ramUntilCounted();
    EXPECT_EQ(counter->text, c.counterAfterHit);
    EXPECT_TRUE(hitPanel->isPlaying("zoom")) << "the hit panel zooms under either rule";
    // The wreck camera comes on in the frame of the hit, while the level itself is lost only after
    // the delay.
    EXPECT_EQ(wreckCam->activeSelf(), c.lost);
    scene.advance(2.1);
    EXPECT_EQ(MConstants::isGameOver, c.lost);
    EXPECT_EQ(MConstants::isPlayerWin, !c.lost) << "set false only by the wreck";
}

INSTANTIATE_TEST_SUITE_P(Rules, HurdleRules, ::testing::ValuesIn(kRuleCases));

TEST_F(HurdleHits, ABodyWithoutAVehicleControllerOnItsRootDoesNotCount) {
    build(Profile::DOUBLE_HIT);
    engine::RigidBody& aiCar = carBody("AICar", false);
    // carBody tags every collider as the player's, so the tag is changed here to make this an AI
    // car in both respects: no controller and no player tag.
    aiCar.transform().find("Body")->owner().setTag("AICarCollider");
    // The new car stands where the player's car is parked, and ram moves it away before any
    // physics step can push the two apart.
    ram(aiCar);
    EXPECT_EQ(MConstants::collisionCount, 0);
    // An ignored body must not start the grace period either, or it would shield the player's next
    // hit.
    EXPECT_TRUE(MConstants::allowCollision);
    EXPECT_EQ(counter->text, "3");
    EXPECT_EQ(warnings(), 0);
    EXPECT_EQ(vibrations, 0);
}

TEST_F(HurdleHits, WithoutAHitMaterialTheHurdleBlinksItsOwnEmission) {
    build(Profile::DOUBLE_HIT);
    // Shares the hurdle's material, as hurdles of one kind do, so a blink written into the shared
    // material would light this one too.
    auto& neighbour = scene.addObject("OtherCone").addComponent<engine::MeshRenderer>();
    neighbour.setMaterial(hurdleMat);
    ramUntilCounted();
    ASSERT_NE(hurdleRenderer->sharedMaterial(), hurdleMat) << "blinks a copy of its own";
    // The copy is both on the renderer and in mat, so the checks below watch the material that is
    // actually drawn.
    EXPECT_EQ(hurdle->mat, hurdleRenderer->sharedMaterial());
    EXPECT_TRUE(hurdle->mat->isKeywordEnabled("_EMISSION"));
    // The emission is lit at the hit and switches every half second: off at 0.5 s, on again at 1.0
    // s.
    scene.advance(0.5);
    EXPECT_FALSE(hurdle->mat->isKeywordEnabled("_EMISSION"));
    scene.advance(0.5);
    EXPECT_TRUE(hurdle->mat->isKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(hurdleMat->isKeywordEnabled("_EMISSION")) << "hurdles sharing it stay dark";

    hurdle->owner().setActive(false);
    scene.advance(1.0);
    EXPECT_TRUE(hurdle->mat->isKeywordEnabled("_EMISSION")) << "the blink ended with the object";
}

TEST_F(HurdleHits, AHurdleDrawnThroughItsModelsPartsBlinksEveryPartButNotItsWarning) {
    build(Profile::DOUBLE_HIT);
    // Takes the standard hurdle out of the way, since the model hurdle stands in the same place.
    hurdle->owner().setActive(false);
    engine::SceneObject& h = scene.addObject("ModelHurdle");
    h.transform().setPosition({0.0f, 0.5f, 0.0f});
    h.addComponent<engine::BoxCollider>();
    // The hurdle's own object has no renderer here; it is drawn only by these two children, which
    // share one material.
    std::vector<engine::MeshRenderer*> parts;
    for (const char* name : {"Body", "Stripe"}) {
        parts.push_back(&scene.addObject(name, &h).addComponent<engine::MeshRenderer>());
        parts.back()->setMaterial(hurdleMat);
    }
    h.addComponent<game::HurdleCollider>();
    // The marker also becomes a child of the hurdle and has a renderer with the same material, so
    // a blink that simply took in all child renderers would catch it.
    hud->warningMarkerTemplate = {
        "Warning", [this](engine::SceneObject& marker) {
            marker.addComponent<engine::MeshRenderer>().setMaterial(hurdleMat);
        }};
    // Gives the new hurdle its first frame before it is hit.
    scene.runFrames(1);

    ramUntilCounted();
    for (engine::MeshRenderer* part : parts) {
        SCOPED_TRACE(part->owner().name());
        ASSERT_NE(part->sharedMaterial(), hurdleMat) << "each part blinks a copy of its own";
        EXPECT_TRUE(part->sharedMaterial()->isKeywordEnabled("_EMISSION"));
    }
    scene.advance(0.5);
    for (engine::MeshRenderer* part : parts) {
        EXPECT_FALSE(part->sharedMaterial()->isKeywordEnabled("_EMISSION"));
    }
    auto* warning = h.transform().find("Warning");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->owner().getComponent<engine::MeshRenderer>()->sharedMaterial(), hurdleMat)
        << "the warning above the hurdle keeps its look";
}

TEST_F(HurdleHits, WithAHitMaterialTheHurdleAndItsLinkedBlinkAlternateMaterials) {
    build(Profile::DOUBLE_HIT);
    auto killed = engine::Material::create("Killed");
    // With a hit material set, the blink swaps whole materials and leaves the emission alone.
    hurdle->killedMat = killed;
    engine::SceneObject& sign = scene.addObject("Sign");
    auto& signRenderer = sign.addComponent<engine::MeshRenderer>();
    auto signMat = engine::Material::create("Sign");
    signRenderer.setMaterial(signMat);
    auto& linked = sign.addComponent<game::MaterialBlinkFx>();
    linked.killedMat = killed;
    // The sign is not hit itself; it blinks only because the hurdle passes its hit on through this
    // link.
    hurdle->MaterialBlinkFx = &linked;
    scene.runFrames(1);

    ramUntilCounted();
    // mat still holds the hurdle's normal material while the hit material is shown, and the blink
    // returns to it after half a second.
    const std::shared_ptr<engine::Material> own = hurdle->mat;
    EXPECT_EQ(hurdleRenderer->sharedMaterial(), killed);
    EXPECT_EQ(signRenderer.sharedMaterial(), killed);
    // Both must change over at the same moments: hit material at 0 s, their own at 0.5 s and the
    // hit material again at 1.0 s.
    scene.advance(0.5);
    EXPECT_EQ(hurdleRenderer->sharedMaterial(), own);
    EXPECT_EQ(signRenderer.sharedMaterial(), signMat);
    scene.advance(0.5);
    EXPECT_EQ(hurdleRenderer->sharedMaterial(), killed);
    EXPECT_FALSE(own->isKeywordEnabled("_EMISSION")) << "no emission blink beside it";
}

TEST(HurdleCreator, PlacesOneObstacleCarAtItsOwnPoseBeforeTheFirstFrame) {
    test::TestScene scene;
    auto& creator = scene.add<game::HurdleCreator>("Creator");
    // A position off the origin and a quarter turn, so a car left at the default pose would fail
    // both checks below.
    creator.transform().setPosition({4.0f, 0.0f, -2.0f});
    creator.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    creator.eneyVehicle = {"ObstacleCar", [](engine::SceneObject&) {}};
    // Only the creator itself exists so far; the car appears once frames run.
    EXPECT_EQ(scene.world().objectCount(), 1);
    // Three frames and not one, so a creator that placed a car every frame would be noticed: the
    // count must stop at the creator plus one car.
    scene.runFrames(3);
    EXPECT_EQ(scene.world().objectCount(), 2) << "one copy only";
    engine::SceneObject* car = scene.world().find("ObstacleCar");
    ASSERT_NE(car, nullptr);
    EXPECT_NEAR(glm::distance(car->transform().position(), glm::vec3(4.0f, 0.0f, -2.0f)), 0.0f,
                1e-4f);
    EXPECT_NEAR(car->transform().eulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
