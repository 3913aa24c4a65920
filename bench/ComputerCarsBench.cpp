// bench/ComputerCarsBench.cpp
// What computer cars cost a level: a frame (one physics step, every car's driver and effects) of
// the parking lot's first level with 5 computer cars lapping it against the same level without
// them, and how much faster than real time a headless 60 s of it runs.
#include <array>
#include <memory>

#include <benchmark/benchmark.h>

#include "content/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/core/MConstants.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/vehicle/ComputerCarController.h"
#include "game/vehicle/WaypointsContainer.h"
#include "scenes/level/ComputerCars.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelNavigation.h"
#include "scenes/level/LevelSceneBuilder.h"

namespace {

constexpr double kStep = 0.02;  // s: one frame is one physics step

/// The lot's first level with its navigation mesh, and `cars` computer cars spread round a lap
/// of its outer lane.
struct LotWithCars {
    engine::World world;
    engine::PhysicsSystem physics{world};
    bool built = false;

    explicit LotWithCars(int cars) {
        content::registerIcons();
        const scenes::LevelFileLoad load = scenes::loadLevelFile(
            scenes::levelFilePath(scenes::kCarParkingSceneName), scenes::kCarParkingSceneName);
        if (!load.file) {
            return;
        }
        game::MConstants::CurrentLevelNumber = 1;
        const scenes::LevelScene scene = scenes::buildLevelScene(*load.file);
        engine::SceneObject* environment = world.find("Environment");
        if (!scene.levels || !environment) {
            return;
        }
        scenes::buildLevelNavigation(*load.file, 1, *environment,
                                     &scene.levels->Levels.front()->owner());
        auto& route = engine::SceneObject::create("Route").addComponent<game::WaypointsContainer>();
        const std::array<glm::vec3, 4> corners{
            {{48, 0, 48}, {-48, 0, 48}, {-48, 0, -48}, {48, 0, -48}}};
        for (const glm::vec3& c : corners) {
            auto& point = engine::SceneObject::create("Waypoint", &route.owner());
            point.transform().setPosition(c);
            route.waypoints.emplace_back(&point);
        }
        for (int i = 0; i < cars; ++i) {  // on the lane up the east side, 12 m apart
            const scenes::Pose start{{48.0f, 0.0f, -36.0f + 12.0f * static_cast<float>(i)}, 0.0f};
            scenes::buildComputerCar(start, {0.8f, 0.3f, 0.2f}, {}, &route);
        }
        for (int i = 0; i < 150; ++i) {  // settled and under way
            world.frame(kStep);
        }
        built = true;
    }
};

void BM_LotFrameWithComputerCars(benchmark::State& state) {
    LotWithCars lot(static_cast<int>(state.range(0)));
    if (!lot.built) {
        state.SkipWithError("the lot level was not built");
        return;
    }
    for (auto _ : state) {
        lot.world.frame(kStep);
    }
    state.counters["computer_cars"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LotFrameWithComputerCars)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_LotHeadless60SecondsWithComputerCars(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto lot = std::make_unique<LotWithCars>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        for (int i = 0; i < 3000; ++i) {  // 60 s of game time
            lot->world.frame(kStep);
        }
        state.PauseTiming();
        lot.reset();
        state.ResumeTiming();
    }
    // Simulated seconds per second of wall time.
    state.counters["realtime_factor"] = benchmark::Counter(
        60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LotHeadless60SecondsWithComputerCars)
    ->Arg(0)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
