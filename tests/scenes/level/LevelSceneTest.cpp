// tests/scenes/level/LevelSceneTest.cpp
// A level scene built from a small level file: the level in play wakes alone with the player's
// car on its start marker and the spawner's set; the checkpoint chain, bays, triggers and race
// laps are wired as the file says. The player's car is the catalog's own, moved by teleporting
// its body, so the sensors are checked against the real car's colliders.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdlib.h>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Icons.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/camera/OrbitCameraMenu.h"
#include "game/core/Notices.h"
#include "game/level/CheckPoint.h"
#include "game/level/CheckPointController.h"
#include "game/level/Helper.h"
#include "game/level/HoodCameraManager.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/level/ModernFinish.h"
#include "game/level/ModernHurdles.h"
#include "game/level/Timer.h"
#include "game/level/VehicleSpawner.h"
#include "game/ui/ClassWideState.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/ReadyToGO.h"
#include "game/vehicle/BrakeZone.h"
#include "game/vehicle/BrakeZonesContainer.h"
#include "game/vehicle/LevelRoute.h"
#include "game/vehicle/Skidmarks.h"
#include "game/vehicle/WheelSkidmarks.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "tests/game/ui/LevelScreenFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SceneObject;
using game::MConstants;
using Json = nlohmann::json;

// One name serves three places: the "scene" entry of the file text, the scene the parser is told
// to expect, and, with .json added, the file name on disk. They have to agree, since a file naming
// another scene is refused, as the read-failure test below checks.
constexpr const char* kScene = "Test_Lot";
constexpr int kFloors = 7;  // one more than the least, so all of them must reach the spawner
constexpr int kProps = 6;

