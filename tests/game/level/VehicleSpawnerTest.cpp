// tests/game/level/VehicleSpawnerTest.cpp
// The level's set and the player's car as a level scene starts: the level holder waking the level
// in play, the spawner choosing vehicle, floor texture and dashboard prop (fixed for levels 1 to
// 6, drawn for later ones and kept in the profile so a retry repeats it) and spawning the car
// upright at the level's start marker.
#include "game/level/VehicleSpawner.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/ui/LevelScreenFixture.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

using game::MConstants;
using Mode = MConstants::GAME_MODES;

// More of each than the six a level may use, so a draw outside 0..5 would show.
constexpr int kChoices = 8;
// Reaches past level 6 so that a later level, whose set is drawn, can be played too. Level n sits
// at index n - 1: level 9 is levels[8].
constexpr int kLevels = 12;

// Must not be the origin: a marker at (0, 0, 0) makes the car start at the driving camera instead,
// which AMarkerAtTheOriginStartsTheCarAtTheDrivingCamera checks.
const glm::vec3 kStart{5.0f, 0.5f, -3.0f};

/// A car template "Car<n>" (1-based): a body on a root with a vehicle controller.
engine::Template carTemplate(int number) {
    // shown() reads the number back out of this name, so the prefix has to stay three characters
    // long.
    return {"Car" + std::to_string(number), [](engine::SceneObject& root) {
                // The scenes using this template have no ground, so a falling car would leave the
                // marker and upset the position checks.
                root.addComponent<engine::RigidBody>().useGravity = false;
                engine::SceneObject& body = engine::SceneObject::create("Body", &root);
                auto& box = body.addComponent<engine::BoxCollider>();
                // The collider sits on the child "Body" and not on the root because the two
                // objects end up with different tags: "PlayerMain" on the root, "PlayerCollider"
                // on the collider's owner.
                root.addComponent<platform::VehicleController>([&](platform::VehicleController& c) {
                    c.useDriverInput = false;
                    c.bodyCollider = box;
                });
            }};
}

// Each test sets the MConstants fields and, where it needs one, the profile, and then calls
// build(), because the level holder and the spawner read them during the first frame. The result
// is checked by comparing shown(), what the scene displays, with stored(), what the profile holds.
class LevelStart : public test::LevelScreenFixture {
protected:
    /// What one level scene holds; rebuilt in each scene loaded.
    struct LevelScene {
        // These are plain pointers to objects the scene owns. After reload() those of the earlier
        // LevelScene must not be used, so a test copies what it still needs first, as with the Set
        // named drawn.
        std::vector<game::Level*> levels;
        game::LevelsManager* manager = nullptr;
        game::VehicleSpawner* spawner = nullptr;
        std::vector<engine::SceneObject*> props;
    };

    // Lives in the fixture and not in the scene, so it keeps the last level's texture across
    // reload() until the next spawner changes it.
    std::shared_ptr<engine::Material> floor = engine::Material::create("Floor");
    std::vector<std::shared_ptr<engine::Texture>> textures;

    LevelStart() {
        for (int i = 0; i < kChoices; ++i) {
            // shown() recognises a texture by its pointer, not its colour, so each entry has to be
            // an object of its own.
            textures.push_back(engine::Texture::solid(glm::vec4(0.1f * static_cast<float>(i))));
        }
    }

