// bench/HeadlessPlayBench.cpp
// The game as `play --headless` runs it, every system and the whole interface included: the
// autopilot drives level 3 of the city for 2 s and for 14 s of game time on a throwaway
// profile, and the difference, the cost of 12 s of driving with the start-up taken away, gives
// how many times faster than real time the headless game runs.
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/PlayCommand.h"
#include "content/Icons.h"
#include "engine/system/Application.h"

namespace {

constexpr double kShortDrive = 2.0;  // s of game time
constexpr double kLongDrive = 14.0;  // s: the autopilot needs about 16 s to win the level
constexpr int kSeed = 7;

double secondsToPlay(double gameSeconds) {
    app::LevelRunOptions options;
    options.mode = game::MConstants::GAME_MODES::MODERN;
    options.level = 3;
    options.autopilot = true;
    options.maxSeconds = gameSeconds;
    options.seed = kSeed;
    const auto start = std::chrono::steady_clock::now();
    const app::LevelRun run = app::playLevel(options);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return run.outcome ? took.count() : -1.0;
}

void BM_HeadlessPlayRealTimeFactor(benchmark::State& state) {
    content::registerIcons();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "carpark-bench-headless-play";
    std::filesystem::create_directories(folder);
    engine::Application::setPersistentDataPath(folder,
                                               engine::Application::DataFolderLife::THROWAWAY);
    double drivingSeconds = 0.0;
    for (auto _ : state) {
        const double shortRun = secondsToPlay(kShortDrive);
        const double longRun = secondsToPlay(kLongDrive);
        if (shortRun < 0.0 || longRun < 0.0) {
            state.SkipWithError("the level did not play");
            break;
        }
        state.SetIterationTime(longRun - shortRun);
        drivingSeconds += longRun - shortRun;
    }
    engine::Application::setPersistentDataPath({});
    std::filesystem::remove_all(folder);
    state.counters["realtime_factor"] =
        (kLongDrive - kShortDrive) * static_cast<double>(state.iterations()) / drivingSeconds;
}

}  // namespace

// The time shown is that of 12 s of driving.
BENCHMARK(BM_HeadlessPlayRealTimeFactor)->UseManualTime()->Unit(benchmark::kMillisecond);