// Seven floors come from six names plus a second Asphalt at the end, and the dashboard list holds
// six kinds. The two sizes must match kFloors and kProps, because the spawner test compares its
// own list lengths with those constants. Adding an entry here means raising the constant too.
Json environment() {
    Json floors = Json::array({"Asphalt", "Concrete", "Tiles", "Cobblestone", "Gravel", "Sand"});
    floors.push_back("Asphalt");
    return {{"groundSize", {200, 200}},
            {"floorTextures", floors},
            {"dashboardProps", Json::parse(R"([{"kind": "dice"}, {"kind": "cube"},
                {"kind": "flower"}, {"kind": "compass"}, {"kind": "bobbleHead"},
                {"kind": "airFreshener"}])")}};
}

// A route of a single point with a speed. Json::array keeps the outer list an array; the inner
// Json, built from key and value pairs, becomes an object. The points matter little to these
// tests, which move the car by its body and not along the route.
Json route(glm::vec3 at) {
    return {{"points", Json::array({Json{{"at", {at.x, at.y, at.z}}, {"speed", 10}}})}};
}

/// A level with only a start pose and a bay far off, to fill the places of other levels.
Json plainLevel(float startX) {
    // The bay lies 20 m behind the car, which starts at z = -60 facing +z, so a car left standing
    // at its start or sent toward positive z does not meet the bay by accident. Several tests add
    // their own triggers and areas on that free ground.
    Json level = Json::parse(R"({"bays": [{"id": "far", "position": [0, 0, -80]}]})");
    level["start"] = {{"position", {startX, 0, -60}}, {"heading", 0}};
    level["route"] = route({0, 0, -80});
    return level;
}

// Wraps a list of levels in the rest of a complete file. Order matters: level number n in the
// tests is element n - 1 here, and it also decides which car, floor and prop the spawner takes.
Json fileWith(const Json& levels) {
    return {
        {"scene", kScene}, {"mode", "MODERN"}, {"environment", environment()}, {"levels", levels}};
}

// The Json is turned back into text, so every level built here passes through the real parser and
// its checks. A refused file is reported with EXPECT, as ASSERT cannot be used in a function that
// returns a value, and an empty LevelFile is handed on.
scenes::LevelFile parse(const Json& file) {
    const scenes::LevelFileLoad load = scenes::parseLevelFile(file.dump(), "Test_Lot.json", kScene);
    EXPECT_TRUE(load.file) << load.error;
    return load.file.value_or(scenes::LevelFile{});
}

// A turn about the vertical axis. Heading 0 faces +z and heading 90 faces +x: turning (0, 0, 1) by
// 90 degrees gives (1, 0, 0), the direction the first test expects of a car started at 90.
glm::quat heading(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// Most tests go the same way: write a file as Json, build it with one level in play, run a frame
// to spawn the car, move the car with carTo and read the objects through inLevel. `built` holds
// the latest scene, so references taken from an earlier build must not be used after the scene is
// replaced. The fixture shares its name with scenes::LevelScene, hence the namespace on the
// member's type.
class LevelScene : public test::LevelScreenFixture {
protected:
    LevelScene() { content::registerIcons(); }

    engine::PhysicsSystem physics{scene.world()};
    scenes::LevelScene built;

    /// Builds `file` with level `number` in play (the profile sets the level's car, floor and
    /// prop); the first frame spawns the car.
    void build(const Json& file, int number) {
        if (!game::PlayerDataController::Instance) {
            addProfile();  // stays through the scene loads of a test
        }
        // Level numbers count from 1. The number has to be set before the build, because
        // buildLevelScene takes just the file and learns through this static value which of its
        // levels is in play.
        MConstants::CurrentLevelNumber = number;
        built = scenes::buildLevelScene(parse(file));
        ASSERT_TRUE(built.levels && built.spawner && built.mainCamera);
    }
    // For tests that need the car. Before that first frame car() is null, so tests that look at
    // the scene exactly as the builder left it, such as the wiring of the chain or the number of
    // laps, call build instead.
    void buildAndStart(const Json& file, int number) {
        build(file, number);
        scene.runFrames(1);
        ASSERT_NE(car(), nullptr) << "the player's car is spawned";
    }

    // Read from the spawner on each call and not kept, so in tests that build several scenes in a
    // loop it gives the car of the latest one. body() relies on it and needs a spawned car.
    platform::VehicleController* car() { return built.spawner->playerCar.get(); }
    engine::RigidBody& body() { return *car()->owner().getComponent<engine::RigidBody>(); }

    // Turns the level number into an index, so level 2 is Levels[1]. The number must be that of
    // the level in play: the other entries of the list are empty and have no owner. A number past
    // the end throws from at().
    SceneObject& levelRoot(int number) {
        return built.levels->Levels.at(static_cast<std::size_t>(number) - 1)->owner();
    }
    /// An object of the level in play by its path below the level's root.
    SceneObject& inLevel(int number, const std::string& path) {
        // A path that finds nothing fails the test with the path in the message, then the level's
        // root is returned in its place, so the caller still gets a valid reference and the
        // remaining checks can run.
        engine::Transform* found = levelRoot(number).transform().find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->owner() : levelRoot(number);
    }

    /// Teleports the car, floating, to `position` facing `headingDegrees`, and lets the physics
    /// see it there.
    void carTo(glm::vec3 position, float headingDegrees = 0.0f, double seconds = 0.1) {
        // The move goes through the rigid body and clears both velocities, so the car neither
        // drifts nor spins away from the spot while the time runs. Gravity stays off for this car
        // afterwards: tests that need it resting on its wheels or hitting something set the body
        // themselves instead.
        engine::RigidBody& b = body();
        b.useGravity = false;
        b.setVelocity(glm::vec3(0.0f));
        b.setAngularVelocity(glm::vec3(0.0f));
        b.setPositionAndRotation(position, heading(headingDegrees));
        scene.advance(seconds);
    }

    // The level's completion is read from the fireworks of the HUD. It is false when there is no
    // HUD or no fireworks object. It tells of the level as a whole and not of one bay or
    // checkpoint.
    bool hudCompleted() const {
        const game::HudMenuManager* hud = game::HudMenuManager::instance;
        return hud && hud->fireWorks && hud->fireWorks->activeSelf();
    }
};

// [SECTION] The level in play and the player's set

TEST_F(LevelScene, OnlyTheLevelInPlayWakesWithTheCarOnItsStartAndTheSpawnersSet) {
    // Level 2 gets a start of its own, (6, -4) at heading 90, unlike the plain starts at x = -20
    // and 20. A car placed by another level's data, or left unturned, would miss the position or
    // the direction checked below.
    Json levels = Json::array({plainLevel(-20), plainLevel(0), plainLevel(20)});
    levels[1]["start"] = {{"position", {6, 0, -4}}, {"heading", 90}};
    buildAndStart(fileWith(levels), 2);

    // Only the level in play is built: a retry or the next level loads the scene again.
    ASSERT_EQ(built.levels->Levels.size(), 3u);
    // The list keeps a place for each level of the file, empty where the level was not built, so a
    // level number still leads to the right index. The "Levels" object in the scene has one child
    // for the same reason.
    EXPECT_FALSE(built.levels->Levels[0]);
    EXPECT_FALSE(built.levels->Levels[2]);
    EXPECT_EQ(levelRoot(2).name(), "Level2");
    EXPECT_TRUE(levelRoot(2).activeSelf());
    EXPECT_EQ(SceneObject::find("Levels")->transform().childCount(), 1);
    EXPECT_EQ(built.levels->currentLevel.get(), built.levels->Levels[1].get());

    // Height is left out and x and z are compared. The direction is checked by a dot product:
    // above 0.999 means the car faces within about 2.6 degrees of +x.
    const glm::vec3 at = car()->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(6.0f, -4.0f)), 0.05f);
    EXPECT_GT(glm::dot(car()->transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.999f);

    // The six cars of the catalog, in its order; level 2 drives the second of each.
    const auto catalog =
        platform::VehicleCatalog::load(engine::Application::gameDataPath() / "vehicles.json");
    // The expected ids are read from the same catalog file the game uses, so renaming a car there
    // does not break the test, while adding or removing one does, through the fixed count of six.
    ASSERT_TRUE(catalog.catalog) << catalog.error;
    game::VehicleSpawner& spawner = *built.spawner;
    ASSERT_EQ(spawner.selectableVehicles.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(spawner.selectableVehicles[i].name, catalog.catalog->vehicles()[i].id);
    }
    EXPECT_EQ(spawner.selectedCarIndex, 1);
    // rfind with position 0 tests for a prefix: the car's name must begin with the catalog id and
    // may carry more text after it.
    EXPECT_EQ(car()->owner().name().rfind(catalog.catalog->vehicles()[1].id, 0), 0u)
        << car()->owner().name();

    ASSERT_EQ(spawner.floorTextures.size(), static_cast<std::size_t>(kFloors));
    ASSERT_NE(spawner.floorMat, nullptr);
    // Level 2 takes index 1, Concrete, a name that occurs once in the list. Asphalt stands at both
    // ends, so a level using either of those could not tell the first texture from the last.
    EXPECT_EQ(spawner.floorMat->texture, spawner.floorTextures[1]);
    ASSERT_EQ(spawner.dashboardProps.size(), static_cast<std::size_t>(kProps));
    // Exactly one prop may be active. The loop checks that an active one has index 1, and the
    // count afterwards catches the case where none is active, which the check inside the loop
    // would pass over.
    int active = 0;
    for (std::size_t i = 0; i < spawner.dashboardProps.size(); ++i) {
        ASSERT_TRUE(spawner.dashboardProps[i]);
        if (spawner.dashboardProps[i]->activeSelf()) {
            ++active;
            EXPECT_EQ(i, 1u) << "level 2's prop";
        }
    }
    EXPECT_EQ(active, 1);

    // The cameras and scene-wide objects the level's parts look for.
    EXPECT_EQ(built.mainCamera->name(), "Main Camera");
    EXPECT_EQ(built.mainCamera->tag(), "MainCamera");
    EXPECT_NE(built.mainCamera->getComponent<platform::ChaseCamera>(), nullptr);
    ASSERT_TRUE(spawner.killedCam);
    EXPECT_EQ(spawner.killedCam->name(), "KilledCam");
    EXPECT_FALSE(spawner.killedCam->activeSelf());
    EXPECT_NE(spawner.killedCam->getComponent<game::OrbitCameraMenu>(), nullptr);
    const SceneObject* arrow = SceneObject::find("/DirectionArrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(arrow->getComponent<game::Helper>(), nullptr);
    ASSERT_TRUE(built.levels->coinsAnim);
    EXPECT_EQ(built.levels->coinsAnim->name(), "CoinsAnim");
    EXPECT_NE(SceneObject::find("/CheckPointController"), nullptr);
    EXPECT_NE(levelRoot(2).getComponent<game::LevelRoute>(), nullptr);
}

TEST_F(LevelScene, TheGamesNoticesShowOverTheHudWhilePaused) {
    buildAndStart(fileWith(Json::array({plainLevel(0)})), 1);
    SceneObject* root = SceneObject::find("Notices");
    ASSERT_NE(root, nullptr);
    engine::Transform* chip = root->transform().find("Notice");
    ASSERT_NE(chip, nullptr);
    const engine::Canvas* hud =
        SceneObject::find("Interface")->getComponentInChildren<engine::Canvas>();
    ASSERT_NE(hud, nullptr);
    // The canvas with the higher sort order is drawn on top, so a notice stays readable over
    // whatever the HUD shows.
    EXPECT_GT(root->getComponent<engine::Canvas>()->sortOrder, hud->sortOrder);
    engine::LogCapture log;
    game::Notices::show("Your progress could not be saved (No space left on device).");
    // A scale this small all but stops game time, as a pause does. The notice must still appear in
    // the next frame.
    scene.setTimeScale(0.001f);
    scene.runFrames(1);
    EXPECT_TRUE(chip->owner().activeInHierarchy());
    EXPECT_EQ(chip->find("Message")->owner().getComponent<engine::Text>()->text,
              "Your progress could not be saved (No space left on device).");
    // The notice's full time at 60 frames a second, plus one frame. In scaled time about a
    // thousandth of kSeconds would have gone by, so the notice can be hidden by now if it counts
    // real time and not otherwise.
    scene.runFrames(static_cast<int>(game::Notices::kSeconds * 60.0f) + 1);
    EXPECT_FALSE(chip->owner().activeInHierarchy());
    log.clear();
}

TEST_F(LevelScene,
       EachLevelKeepsItsOwnSettingsAndTheMissionPanelAndTutorialTellThoseOfTheLevelInPlay) {
    Json levels = Json::array({plainLevel(-20), plainLevel(0), plainLevel(20)});
    // The three levels differ in what the mission panel must say. Level 1 is untimed and level 2
    // is timed; level 3 is both timed and a survival level, so its goal shows that survival
    // decides the text. Level 3 also has no title, and the panel must fall back on "Your mission".
    levels[0].update({{"title", "Into the corner"}, {"reverse", true}, {"tutorial", "STEERING"}});
    levels[1].update({{"title", "Beat the clock"}, {"timed", true}, {"time", 90}});
    levels[2].update({{"timed", true}, {"survival", true}, {"time", 45}});
    struct Case {
        int level;
        const char* title;
        const char* goal;  ///< a fragment
        bool reverse;
        game::TutorialState tutorial;
        bool timed;
        bool survival;
        float time;  ///< s, of a timed level
        bool steeringLesson;
    };
    const Case cases[] = {{1, "Into the corner", "Follow the arrow", true,
                           game::TutorialState::STEERING, false, false, 0.0f, true},
                          {2, "Beat the clock", "Make it in", false, game::TutorialState::NONE,
                           true, false, 90.0f, false},
                          {3, "Your mission", "Stay in one piece", false, game::TutorialState::NONE,
                           true, true, 45.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The reset comes before the build and not after it, because build sets a static value of
        // its own, the current level number. Statics live on when a scene is replaced, so without
        // the reset a round would begin with what the round before left.
        game::resetClassWideState();
        build(fileWith(levels), c.level);
        const game::Level* level = built.levels->levelInPlay();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->owner().name(), "Level" + std::to_string(c.level));
        EXPECT_EQ(level->isReversLevel, c.reverse);
        EXPECT_EQ(level->levelTutorialState, c.tutorial);
        EXPECT_EQ(level->isTimedMission, c.timed);
        EXPECT_EQ(level->isSurvivalMission, c.survival);
        if (c.timed) {
            EXPECT_FLOAT_EQ(level->time, c.time);
        }
        ASSERT_TRUE(level->LastKnownPosition);
        EXPECT_EQ(level->LastKnownPosition->name(), "StartPoint");
        EXPECT_EQ(level->LastKnownPosition->transform().parent(), &level->transform());

        const SceneObject* info = SceneObject::find("LevelCanvas/Mission/MissionInfo");
        ASSERT_NE(info, nullptr);
        const engine::Transform* title = info->transform().find("Title");
        const engine::Transform* goal = info->transform().find("Goal");
        ASSERT_TRUE(title && goal);
        const auto* titleText = title->owner().getComponentInChildren<engine::Text>(true);
        const auto* goalText = goal->owner().getComponentInChildren<engine::Text>(true);
        ASSERT_TRUE(titleText && goalText);
        EXPECT_EQ(titleText->text, c.title);
        EXPECT_NE(goalText->text.find(c.goal), std::string::npos) << goalText->text;
        scene.runFrames(1);
        const SceneObject* hud = SceneObject::find("LevelCanvas/Hud");
        ASSERT_NE(hud, nullptr);
        const engine::Transform* lesson = hud->transform().find("TutorialSteering");
        ASSERT_NE(lesson, nullptr);
        // The steering lesson's object is part of the HUD in all three levels, so its presence
        // proves nothing. What tells the levels apart is whether it is active after the first
        // frame: in level 1 it must be, in levels 2 and 3 it must not.
        EXPECT_EQ(lesson->owner().activeSelf(), c.steeringLesson) << "the level's step, only there";
        // The old scene is left and a frame run before the next round. The checks look objects up
        // by name, and a canvas from the last round could otherwise be found in place of the new
        // one.
        scene.world().scenes().loadScene("Car_Parking");
        scene.runFrames(1);
    }
}

// [SECTION] Checkpoints

/// Level 1: start a (sphere) -> b (box) -> finish f (sphere); a's arrow shows the bay p.
Json chainFile() {
    // The points lie 20 m apart and reach about 2.5 m, so a car put on one does not touch the
    // next. nextPoint is the link that opens the following checkpoint, while target is where the
    // arrow leads, and the two may differ: a opens b but points to the bay p. The second level is
    // there as filler.
    return fileWith(Json::array({Json::parse(R"({
      "start": {"position": [0, 0, 0], "heading": 0},
      "checkpoints": [
        {"id": "a", "position": [0, 0, 15], "shape": "sphere", "radius": 2.5,
         "start": true, "nextPoint": "b", "target": "p"},
        {"id": "b", "position": [20, 0, 15], "shape": "box", "size": [4, 2, 4],
         "nextPoint": "f", "target": "f"},
        {"id": "f", "position": [40, 0, 15], "shape": "sphere", "radius": 2.5, "finish": true}
      ],
      "bays": [{"id": "p", "position": [40, 0, 45], "heading": 90}],
      "route": {"points": [{"at": [0, 0, 15], "speed": 10}]}
    })"),
                                 plainLevel(0)}));
}

// Tells whether the car can set the point off. The sensor is a sphere or a box, depending on the
// shape in the file, so both are looked for; a point with neither counts as closed.
bool volumeOpen(const SceneObject& point) {
    if (const auto* sphere = point.getComponent<engine::SphereCollider>()) {
        return sphere->enabled();
    }
    const auto* box = point.getComponent<engine::BoxCollider>();
    return box && box->enabled();
}
// Whether the point can be seen, which is separate from whether it can be entered. A point waiting
// its turn must be both hidden and closed, so the tests ask both questions.
bool shown(const SceneObject& point) {
    const auto* renderer = point.getComponent<engine::MeshRenderer>();
    return renderer && renderer->enabled();
}

TEST_F(LevelScene, TheChainIsWiredByIdWithOnlyItsStartOpenAndShown) {
    build(chainFile(), 1);  // as built, before the first frame
    SceneObject& a = inLevel(1, "CheckPoints/a");
    SceneObject& b = inLevel(1, "CheckPoints/b");
    SceneObject& f = inLevel(1, "CheckPoints/f");
    SceneObject& p = inLevel(1, "Bays/p");

    struct Expected {
        SceneObject* point;
        bool start, finish;
        SceneObject* next;  // nullptr: the finish effect
        SceneObject* target;
    };
    const Expected expected[] = {
        {&a, true, false, &b, &p}, {&b, false, false, &f, &f}, {&f, false, true, nullptr, nullptr}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.point->name());
        const auto* c = e.point->getComponent<game::CheckPoint>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->isStartPoint, e.start);
        EXPECT_EQ(c->isFinishPoint, e.finish);
        EXPECT_EQ(volumeOpen(*e.point), e.start);
        EXPECT_EQ(shown(*e.point), e.start);
        EXPECT_TRUE(c->meshPick);
        EXPECT_EQ(c->target.get(), e.target);
        // The file gives the finish no nextPoint, and the builder puts an inactive FinishEffect
        // there. That is why the null entry in the table stands for the effect and not for an
        // empty link.
        if (e.next) {
            EXPECT_EQ(c->nextPoint.get(), e.next);
        } else {
            ASSERT_TRUE(c->nextPoint);
            EXPECT_EQ(c->nextPoint->name(), "FinishEffect");
            EXPECT_FALSE(c->nextPoint->activeSelf()) << "the finish effect waits for the finish";
        }
    }
    EXPECT_NE(b.getComponent<engine::BoxCollider>(), nullptr) << "b is the box of the file";
    EXPECT_NE(a.getComponent<engine::SphereCollider>(), nullptr);
}

