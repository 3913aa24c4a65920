// tests/scenes/level/LevelNavigationTest.cpp
// Every level scene builds the navigation mesh of the level in play from its static colliders;
// a mesh that cannot be built, or a computer car placed off it, is an error naming the level.
#include "scenes/level/LevelNavigation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/core/MConstants.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using game::MConstants;

/// A chaser, which needs no route, starting at `position`.
scenes::ComputerCarData chaserAt(glm::vec3 position) {
    scenes::ComputerCarData car;
    car.position = position;
    car.role = scenes::ComputerCarRole::CHASER;
    return car;
}

class LevelNavigation : public test::LevelScreenFixture {
protected:
    LevelNavigation() { content::registerIcons(); }

    /// The shipped file of `sceneName`.
    scenes::LevelFile shipped(std::string_view sceneName) {
        scenes::LevelFileLoad load =
            scenes::loadLevelFile(scenes::levelFilePath(sceneName), sceneName);
        EXPECT_TRUE(load.file) << load.error;
        return load.file.value_or(scenes::LevelFile{});
    }
    /// Builds `file` with its first level in play.
    scenes::LevelScene buildFirstLevel(const scenes::LevelFile& file) {
        addProfile();
        MConstants::CurrentLevelNumber = 1;
        return scenes::buildLevelScene(file);
    }

    /// The first level of the shipped `sceneName` builds its mesh, and the level's drive line
    /// runs on it: the autopilot drives that line, so a computer car finds its way along it.
    void expectFirstLevelMesh(std::string_view sceneName) {
        scenes::LevelFile file = shipped(sceneName);
        ASSERT_FALSE(file.levels.empty());
        const std::vector<game::RoutePoint>& line = file.levels.front().route;
        ASSERT_FALSE(line.empty());
        file.levels.front().computerCars = {chaserAt(line.front().position)};
        const scenes::LevelScene built = buildFirstLevel(file);

        ASSERT_TRUE(built.navigation);
        EXPECT_EQ(built.navigation->problem, "");
        ASSERT_TRUE(built.navigation->mesh);
        const engine::NavMesh& mesh = *built.navigation->mesh;
        EXPECT_GT(mesh.polygonCount(), 0);
        EXPECT_TRUE(mesh.findPath(line.front().position, line.back().position).complete);
        EXPECT_EQ(scene.log().countContaining("navigation mesh"), 0);
    }

    engine::PhysicsSystem physics{scene.world()};
};

TEST_F(LevelNavigation, TheParkingLotBuildsTheMeshOfItsFirstLevel) {
    expectFirstLevelMesh(scenes::kCarParkingSceneName);
}

TEST_F(LevelNavigation, TheCityBuildsTheMeshOfItsFirstLevel) {
    expectFirstLevelMesh(scenes::kCityParkingSceneName);
}

TEST_F(LevelNavigation, ALevelWithoutComputerCarsBuildsNoMesh) {
    const scenes::LevelScene built = buildFirstLevel(shipped(scenes::kCarParkingSceneName));
    EXPECT_FALSE(built.navigation);
    EXPECT_EQ(engine::findObjectOfType<engine::NavMeshSurface>(), nullptr);
}

TEST_F(LevelNavigation, AComputerCarOffTheMeshIsAnErrorNamingTheLevel) {
    scenes::LevelFile file = shipped(scenes::kCarParkingSceneName);
    ASSERT_FALSE(file.levels.empty());
    scenes::LevelData& level = file.levels.front();
    ASSERT_FALSE(level.route.empty());
    level.computerCars = {chaserAt(level.route.front().position),
                          chaserAt({5000.0f, 0.0f, 5000.0f})};

    const scenes::LevelScene built = buildFirstLevel(file);

    ASSERT_TRUE(built.navigation);
    const std::string expected =
        "scene Car_Parking, level 1: computer car 2 starts off the "
        "navigation mesh at (5000, 0, 5000)";
    EXPECT_EQ(built.navigation->problem, expected);
    EXPECT_EQ(scene.log().count(expected), 1);
}

TEST_F(LevelNavigation, AMeshThatCannotBeBuiltIsAnErrorNamingTheLevel) {
    scenes::LevelFile file;
    file.scene = "Test_Lot";
    file.levels.resize(3);
    engine::SceneObject& bare = scene.addObject("Environment");  // nothing solid to drive on

    const engine::NavMeshSurface& surface = scenes::buildLevelNavigation(file, 3, bare, nullptr);

    const std::string expected =
        "scene Test_Lot, level 3: the navigation mesh cannot be built: no static geometry to "
        "drive on";
    EXPECT_FALSE(surface.mesh);
    EXPECT_EQ(surface.problem, expected);
    EXPECT_EQ(scene.log().count(expected), 1);
}

}  // namespace
