// bench/NavigationBench.cpp
// Cost of building a level's navigation mesh as its scene is built: the static colliders of the
// environment and of the level in play gathered and made into a mesh, for the first level of
// each environment scene.
#include <string_view>

#include <benchmark/benchmark.h>

#include "content/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/core/MConstants.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelNavigation.h"
#include "scenes/level/LevelSceneBuilder.h"

namespace {

void buildNavMesh(benchmark::State& state, std::string_view sceneName) {
    content::registerIcons();
    engine::World world;
    engine::PhysicsSystem physics{world};
    const scenes::LevelFileLoad load =
        scenes::loadLevelFile(scenes::levelFilePath(sceneName), sceneName);
    if (!load.file) {
        state.SkipWithError(load.error.c_str());
        return;
    }
    game::MConstants::CurrentLevelNumber = 1;
    const scenes::LevelScene built = scenes::buildLevelScene(*load.file);
    engine::SceneObject* environment = world.find("Environment");
    if (!built.levels || !environment) {
        state.SkipWithError("the level scene was not built");
        return;
    }
    const engine::SceneObject& level = built.levels->Levels.front()->owner();
    int polygons = 0;
    for (auto _ : state) {
        engine::NavMeshSurface& surface =
            scenes::buildLevelNavigation(*load.file, 1, *environment, &level);
        polygons = surface.mesh ? surface.mesh->polygonCount() : 0;
        surface.mesh.reset();  // the empty objects left behind cost nothing to the next build
    }
    state.counters["polygons"] = polygons;
}

void BM_NavMeshBuildParkingLot(benchmark::State& state) {
    buildNavMesh(state, scenes::kCarParkingSceneName);
}
void BM_NavMeshBuildCity(benchmark::State& state) {
    buildNavMesh(state, scenes::kCityParkingSceneName);
}

}  // namespace

BENCHMARK(BM_NavMeshBuildParkingLot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavMeshBuildCity)->Unit(benchmark::kMillisecond);