TEST_F(LevelScene, DrivingTheChainRevealsEachNextPointAndTheFinishCompletesTheLevel) {
    buildAndStart(chainFile(), 1);
    SceneObject& a = inLevel(1, "CheckPoints/a");
    SceneObject& b = inLevel(1, "CheckPoints/b");
    SceneObject& f = inLevel(1, "CheckPoints/f");
    // Taken before the drive and held in a Ref, so the check after the finish can first ask
    // whether the effect still exists and then whether it is active.
    engine::Ref<SceneObject> effect = f.getComponent<game::CheckPoint>()->nextPoint;
    ASSERT_FALSE(shown(b));

    // The points have to be visited in order. The sensor of b is closed until a has been consumed,
    // so going to b first would do nothing. Each stop checks that the point just reached is gone
    // and that the next one has opened.
    carTo({0.0f, 0.0f, 15.0f});
    EXPECT_FALSE(a.activeSelf()) << "a is consumed";
    EXPECT_TRUE(shown(b));
    EXPECT_TRUE(volumeOpen(b));
    EXPECT_FALSE(shown(f));

    carTo({20.0f, 0.0f, 15.0f});
    EXPECT_FALSE(b.activeSelf());
    EXPECT_TRUE(shown(f));
    EXPECT_FALSE(hudCompleted());

    // The stay here is a full second and not the usual 0.1 s. A checkpoint finish completes the
    // level after a short delay, 0.5 s in the city according to the clock cases below, so an
    // earlier look would find the HUD unchanged.
    carTo({40.0f, 0.0f, 15.0f}, 0.0f, 1.0);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->activeSelf()) << "the finish effect goes off";
    EXPECT_TRUE(hudCompleted());
    EXPECT_TRUE(MConstants::isPlayerWin);
}