    /// Builds the levels (inactive, each with its start marker), the level holder and the
    /// spawner in the active scene, then runs the first frame.
    LevelScene build(int selectedCarIndex = 0,
                     glm::quat markerTurn = glm::angleAxis(glm::radians(90.0f),
                                                           glm::vec3(0.0f, 1.0f, 0.0f)),
                     glm::vec3 markerAt = kStart) {
        LevelScene s;
        std::vector<engine::Ref<game::Level>> refs;
        for (int n = 1; n <= kLevels; ++n) {
            engine::SceneObject& o = scene.addObject("Level" + std::to_string(n));
            // Switched off before the Level is added, so a level found active later was woken by
            // the level holder.
            o.setActive(false);
            engine::SceneObject& marker = scene.addObject("Start", &o);
            marker.transform().setPosition(markerAt);
            marker.transform().setRotation(markerTurn);
            auto& level =
                o.addComponent<game::Level>([&](game::Level& l) { l.LastKnownPosition = marker; });
            s.levels.push_back(&level);
            refs.push_back(&level);
        }
        s.manager = &scene.addObject("Levels").addComponent<game::LevelsManager>(
            [&](game::LevelsManager& m) { m.Levels = refs; });
        // The props start active. The spawner has to switch off seven of the eight to pass
        // shown(), and a scene where no set is applied keeps them all on.
        for (int i = 0; i < kChoices; ++i) {
            s.props.push_back(&scene.addObject("Prop" + std::to_string(i + 1)));
        }
        s.spawner = &scene.addObject("Spawner").addComponent<game::VehicleSpawner>(
            [&](game::VehicleSpawner& v) {
                for (int i = 1; i <= kChoices; ++i) {
                    v.selectableVehicles.push_back(carTemplate(i));
                }
                // A 0-based index into selectableVehicles: 4 means "Car5". With a profile present
                // the level's set overwrites it, so a value passed here decides the car just when
                // there is no profile.
                v.selectedCarIndex = selectedCarIndex;
                v.floorMat = floor;
                v.floorTextures = textures;
                for (engine::SceneObject* p : s.props) {
                    v.dashboardProps.emplace_back(p);
                }
            });
        // One frame is enough for the level to wake, the set to be chosen and the car to be
        // spawned. The switch to semi-automatic comes later and needs scene.advance().
        scene.runFrames(1);
        return s;
    }

    /// Leaves for another level scene (the profile controller stays) and rebuilds one there.
    LevelScene reload() {
        // The frame after the load lets the old scene go before the check on the spawner's
        // instance. build() then uses its default marker, so a test with a marker of its own
        // cannot get it back through here.
        scene.world().scenes().loadScene("Car_Parking");
        scene.runFrames(1);
        EXPECT_EQ(game::VehicleSpawner::instance, nullptr) << "the old scene is gone";
        return build();
    }

    struct Set {
        int car, floor, prop;  // 0-based
        bool operator==(const Set&) const = default;
    };
    /// The set as the scene shows it: the car spawned, the floor's texture, the active prop.
    Set shown(const LevelScene& s) const {
        // -1 stands for nothing found: no car spawned, or a floor texture that is none of the
        // fixture's.
        Set set{-1, -1, -1};
        if (platform::VehicleController* car = s.spawner->playerCar.get()) {
            // Takes the digits after "Car" and makes them 0-based: "Car3" gives 2.
            set.car = std::stoi(car->owner().name().substr(3)) - 1;
        }
        for (int i = 0; i < kChoices; ++i) {
            if (floor->texture == textures[static_cast<std::size_t>(i)]) {
                set.floor = i;
            }
        }
        // With several props active the loop would report the last one, so the count has to be 1
        // for set.prop to mean anything. This also makes shown() unfit for a scene without a
        // profile, where eight props stay active.
        int active = 0;
        for (int i = 0; i < kChoices; ++i) {
            if (s.props[static_cast<std::size_t>(i)]->activeSelf()) {
                set.prop = i;
                ++active;
            }
        }
        EXPECT_EQ(active, 1) << "exactly one dashboard prop is active";
        return set;
    }
    // The profile counts from 1 and Set from 0: a stored vehicle 3 becomes 2. Both sides of a
    // comparison are then plain indices.
    static Set stored(const game::PlayerDataSerializeable& p) {
        return {p.CurrentSelectedVehicle - 1, p.CurrentFloor - 1, p.CurrentProp - 1};
    }
};

// [SECTION] The level holder

TEST_F(LevelStart, TheLevelHolderWakesOnlyTheLevelInPlay) {
    MConstants::CurrentLevelNumber = 5;
    LevelScene s = build();
    EXPECT_EQ(game::LevelsManager::instance, s.manager);
    EXPECT_EQ(s.manager->currentLevel.get(), s.levels[4]);
    for (int n = 1; n <= kLevels; ++n) {
        // The comparison covers both directions: level 5 must be on, and the other eleven must be
        // off.
        EXPECT_EQ(s.levels[static_cast<std::size_t>(n - 1)]->owner().activeSelf(), n == 5) << n;
    }
    EXPECT_EQ(s.manager->currentLevelsNumbersOfLaps, 2);
    EXPECT_EQ(s.manager->PlayerLaps, 0);
}

// [SECTION] The level's set

