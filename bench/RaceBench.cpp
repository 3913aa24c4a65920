// bench/RaceBench.cpp
// A race with five computer cars against the same level without them: the cost of one frame of
// the level (one physics step with every car's driver, feeler rays and path agent) and how much
// faster than real time 30 s of the race run headless, the player's car on the autopilot. The
// level is the lot's grand prix, level 15 of Car_Parking, as its file holds it.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "content/Icons.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/core/MConstants.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/level/VehicleSpawner.h"
#include "game/ui/ClassWideState.h"
#include "game/vehicle/Autopilot.h"
#include "game/vehicle/LevelRoute.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelSceneBuilder.h"

namespace {

constexpr double kFrame = 0.02;  // s: one frame is one physics step
constexpr int kRaceLevel = 15;
constexpr int kRaceFrames = 1500;  // 30 s of game time

/// The race level built and started: its cars on the grid, the autopilot at the player's wheel.
struct Race {
    engine::World world;
    engine::PhysicsSystem physics{world};
    bool ready = false;
    engine::Ref<platform::VehicleController> player;

    explicit Race(bool withComputerCars) {
        content::registerIcons();
        game::resetClassWideState();
        const std::string_view scene = scenes::kCarParkingSceneName;
        scenes::LevelFileLoad load = scenes::loadLevelFile(scenes::levelFilePath(scene), scene);
        if (!load.file || load.file->levels.size() < kRaceLevel) {
            return;
        }
        if (!withComputerCars) {
            scenes::LevelData& level = load.file->levels[kRaceLevel - 1];
            level.computerCars.clear();
            level.waypoints = {};
        }
        game::MConstants::CurrentLevelNumber = kRaceLevel;
        const scenes::LevelScene built = scenes::buildLevelScene(*load.file);
        world.frame(kFrame);  // the spawner puts the player's car on the grid
        game::VehicleSpawner* spawner = built.spawner.get();
        game::Level* level = built.levels ? built.levels->levelInPlay() : nullptr;
        if (!spawner || !spawner->playerCar || !level) {
            return;
        }
        auto* route = level->getComponent<game::LevelRoute>();
        spawner->playerCar->owner().addComponent<game::Autopilot>(
            [route](game::Autopilot& a) { a.route = route; });
        game::MConstants::isGameStarted = true;  // GO: the computer cars set off
        player = spawner->playerCar;
        ready = true;
    }
};

void raceFrame(benchmark::State& state, bool withComputerCars) {
    Race race(withComputerCars);
    if (!race.ready) {
        state.SkipWithError("the race level was not built");
        return;
    }
    for (int i = 0; i < 100; ++i) {  // off the grid: every car under way
        race.world.frame(kFrame);
    }
    for (auto _ : state) {
        race.world.frame(kFrame);
    }
    state.counters["player_kmh"] = race.player ? race.player->speed() : 0.0f;  // it races
}

void raceRealTime(benchmark::State& state, bool withComputerCars) {
    for (auto _ : state) {
        state.PauseTiming();
        auto race = std::make_unique<Race>(withComputerCars);
        if (!race->ready) {
            state.SkipWithError("the race level was not built");
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < kRaceFrames; ++i) {
            race->world.frame(kFrame);
        }
        state.PauseTiming();
        race.reset();
        state.ResumeTiming();
    }
    // Simulated seconds per second of wall time.
    state.counters["realtime_factor"] =
        benchmark::Counter(kRaceFrames * kFrame * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_RaceFrameFiveComputerCars(benchmark::State& state) {
    raceFrame(state, true);
}
void BM_RaceFrameNoComputerCars(benchmark::State& state) {
    raceFrame(state, false);
}
void BM_RaceHeadless30SecondsFiveComputerCars(benchmark::State& state) {
    raceRealTime(state, true);
}
void BM_RaceHeadless30SecondsNoComputerCars(benchmark::State& state) {
    raceRealTime(state, false);
}

}  // namespace

// 30 s of the race each: longer, the race would be over and the cars standing.
BENCHMARK(BM_RaceFrameFiveComputerCars)->Iterations(kRaceFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaceFrameNoComputerCars)->Iterations(kRaceFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaceHeadless30SecondsFiveComputerCars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceHeadless30SecondsNoComputerCars)->Unit(benchmark::kMillisecond);