/// Three rings leading to a bay, as the lot's parking levels are laid out.
Json ringsToABayFile() {
    // Just r1 names a target, the bay, and r3 has no nextPoint. The arrow must therefore follow
    // the links from ring to ring in spite of r1's target, and must lead to the bay once the last
    // ring is consumed. None of the rings is a finish, so reaching r3 does not end the level.
    return fileWith(Json::array({Json::parse(R"({
      "start": {"position": [0, 0, 0], "heading": 0},
      "checkpoints": [
        {"id": "r1", "position": [0, 0, 20], "shape": "sphere", "radius": 2.5,
         "start": true, "nextPoint": "r2", "target": "p"},
        {"id": "r2", "position": [20, 0, 20], "shape": "sphere", "radius": 2.5, "nextPoint": "r3"},
        {"id": "r3", "position": [40, 0, 20], "shape": "sphere", "radius": 2.5}
      ],
      "bays": [{"id": "p", "position": [40, 0, 60], "heading": 0}],
      "route": {"points": [{"at": [0, 0, 20], "speed": 10}]}
    })")}));
}

TEST_F(LevelScene, TheArrowLeadsToEachNextRingInTurnAndThenToTheBay) {
    buildAndStart(ringsToABayFile(), 1);
    const auto* controller = game::CheckPointController::instance;
    ASSERT_NE(controller, nullptr);
    SceneObject* arrow = SceneObject::find("/DirectionArrow");
    ASSERT_NE(arrow, nullptr);
    auto* arrowMesh = arrow->getComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(arrowMesh, nullptr);

    struct Step {
        glm::vec3 carAt;   // where the car is put: a ring to consume, or short of the first
        const char* next;  // the point the arrow must lead to from there
    };
    // The first step stops 15 m short of r1, so nothing is consumed and the arrow must lead to r1
    // itself. Each later step puts the car on a ring and expects the one after it. The steps build
    // on each other and cannot be reordered.
    const Step steps[] = {{{0.0f, 0.0f, 5.0f}, "CheckPoints/r1"},
                          {{0.0f, 0.0f, 20.0f}, "CheckPoints/r2"},
                          {{20.0f, 0.0f, 20.0f}, "CheckPoints/r3"},
                          {{40.0f, 0.0f, 20.0f}, "Bays/p"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.next);
        carTo(step.carAt);
        SceneObject& next = inLevel(1, step.next);
        EXPECT_EQ(controller->targetCheckPoint.get(), &next);
        // Measured from the arrow and not from the car, as the arrow has its own place in the
        // scene. A dot product above 0.99 lets it be about 8 degrees off, which leaves room for a
        // turn that has not quite ended after 0.1 s.
        const glm::vec3 toNext = next.transform().position() - arrow->transform().position();
        EXPECT_GT(glm::dot(arrow->transform().forward(), glm::normalize(toNext)), 0.99f)
            << "the arrow turns to it";
        EXPECT_TRUE(arrowMesh->enabled()) << "shown again though it hid close to the last ring";
    }
}

// [SECTION] The clock at the goal

struct LastSecondCase {
    const char* why;
    MConstants::GAME_MODES mode;
    bool bay;  ///< the goal is a parking bay, else the finish checkpoint
};

// In each case the wait before the end screen is longer than the time left on the clock. The car
// reaches the goal with at most 0.5 s to go, while the waits are 3.5 s, 2.5 s and 2 s. A clock
// that ran on during the wait would reach zero first and turn the win into a loss.
const LastSecondCase kLastSeconds[] = {
    {"the lot's finish: the end screen comes 1.5 + 2 s later", MConstants::GAME_MODES::AMU, false},
    {"the city's finish: 0.5 + 2 s later", MConstants::GAME_MODES::MODERN, false},
    {"a bay: 2 s later", MConstants::GAME_MODES::MODERN, true},
};

/// A timed level of 5 s whose finish checkpoint and bay lie at once to hand.
Json lastSecondFile() {
    // The one checkpoint is both start and finish. Without "start" its sensor would be closed, as
    // there is no earlier point to open it. The checkpoint and the bay each lie 30 m from the
    // start in different directions, so going to one does not touch the other.
    Json level = Json::parse(R"({
      "start": {"position": [0, 0, 0], "heading": 0}, "timed": true, "time": 5,
      "checkpoints": [{"id": "f", "position": [0, 0, 30], "shape": "sphere", "radius": 2.5,
                       "start": true, "finish": true}],
      "bays": [{"id": "p", "position": [30, 0, 0]}],
      "route": {"points": [{"at": [0, 0, 30], "speed": 10}]}
    })");
    return fileWith(Json::array({level, plainLevel(0)}));
}

TEST_F(LevelScene, AGoalReachedInTheLastSecondOfTheClockIsAWin) {
    for (const LastSecondCase& c : kLastSeconds) {
        SCOPED_TRACE(c.why);
        MConstants::CurrentGameMode = c.mode;
        buildAndStart(lastSecondFile(), 1);
        // The clock begins to count at this call and not when the scene is built, so the 4.5 s
        // that follow come off the limit of 5 s in full.
        engine::findObjectOfType<game::ReadyToGO>()->StartGame();
        scene.advance(4.5);  // half a second left
        if (c.bay) {
            carTo({30.0f, 0.0f, 0.0f}, 0.0f, 0.2);
        } else {
            carTo({0.0f, 0.0f, 30.0f}, 0.0f, 0.2);
        }
        // Kept as a copy, because the label is read again after the wait and must still show the
        // same text. The clock drops fractions of a second, so the 0.3 to 0.5 s left here read as
        // zero although the time is not up.
        const std::string clockAtGoal = game::Timer::Instance->timerLabel->text;
        EXPECT_EQ(clockAtGoal, "00 : 00") << "less than a second was left";
        // Five seconds outlast the longest wait of the three cases, 1.5 + 2 s. The end screen is
        // due in all of them, and a clock that had not been stopped would have run out by then.
        scene.advance(5.0);
        EXPECT_TRUE(MConstants::isGameOver);
        EXPECT_TRUE(MConstants::isPlayerWin) << "the clock stopped at the goal";
        EXPECT_GT(game::Timer::Instance->tempTime, 0.0f);
        EXPECT_EQ(game::Timer::Instance->timerLabel->text, clockAtGoal);
        scene.world().scenes().loadScene("Car_Parking");
        scene.runFrames(1);
    }
}

TEST_F(LevelScene, TheClockReadsItsWholeLimitAtGoAndStandsWhileTheSettingsAreOpen) {
    Json level = Json::parse(R"({"start": {"position": [0, 0, 0], "heading": 0},
      "timed": true, "time": 45, "bays": [{"id": "p", "position": [0, 0, 60]}],
      "route": {"points": [{"at": [0, 0, 60], "speed": 10}]}})");
    buildAndStart(fileWith(Json::array({level, plainLevel(0)})), 1);
    const engine::Text& clock = *game::Timer::Instance->timerLabel;
    scene.advance(4.0);
    EXPECT_EQ(clock.text, "00 : 45") << "the clock waits for GO under the briefing";
    engine::findObjectOfType<game::ReadyToGO>()->StartGame();
    EXPECT_EQ(clock.text, "00 : 45") << "at GO";
    scene.advance(2.5);
    // 45 - 2.5 leaves 42.5 s, shown without its fraction as 42. Stopping halfway between two whole
    // seconds keeps the check clear of a frame more or less.
    EXPECT_EQ(clock.text, "00 : 42");

    game::HudMenuManager& hud = *game::HudMenuManager::instance;
    hud.GameSetting();
    scene.advance(5.0);  // frames of real time
    EXPECT_EQ(clock.text, "00 : 42") << "five seconds in the settings cost no time";
    // Closing the menu is all it takes for the clock to go on. It resumes from the 42.5 s it held,
    // so one second later it stands at 41.5 and reads 41.
    hud.SettingMenu->setActive(false);
    scene.advance(1.0);
    EXPECT_EQ(clock.text, "00 : 41");
}