TEST_F(LevelStart, LevelsOneToSixDriveTheirOwnVehicleFloorAndProp) {
    addProfile();
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        MConstants::CurrentLevelNumber = n;
        // The first round builds in the fixture's own scene and later ones load a new scene. The
        // level number is set before either, since the start reads it.
        LevelScene s = n == 1 ? build() : reload();
        const Set expected{n - 1, n - 1, n - 1};
        EXPECT_EQ(shown(s), expected);
        EXPECT_EQ(s.spawner->selectedCarIndex, n - 1);
        EXPECT_EQ(stored(game::PlayerDataController::Instance->playerData), expected);
        // The line above reads the profile in memory, this one the saved copy, so a set that was
        // chosen but not written fails here.
        EXPECT_EQ(stored(savedProfile()), expected) << "saved at once";
    }
}

TEST_F(LevelStart, TheGaragesChoiceIsReplacedOnAFreshStart) {
    game::PlayerDataSerializeable& profile = addProfile();
    // As 0-based indices the garage's choice is {2, 1, 4}. None of these equals the 3 that level 4
    // uses, so any value left over would show.
    profile.CurrentSelectedVehicle = 3;
    profile.CurrentFloor = 2;
    profile.CurrentProp = 5;
    MConstants::CurrentLevelNumber = 4;
    LevelScene s = build();
    EXPECT_EQ(shown(s), (Set{3, 3, 3}));
    EXPECT_EQ(stored(savedProfile()), (Set{3, 3, 3}));
}

TEST_F(LevelStart, ALaterLevelDrawsItsSetAndARetryRepeatsIt) {
    game::PlayerDataSerializeable& profile = addProfile();
    MConstants::CurrentLevelNumber = 9;
    engine::Random::seed(20240611);
    LevelScene first = build();
    const Set drawn = shown(first);
    for (int v : {drawn.car, drawn.floor, drawn.prop}) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6) << "from the first six only";
    }
    EXPECT_EQ(stored(profile), drawn);
    EXPECT_EQ(stored(savedProfile()), drawn);

    engine::Random::seed(7);  // a second draw would now give another set
    // Has to be set before the reload, because the start consumes it: the flag is false again
    // afterwards, and the start after that would draw anew.
    MConstants::isRetry = true;
    LevelScene retry = reload();
    EXPECT_EQ(shown(retry), drawn);
    EXPECT_FALSE(MConstants::isRetry);
    EXPECT_EQ(stored(profile), drawn);
}

TEST_F(LevelStart, FreshStartsOfALaterLevelDrawFloorThenVehicleThenProp) {
    addProfile();
    MConstants::CurrentLevelNumber = 9;
    // Over a few seeds the set must match three draws taken in that order.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // The generator is seeded twice with the same value: first to learn the three draws, then
        // so that the spawner gets the same ones. Anything else drawing between the second seeding
        // and the spawner's start would shift the sequence and fail the test.
        engine::Random::seed(seed);
        const int floorDraw = engine::Random::range(0, 6);
        const int carDraw = engine::Random::range(0, 6);
        const int propDraw = engine::Random::range(0, 6);
        engine::Random::seed(seed);
        LevelScene s = seed == 1u ? build() : reload();
        // Set lists the car first although the floor is drawn first, so the second draw goes in
        // front of the first here.
        EXPECT_EQ(shown(s), (Set{carDraw, floorDraw, propDraw}));
    }
}

TEST_F(LevelStart, WithoutAProfileTheScenesVehicleIsKeptAndNoSetApplied) {
    // With a profile, level 2 would put "Car2" here. Getting "Car5" from index 4 shows that the
    // level's set was not applied.
    MConstants::CurrentLevelNumber = 2;
    LevelScene s = build(4);
    ASSERT_NE(s.spawner->playerCar.get(), nullptr);
    EXPECT_EQ(s.spawner->playerCar->owner().name(), "Car5");
    EXPECT_EQ(floor->texture, nullptr);
    for (engine::SceneObject* p : s.props) {
        EXPECT_TRUE(p->activeSelf()) << "props left as the scene has them";
    }
}

// [SECTION] The spawn