// [SECTION] Hurdles

struct HurdleCase {
    const char* why;
    const char* flags;  ///< the hurdle's flags in the city's level file
    int hits;           ///< counted after the car drives into it
};

const HurdleCase kHurdles[] = {
    {"a city hurdle counts by default and flashes too", "", 1},
    {"counting and modern, as the file says", R"(, "counting": true, "modern": true)", 1},
    {"a flashing hurdle the file says does not count", R"(, "counting": false)", 0},
};

TEST_F(LevelScene, ACityHurdleCountsTheCarDrivenIntoItUnlessItsFileSaysNot) {
    for (const HurdleCase& c : kHurdles) {
        SCOPED_TRACE(c.why);
        // The flags of the case are pasted into the text right after the position, which is why
        // each non-empty one begins with a comma. An empty string leaves the hurdle with nothing
        // but its id, model and position, and so tests the defaults.
        Json level = Json::parse(std::string(R"({"start": {"position": [0, 0, 0], "heading": 0},
          "hurdles": [{"id": "h", "model": "block", "position": [0, 0, 10])") +
                                 c.flags + R"(}],
          "bays": [{"id": "p", "position": [0, 0, 60]}],
          "route": {"points": [{"at": [0, 0, 60], "speed": 10}]}})");
        buildAndStart(fileWith(Json::array({level, plainLevel(0)})), 1);
        engine::RigidBody& b = body();
        // The car is driven into the hurdle and not teleported onto it, so gravity stays on and
        // there is a real impact. At 6 m/s it would cover 9 m in the 1.5 s that follow, more than
        // the 5 m to the hurdle. One hit is expected although the car may stay in contact for many
        // frames.
        b.setPositionAndRotation({0.0f, 0.6f, 5.0f}, heading(0.0f));
        b.setVelocity({0.0f, 0.0f, 6.0f});
        scene.advance(1.5);
        EXPECT_EQ(MConstants::collisionCount, c.hits);
        EXPECT_NE(inLevel(1, "Hurdles/h").getComponent<game::ModernHurdles>(), nullptr)
            << "every city hurdle flashes on contact";
        scene.world().scenes().loadScene("Car_Parking");
        scene.runFrames(1);
    }
}

// [SECTION] Explore's reset button

TEST_F(LevelScene, ExploresResetButtonPutsTheCarBackOnTheResetPointStandingStill) {
    for (const bool setPoint : {false, true}) {
        SCOPED_TRACE(setPoint ? "a reset point set by the level" : "the level's start marker");
        // Explore is set before the build, and the button is looked for after a few frames, once
        // the HUD has had time to show it.
        MConstants::CurrentGameMode = MConstants::GAME_MODES::AMUSEMENTPARKING;
        Json level = Json::parse(R"({"start": {"position": [5, 0, -10], "heading": 90},
          "bays": [{"id": "p", "position": [0, 0, 60]}],
          "route": {"points": [{"at": [0, 0, 60], "speed": 10}]}})");
        buildAndStart(fileWith(Json::array({level, plainLevel(0)})), 1);
        glm::vec3 expected{5.0f, 0.0f, -10.0f};
        if (setPoint) {
            SceneObject& point = scene.addObject("ResetPoint");
            expected = {-20.0f, 0.0f, 30.0f};
            point.transform().setPosition(expected);
            // A point set through the controller takes the place of the start marker. The first
            // round sets none and so checks the fallback, with the car expected back at (5, -10).
            game::CheckPointController::instance->setResetPoint(&point);
        }
        scene.advance(0.3);  // the HUD shows the button in explore
        SceneObject* button = SceneObject::find("Interface/LevelCanvas/Hud/ResetCar");
        ASSERT_TRUE(button && button->activeInHierarchy());
        // The car is put far from both possible reset points and given speed, so the button has to
        // undo the position and the motion. A reset that moved the car but kept its velocity would
        // fail the speed check.
        carTo({40.0f, 0.0f, 40.0f}, 30.0f);
        body().setVelocity({3.0f, 0.0f, 0.0f});

        // Calls the button's listeners directly, without a pointer or a window position, so the
        // test depends on what the button is wired to and not on where the layout puts it.
        button->getComponent<engine::Button>()->onClick.notify();
        scene.advance(0.1);
        const glm::vec3 at = body().owner().transform().position();
        EXPECT_NEAR(at.x, expected.x, 0.05f);
        EXPECT_NEAR(at.z, expected.z, 0.05f);
        EXPECT_LT(glm::length(body().velocity()), 0.5f) << "standing still";
        scene.world().scenes().loadScene("Car_Parking");
        scene.runFrames(1);
    }
}

TEST_F(LevelScene, ATimedLevelLostOnTheClockSaysSoOnItsEndScreen) {
    // The car stays at its start with the bay 60 m away, so nothing but the 3 s limit can end the
    // level. The 4 s run below go one second past it.
    Json level = Json::parse(R"({"start": {"position": [0, 0, 0], "heading": 0},
      "timed": true, "time": 3, "bays": [{"id": "p", "position": [0, 0, 60]}],
      "route": {"points": [{"at": [0, 0, 60], "speed": 10}]}})");
    buildAndStart(fileWith(Json::array({level, plainLevel(0)})), 1);
    engine::findObjectOfType<game::ReadyToGO>()->StartGame();
    scene.advance(4.0);
    ASSERT_TRUE(MConstants::isGameOver);
    EXPECT_FALSE(MConstants::isPlayerWin);
    const SceneObject* message =
        SceneObject::find("Interface/LevelCanvas/GameOverMenu/GameOverMenu/FailUI/Panel/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getComponent<engine::Text>()->text,
              "The clock ran out.\nTime left 00 : 00    Hits 0 of 3");
}

// [SECTION] Parking bays

/// Where the car stands relative to the bay: along its width, along its length, turned.
struct Standing {
    const char* why;
    glm::vec2 offset;  ///< m, (across, along) in the bay's frame
    float turn;        ///< degrees from the bay's heading
    bool completes;
};

// The offsets are in metres in the bay's own frame. The completing case has to stay last:
// hudCompleted tells of the whole level, so once the centred car has completed it, a later case
// expecting no completion would be judged by the earlier success.
const Standing kStandings[] = {
    {"across the bay's side line", {1.45f, 0.0f}, 0.0f, false},
    {"half out of the entry", {0.0f, -2.8f}, 0.0f, false},
    {"turned across the bay", {0.0f, 0.0f}, 90.0f, false},
    {"off to one side by more than the sensors allow", {0.5f, 0.0f}, 0.0f, false},
    {"centred", {0.0f, 0.0f}, 0.0f, true},
};

/// One bay per standing in every level, each on its own heading, far from the others.
Json bayFile() {
    // The bays stand 20 m apart at x = -40, -20, 0, 20 and 40 and turn by 37 degrees from one to
    // the next. The largest offset is 2.8 m, so the car cannot reach a neighbouring bay, and the
    // varied headings show that a bay judges the car in its own frame and not along the world's
    // axes.
    Json level = Json::parse(R"({"start": {"position": [0, 0, -40], "heading": 0}})");
    level["route"] = route({0, 0, 0});
    level["bays"] = Json::array();
    for (std::size_t i = 0; i < std::size(kStandings); ++i) {
        level["bays"].push_back({{"id", "p" + std::to_string(i)},
                                 {"position", {-40.0 + 20.0 * static_cast<double>(i), 0, 10}},
                                 {"heading", 37.0 * static_cast<double>(i)}});
    }
    Json levels = Json::array();
    // Six equal levels, one for each car of the catalog. The level number picks the car, so the
    // same bays are tried with every body size.
    for (int n = 0; n < 6; ++n) {
        levels.push_back(level);
    }
    return fileWith(levels);
}

TEST_F(LevelScene, EveryCatalogCarCompletesABayCentredInItAndNoneAcrossOrHalfOut) {
    const Json file = bayFile();
    for (int number = 1; number <= 6; ++number) {  // level n drives the catalog's car n
        SCOPED_TRACE("level " + std::to_string(number));
        game::resetClassWideState();
        buildAndStart(file, number);
        SCOPED_TRACE(car()->owner().name());
        for (std::size_t i = 0; i < std::size(kStandings); ++i) {
            const Standing& s = kStandings[i];
            SCOPED_TRACE(s.why);
            const auto& bay = built.levels->Levels[static_cast<std::size_t>(number) - 1]
                                  ->owner()
                                  .transform()
                                  .find("Bays/p" + std::to_string(i))
                                  ->owner();
            const float h = 37.0f * static_cast<float>(i);
            const glm::vec3 centre = bay.transform().position() * glm::vec3(1.0f, 0.0f, 1.0f);
            // The offset is turned into the world by the bay's heading before it is added. For p1,
            // at x = -20, z = 10 and heading 37, the offset (0, -2.8) becomes about (-1.69,
            // -2.24), and the car is put at (-21.69, 7.76).
            carTo(centre + heading(h) * glm::vec3(s.offset.x, 0.0f, s.offset.y), h + s.turn);
            const auto* finish = bay.getComponent<game::ModernFinish>();
            ASSERT_NE(finish, nullptr);
            // Two separate answers are compared: _blink is the state of this one bay, while the
            // HUD shows that the completion got through to the level.
            EXPECT_EQ(finish->_blink, s.completes);
            EXPECT_EQ(hudCompleted(), s.completes) << "the HUD's completion";
        }
        // The next level's scene replaces this one.
        scene.world().scenes().loadScene("Car_Parking");
        scene.runFrames(1);
    }
}

// [SECTION] Triggers and laps

/// Level 1: a trigger per case, each acting on its own object; the car starts clear of all.
struct TriggerCase {
    const char* why;
    const char* action;
    const char* object;  ///< the id the trigger names
    const char* path;    ///< the object below the level's root
    bool activeAfter;    ///< for explode: the pile's hazard sign
};

// The place in this table also gives each trigger its position, x = -35 + 10 i at z = 80, and the
// file and the test both work it out from the index. A new row therefore needs no coordinates,
// just an object with that id in the file below.
const TriggerCase kTriggers[] = {
    {"an explosive blown up", "explode", "boom", "Props/boom/SignHook", false},
    {"a reverse hint switched on", "activate", "hint", "Props/hint", true},
    {"a hurdle taken away", "deactivate", "cone", "Hurdles/cone", false},
    {"a shuttle taken away", "deactivate", "ferry", "Props/ferry", false},
    {"a car lift taken away", "deactivate", "lift", "Props/lift", false},
    {"a bay closed", "deactivate", "side", "Bays/side", false},
    {"a start hider taken away", "deactivate", "hider", "Props/hider", false},
    {"a checkpoint taken away", "deactivate", "a", "CheckPoints/a", false},
    {"a race line taken away", "deactivate", "line", "line", false},
    {"a reset spot taken away", "deactivate", "reset", "Props/reset", false},
    {"a trigger listed after it taken away", "deactivate", "last", "Props/last", false},
};

Json triggerFile() {
    Json level = Json::parse(R"({
      "start": {"position": [0, 0, -40], "heading": 0},
      "checkpoints": [{"id": "a", "position": [-60, 0, 60], "shape": "sphere", "radius": 2,
                       "start": true,
                       "finish": true}],
      "bays": [{"id": "side", "position": [-60, 0, 30]}],
      "hurdles": [{"id": "cone", "model": "cone", "position": [-60, 0, 0]}],
      "shuttles": [{"id": "ferry", "position": [-60, 0, -20], "target": [-55, 0, -20]}],
      "carLifts": [{"id": "lift", "position": [60, 0, 60],
                    "tween": {"kind": "position", "from": [0, 0, 0], "to": [0, 4, 0],
                              "duration": 3}}],
      "explosives": [{"id": "boom", "position": [60, 0, 30]}],
      "reverseHints": [{"id": "hint", "position": [60, 0, 0]}],
      "startHiders": [{"id": "hider", "position": [60, 0, -20]}],
      "resetTriggers": [{"id": "reset", "position": [60, 0, -40]}],
      "raceLines": [{"id": "line", "position": [-60, 0, -45], "heading": 90}]
    })");
    level["route"] = route({0, 0, 0});
    level["triggers"] = Json::array();
    for (std::size_t i = 0; i < std::size(kTriggers); ++i) {
        level["triggers"].push_back({{"position", {-35.0 + 10.0 * static_cast<double>(i), 0, 80}},
                                     {"tag", "PlayerCollider"},
                                     {"action", kTriggers[i].action},
                                     {"object", kTriggers[i].object}});
    }
    // This trigger comes after the one that names it, so an id must be found even when its object
    // stands later in the list. The car does not go to it, at z = 110; it exists to be switched
    // off.
    level["triggers"].push_back(Json::parse(R"({"id": "last", "position": [0, 0, 110],
                                                "action": "deactivate", "object": "cone"})"));
    return fileWith(Json::array({level}));
}