TEST_F(LevelStart, TheCarStandsUprightAtTheStartMarkerOfTheLevel) {
    addProfile();
    MConstants::CurrentLevelNumber = 3;
    // Turned 90 degrees to the right and rolled 20 degrees about its forward axis.
    const glm::quat heading = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // The right-hand factor acts first, so the marker rolls about its own forward axis and then
    // turns. The roll leaves forward (0, 0, 1) alone and the turn takes it to (1, 0, 0). Up would
    // keep a world y of cos 20°, about 0.94, if the spawner copied the roll, which the upright
    // check rejects.
    const glm::quat rolled =
        heading * glm::angleAxis(glm::radians(20.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    LevelScene s = build(0, rolled);
    platform::VehicleController* car = s.spawner->playerCar.get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car, platform::PlayerVehicles::active()) << "registered as the player's";
    EXPECT_EQ(car->owner().tag(), "PlayerMain");
    EXPECT_EQ(car->bodyCollider->owner().tag(), "PlayerCollider");
    EXPECT_TRUE(car->canControl);
    EXPECT_TRUE(car->engineRunning());
    EXPECT_NEAR(glm::distance(car->transform().position(), kStart), 0.0f, 1e-4f);
    const glm::vec3 up = car->transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(glm::dot(up, glm::vec3(0.0f, 1.0f, 0.0f)), 1.0f, 1e-4f) << "upright";
    EXPECT_NEAR(glm::dot(car->transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f)
        << "facing the marker's heading";
    // activeSelf() reads the marker's own flag. Level 3 is awake here, so the false comes from the
    // marker itself being switched off.
    EXPECT_FALSE(s.levels[2]->LastKnownPosition->activeSelf()) << "the marker is put away";
}

TEST_F(LevelStart, TheCarGetsSemiAutomaticFirstGearAFewFramesAfterTheSpawn) {
    MConstants::CurrentLevelNumber = 1;
    LevelScene s = build();
    platform::VehicleController* car = s.spawner->playerCar.get();
    ASSERT_NE(car, nullptr);
    // Set by hand so that the false at the end proves that the delayed step clears neutral as well
    // as changing the mode.
    car->neutralGear = true;
    EXPECT_EQ(car->gearMode, platform::GearMode::AUTOMATIC);
    scene.advance(0.1);
    EXPECT_EQ(car->gearMode, platform::GearMode::AUTOMATIC) << "not before 0.15 s";
    scene.advance(0.1);
    EXPECT_EQ(car->gearMode, platform::GearMode::SEMI_AUTOMATIC);
    EXPECT_FALSE(car->neutralGear);
}

TEST_F(LevelStart, AMarkerAtTheOriginStartsTheCarAtTheDrivingCamera) {
    MConstants::CurrentLevelNumber = 1;
    // The camera has to stand in the scene before build(), since the car is placed during the
    // first frame.
    auto& camera = scene.addObject("DrivingCamera").addComponent<platform::ChaseCamera>();
    camera.transform().setPosition({-4.0f, 3.0f, 8.0f});
    camera.transform().setRotation(
        glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    camera.target = nullptr;
    // The marker's rotation is the identity (w comes first), which faces +Z, while the camera is
    // turned to face -Z. The forward check therefore tells whose rotation the car took: the
    // marker's would give -1.
    LevelScene s = build(0, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(0.0f));
    platform::VehicleController* car = s.spawner->playerCar.get();
    ASSERT_NE(car, nullptr);
    EXPECT_NEAR(glm::distance(car->transform().position(), glm::vec3(-4.0f, 3.0f, 8.0f)), 0.0f,
                0.1f);
    EXPECT_NEAR(glm::dot(car->transform().forward(), glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-3f);
}

TEST_F(LevelStart, ASecondSpawnReplacesTheFirstCar) {
    MConstants::CurrentLevelNumber = 1;
    LevelScene s = build();
    platform::VehicleController* first = s.spawner->playerCar.get();
    ASSERT_NE(first, nullptr);
    s.spawner->SelectVehicle(2);
    s.spawner->Spawn();
    // Gives the replaced car a frame to leave the scene before the tags are counted. From here on,
    // first is compared by address and not dereferenced.
    scene.runFrames(1);
    EXPECT_NE(s.spawner->playerCar.get(), first);
    EXPECT_EQ(engine::SceneObject::findObjectsWithTag("PlayerMain").size(), 1u);
    EXPECT_EQ(s.spawner->playerCar->owner().name(), "Car3");
    EXPECT_EQ(platform::PlayerVehicles::active(), s.spawner->playerCar.get());
}

TEST_F(LevelStart, DrawAndPlayWaitsForTheTrackBeforeAnyCar) {
    addProfile();
    MConstants::CurrentGameMode = Mode::DRAW_N_PLAY;
    MConstants::CurrentLevelNumber = 2;
    LevelScene s = build();
    EXPECT_EQ(s.spawner->playerCar.get(), nullptr);
    EXPECT_TRUE(engine::SceneObject::findObjectsWithTag("PlayerMain").empty());
    // The -1 is the missing car; floor and prop are those of level 2, at index 1.
    EXPECT_EQ(shown(s), (Set{-1, 1, 1})) << "the set is still chosen";
}

TEST_F(LevelStart, WithoutALevelHolderNoCarIsSpawned) {
    // Built by hand because build() adds a level holder. One vehicle is supplied, so an empty list
    // cannot be the reason that no car appears.
    auto& spawner = scene.addObject("Spawner").addComponent<game::VehicleSpawner>(
        [](game::VehicleSpawner& v) { v.selectableVehicles.push_back(carTemplate(1)); });
    scene.runFrames(1);
    EXPECT_EQ(spawner.playerCar.get(), nullptr);
}

TEST_F(LevelStart, AShippedCarSpawnedOnATiltedMarkerSettlesOnItsWheels) {
    engine::PhysicsSystem physics{scene.world()};
    engine::SceneObject& ground = scene.addObject("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the marker's 0.3 leaves
    // the car a short drop.
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<engine::BoxCollider>().size = {200.0f, 1.0f, 200.0f};
    game::PlayerDataSerializeable& profile = addProfile();
    MConstants::CurrentLevelNumber = 9;
    engine::Random::seed(3);

    // The scene's vehicles are the shipped catalog; the marker is turned to face +X and rolled
    // 15 degrees about its forward axis.
    const glm::quat heading = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat rolled =
        heading * glm::angleAxis(glm::radians(15.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    engine::SceneObject& o = scene.addObject("Level9");
    o.setActive(false);
    engine::SceneObject& marker = scene.addObject("Start", &o);
    marker.transform().setPosition({5.0f, 0.3f, -3.0f});
    marker.transform().setRotation(rolled);
    // Just index 8 is filled, for level 9; the eight entries before it stay empty references,
    // which the level holder has to cope with.
    std::vector<engine::Ref<game::Level>> levels(9);
    levels[8] = &o.addComponent<game::Level>([&](game::Level& l) { l.LastKnownPosition = marker; });
    scene.addObject("Levels").addComponent<game::LevelsManager>(
        [&](game::LevelsManager& m) { m.Levels = levels; });
    auto& spawner =
        scene.addObject("Spawner").addComponent<game::VehicleSpawner>([&](game::VehicleSpawner& v) {
            for (const platform::VehicleData& data : test::shippedVehicles().vehicles()) {
                v.selectableVehicles.push_back(platform::VehicleTemplates::fromData(data));
            }
            v.floorMat = floor;
            v.floorTextures = textures;
            // Six are enough because draws stay within the first six.
            for (int i = 0; i < 6; ++i) {
                v.dashboardProps.emplace_back(&scene.addObject("Prop" + std::to_string(i)));
            }
        });
    scene.runFrames(1);
    platform::VehicleController* car = spawner.playerCar.get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(spawner.selectedCarIndex, profile.CurrentSelectedVehicle - 1);
    car->useDriverInput = false;
    // Long enough for the car to come to rest and for the gear change 0.15 s after the spawn to
    // have happened.
    scene.advance(2.0);
    const glm::vec3 up = car->transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    // 0.99 allows a lean of about 8 degrees. The marker's 15 degree roll would leave cos 15°,
    // about 0.966, and fail.
    EXPECT_GT(up.y, 0.99f) << "on its four wheels";
    EXPECT_GT(glm::dot(car->transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.99f);
    // Compares x and z alone, since the height changes as the car settles.
    EXPECT_LT(glm::distance(glm::vec2(car->transform().position().x, car->transform().position().z),
                            glm::vec2(5.0f, -3.0f)),
              0.3f)
        << "where the marker stands";
    EXPECT_EQ(car->gearMode, platform::GearMode::SEMI_AUTOMATIC);
    EXPECT_EQ(car->currentGear(), 0);
}

}  // namespace