TEST_F(LevelScene, EachTriggerActsOnTheObjectItsDataNames) {
    buildAndStart(triggerFile(), 1);
    for (std::size_t i = 0; i < std::size(kTriggers); ++i) {
        const TriggerCase& c = kTriggers[i];
        SCOPED_TRACE(c.why);
        SceneObject& target = inLevel(1, c.path);
        // The state before is required to be the opposite of the state after. Otherwise an object
        // that was in its final state from the start would pass without the trigger doing
        // anything.
        ASSERT_EQ(target.activeSelf(), !c.activeAfter) << "before the car arrives";
        carTo({-35.0f + 10.0f * static_cast<float>(i), 0.0f, 80.0f});
        EXPECT_EQ(target.activeSelf(), c.activeAfter) << "once the car is in the trigger";
    }
    EXPECT_FALSE(hudCompleted()) << "no trigger touched the level's end";
}

TEST_F(LevelScene, TheLevelInPlaysRaceLineSetsTheLaps) {
    // Level 1 has no race line and must fall back on 2 laps. Levels 2 and 3 ask for 4 and 7, so
    // the number has to come from the level in play and not from the first or last line in the
    // file. It is already known when the build returns, with no frame run.
    Json levels = Json::array({plainLevel(-20), plainLevel(0), plainLevel(20)});
    levels[1]["raceLines"] = Json::parse(R"([{"id": "line", "position": [0, 0, 30], "laps": 4}])");
    levels[2]["raceLines"] = Json::parse(R"([{"id": "line", "position": [0, 0, 30], "laps": 7}])");
    struct Case {
        int level;
        int laps;
    };
    for (const Case c : {Case{1, 2}, Case{2, 4}, Case{3, 7}}) {
        SCOPED_TRACE(c.level);
        game::resetClassWideState();
        build(fileWith(levels), c.level);
        EXPECT_EQ(built.levels->currentLevelsNumbersOfLaps, c.laps);
        scene.world().scenes().loadScene("Car_Parking");
        scene.runFrames(1);
    }
}

// [SECTION] A file that cannot be read

/// Points the game's data folder at a folder of the test's own for as long as it lives.
class GameDataFolder {
public:
    GameDataFolder() {
        // The old value is copied into a string, as the pointer from getenv may no longer be valid
        // once the variable is changed. No value at all is kept apart from an empty one, so the
        // destructor can restore the exact state.
        if (const char* before = ::getenv("CARPARK_GAME_DATA")) {
            m_before = before;
        }
        // The levels folder has to exist before write is called, since opening a file for writing
        // does not create the folders above it.
        std::filesystem::create_directories(m_folder / "levels");
        ::setenv("CARPARK_GAME_DATA", m_folder.path().c_str(), 1);
    }
    // The setting belongs to the whole process, so it is put back here; tests run later would
    // otherwise look for their data in a folder that is gone. The temporary folder is a member and
    // is still there while this body runs.
    ~GameDataFolder() {
        if (m_before) {
            ::setenv("CARPARK_GAME_DATA", m_before->c_str(), 1);
        } else {
            ::unsetenv("CARPARK_GAME_DATA");
        }
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // on disk before the scene is built from it.
        std::ofstream(m_folder / ("levels/" + name)) << text;
    }

private:
    test::TempFolder m_folder;
    std::optional<std::string> m_before;
};

// [SECTION] Skid marks and brake zones

TEST_F(LevelScene, ThePlayersCarMarksTheGroundInASlideAndBShowsTheLevelsBrakeZones) {
    engine::InputSystem input;
    // The world belongs to the fixture and outlives this local input system, so the system is
    // taken out again at the end of the test. Left in, the world would still refer to it after it
    // had been destroyed.
    scene.world().addSystem(input);
    Json level = plainLevel(0);
    level["brakeZones"] = Json::parse(
        R"([{"position": [0, 0, -30], "heading": 90, "size": [6, 3, 10], "targetSpeed": 30}])");
    buildAndStart(fileWith(Json::array({level})), 1);

    const std::vector<game::Skidmarks*> marks = engine::findObjectsOfType<game::Skidmarks>();
    ASSERT_EQ(marks.size(), 1u) << "one ring for the whole scene";
    const auto* renderer = marks[0]->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh && renderer->sharedMaterial());
    const std::vector<game::WheelSkidmarks*> wheels =
        car()->owner().getComponentsInChildren<game::WheelSkidmarks>();
    ASSERT_EQ(wheels.size(), 4u);
    // The car is given time to come to rest first, so that the marks counted later come from the
    // slide and not from its landing.
    scene.advance(2.0);  // settled on its wheels
    EXPECT_EQ(marks[0]->numMarks, 0) << "a standing car leaves nothing";
    // The car faces +z, so a velocity along +x pushes it straight across its wheels.
    body().setVelocity({10.0f, 0.0f, 0.0f});  // thrown sideways
    scene.advance(0.2);
    // Twenty marks in all, five for each of the four wheels. It is a lower bound for 0.2 s of
    // sliding, so the exact number of physics steps does not matter.
    EXPECT_GE(marks[0]->numMarks, 4 * 5) << "every wheel marks every step of the slide";
    EXPECT_GT(renderer->mesh->vertexCount(), 0);

    SceneObject& zone = inLevel(1, "BrakeZones/BrakeZone");
    const auto* brake = zone.getComponent<game::BrakeZone>();
    ASSERT_NE(brake, nullptr);
    EXPECT_FLOAT_EQ(brake->targetSpeed, 30.0f);
    const auto* volume = zone.getComponent<engine::BoxCollider>();
    ASSERT_TRUE(volume && volume->isTrigger);
    const auto* zones = inLevel(1, "BrakeZones").getComponent<game::BrakeZonesContainer>();
    ASSERT_TRUE(zones && zones->brakeZones.size() == 1);
    EXPECT_FALSE(zones->overlayShown());

    engine::findObjectOfType<game::ReadyToGO>()->StartGame();
    scene.runFrames(1);
    // B switches the overlay on and then off again. The key is let go for a frame between the two,
    // so that the second press counts as a new one and not as the first still held.
    for (const bool shown : {true, false}) {
        engine::Input::pressKey(engine::Key::B);
        scene.runFrames(1);
        engine::Input::releaseKey(engine::Key::B);
        scene.runFrames(1);
        EXPECT_EQ(zones->overlayShown(), shown);
    }
    scene.world().removeSystem(input);
}

// Key C and the pad's Y go on to the next view; the hood view's whole look comes in the frame of
// the press: the car's model and the dashboard ornaments hidden, the cockpit over the view, the
// corner view gone.
TEST_F(LevelScene, TheCameraKeysCycleTheViewsAndTheHoodViewHidesTheCarInThatFrame) {
    engine::InputSystem input;
    scene.world().addSystem(input);
    buildAndStart(fileWith(Json::array({plainLevel(0)})), 1);
    engine::findObjectOfType<game::ReadyToGO>()->StartGame();
    scene.runFrames(1);
    platform::ChaseCamera* chase = platform::ChaseCamera::instance;
    ASSERT_NE(chase, nullptr);
    ASSERT_EQ(chase->cameraMode, platform::CameraMode::TPS);
    const auto* body =
        car()->owner().transform().find("Model/Body")->owner().getComponent<engine::MeshRenderer>();
    // The ornaments are those of prop 0, the one level 1 puts on the dashboard. Their renderers
    // are checked, as the body's is, because the hood view hides them by switching off drawing.
    const std::vector<engine::MeshRenderer*> ornaments =
        built.spawner->dashboardProps.at(0)->getComponentsInChildren<engine::MeshRenderer>();
    ASSERT_FALSE(ornaments.empty());
    engine::SceneObject& picture = *game::HudMenuManager::instance->renderCamera;
    const game::HoodCameraManager* hoodView = game::HoodCameraManager::instance;
    ASSERT_TRUE(hoodView && hoodView->hoodCameraEntities.size() == 1u);
    SceneObject* cockpit = hoodView->hoodCameraEntities.front().get();
    ASSERT_TRUE(cockpit && cockpit->name() == "HoodCockpit") << "the HUD's cockpit";

    struct Press {
        const char* why;
        bool pad;  // the pad's Y, else key C
        platform::CameraMode mode;
    };
    // The presses form one full cycle, third person, hood, top and third person again. Each starts
    // in the view where the last one ended, so the rows cannot be reordered or removed alone. Key
    // and pad alternate to show that both move the same cycle.
    const Press presses[] = {
        {"C: third person to the hood view", false, platform::CameraMode::FPS},
        {"Y: the hood view to the top view", true, platform::CameraMode::TOP},
        {"C: the top view back to third person", false, platform::CameraMode::TPS},
    };
    engine::Input::connectPad(7);
    for (const Press& press : presses) {
        SCOPED_TRACE(press.why);
        picture.setActive(true);  // a near obstacle showed the corner view
        if (press.pad) {
            engine::Input::setPadButton(7, engine::PadButton::Y, true);
        } else {
            engine::Input::pressKey(engine::Key::C);
        }
        // A single frame, so a view that changed at once but hid the car a frame later would fail
        // here.
        scene.runFrames(1);
        // Lets go of the key and the pad button alike, whichever was used. The frame run at the
        // end of the round then passes with nothing held, and the next press is seen as new.
        engine::Input::releaseAll();
        const bool hood = press.mode == platform::CameraMode::FPS;
        EXPECT_EQ(chase->cameraMode, press.mode);
        EXPECT_EQ(body->enabled(), !hood);
        EXPECT_EQ(ornaments.front()->enabled(), !hood);
        EXPECT_EQ(picture.activeSelf(), !hood);
        EXPECT_EQ(cockpit->activeSelf(), hood) << "the cockpit over the view";
        scene.runFrames(1);
    }
    engine::Input::disconnectPad(7);
    scene.world().removeSystem(input);
}

TEST_F(LevelScene, DrivingIntoACameraResetAreaPutsTheCameraBehindTheCar) {
    Json level = plainLevel(0);
    level["cameraResets"] =
        Json::parse(R"([{"id": "turntable", "position": [0, 0, 20], "size": [4, 2, 6]}])");
    buildAndStart(fileWith(Json::array({level})), 1);
    platform::ChaseCamera* chase = platform::ChaseCamera::instance;
    ASSERT_NE(chase, nullptr);
    // The hood view is set by hand, so the later change to third person can come from nothing but
    // the area. The first stop, 20 m from the area's centre, shows that moving the car does not
    // change the view by itself.
    chase->cameraMode = platform::CameraMode::FPS;
    carTo({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(chase->cameraMode, platform::CameraMode::FPS) << "outside it, the view stays";
    carTo({0.0f, 0.5f, 20.0f});
    EXPECT_EQ(chase->cameraMode, platform::CameraMode::TPS);
}

// The brake glow shows over the tail lights, which stay dimly lit, while the car brakes.
TEST_F(LevelScene, ThePlayersCarShowsItsBrakeLightsWhileBraking) {
    engine::InputSystem input;
    scene.world().addSystem(input);
    buildAndStart(fileWith(Json::array({plainLevel(0)})), 1);
    engine::findObjectOfType<game::ReadyToGO>()->StartGame();
    scene.advance(1.0);
    // The glow is a child of the lens object, so the two can be lit apart: the lenses glow through
    // their material's emission, and braking switches the child on and off.
    engine::SceneObject& glow =
        car()->owner().transform().find("Model/BrakeLights/BrakeGlow")->owner();
    const auto* lenses = car()
                             ->owner()
                             .transform()
                             .find("Model/BrakeLights")
                             ->owner()
                             .getComponent<engine::MeshRenderer>();
    EXPECT_TRUE(lenses->sharedMaterial()->emissionEnabled()) << "tail lights on";
    EXPECT_FALSE(glow.activeSelf());
    // A second of driving gives the car speed to brake from, and shows that the glow does not come
    // on with the throttle. S is then held for just 0.1 s, while the car is still rolling.
    engine::Input::pressKey(engine::Key::W);
    scene.advance(1.0);
    engine::Input::releaseKey(engine::Key::W);
    EXPECT_FALSE(glow.activeSelf()) << "driving on";
    engine::Input::pressKey(engine::Key::S);
    scene.advance(0.1);
    EXPECT_TRUE(glow.activeSelf()) << "braking";
    engine::Input::releaseKey(engine::Key::S);
    scene.advance(0.1);
    EXPECT_FALSE(glow.activeSelf()) << "let go";
    scene.world().removeSystem(input);
}

TEST_F(LevelScene, ALevelFileThatFailsToReadBuildsNothing) {
    struct Case {
        const char* why;
        std::optional<std::string> text;  ///< nullopt: no file at all
        const char* logged;
    };
    // Both bad files start from a valid one and change a single value: a link to an id that is not
    // in the file, and the name of another scene. The error can then have just one cause, and the
    // log must give the path of that very entry.
    Json broken = chainFile();
    broken["levels"][0]["checkpoints"][0]["nextPoint"] = "zz";
    Json otherScene = chainFile();
    otherScene["scene"] = "Car_Parking";
    const Case cases[] = {
        {"no file", std::nullopt, "Test_Lot.json"},
        {"not JSON", "{\"scene\": ", "Test_Lot.json"},
        {"a broken link", broken.dump(), "/levels/0/checkpoints/0/nextPoint"},
        {"another scene's file", otherScene.dump(), "/scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Made anew in each round, so the folder starts empty. The first case writes nothing and
        // finds no file, and no case can read what the one before it left.
        GameDataFolder data;
        if (c.text) {
            data.write("Test_Lot.json", *c.text);
        }
        scene.log().clear();
        // The root objects are counted before and after, so a build that failed halfway and left
        // objects behind would be noticed even though its result is empty.
        const std::size_t before = scene.world().activeScene().rootObjects().size();
        // This overload takes the scene's name and reads the file from the data folder itself,
        // unlike the one used in the tests above, which is given a file already parsed.
        const scenes::LevelScene result = scenes::buildLevelScene(kScene);
        EXPECT_FALSE(result.levels);
        EXPECT_FALSE(result.spawner);
        EXPECT_FALSE(result.mainCamera);
        EXPECT_EQ(scene.world().activeScene().rootObjects().size(), before) << "nothing built";
        EXPECT_TRUE(scene.log().contains(c.logged));
    }
}

// Runs without the fixture, since registering scenes needs no level and no player. The names are
// written out here, so changing a scene's registered name fails this test until the expected text
// is changed too.
TEST(LevelScenes, BothEnvironmentsAreRegisteredByNameAndBuildIndex) {
    test::TestScene scene;
    scenes::registerLevelScenes(scene.world().scenes());
    EXPECT_EQ(scene.world().scenes().sceneNameAt(scenes::kCarParkingBuildIndex), "Car_Parking");
    EXPECT_EQ(scene.world().scenes().sceneNameAt(scenes::kCityParkingBuildIndex),
              "City_Car_Parking_Final");
}

}  // namespace
