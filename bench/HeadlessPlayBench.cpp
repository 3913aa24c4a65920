// bench/HeadlessPlayBench.cpp
// The game as `play --headless` runs it, every system and the whole interface included, on a
// throwaway profile:
// - the real-time factor: the autopilot drives level 3 of the city for 2 s and for 14 s of game
//   time, and the difference, the cost of 12 s of driving with the start-up taken away, gives
//   how many times faster than real time the headless game runs;
// - the level verifier's work split in two: every parking level (no computer cars) and every
//   race and chase level, each played to its end by the autopilot from a fresh start.
#include <chrono>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/GameScenes.h"
#include "app/PlayCommand.h"
#include "content/Icons.h"
#include "engine/system/Application.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelSceneBuilder.h"

namespace {

constexpr double kShortDrive = 2.0;  // s of game time
constexpr double kLongDrive = 14.0;  // s: the autopilot needs about 16 s to win the level
constexpr int kSeed = 1;             // the verifier's draws

using game::MConstants;

/// A throwaway data folder for the runs of one benchmark.
class ScratchProfile {
public:
    ScratchProfile() {
        content::registerIcons();
        std::filesystem::create_directories(m_folder);
        engine::Application::setPersistentDataPath(m_folder,
                                                   engine::Application::DataFolderLife::THROWAWAY);
    }
    ~ScratchProfile() {
        engine::Application::setPersistentDataPath({});
        std::filesystem::remove_all(m_folder);
    }
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;

private:
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / "carpark-bench-headless-play";
};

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
    const ScratchProfile profile;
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
    state.counters["realtime_factor"] =
        (kLongDrive - kShortDrive) * static_cast<double>(state.iterations()) / drivingSeconds;
}

struct VerifiedLevel {
    MConstants::GAME_MODES mode;
    int level;
};

/// The levels the verifier plays, parking levels or race and chase levels.
std::vector<VerifiedLevel> levelsToVerify(bool withComputerCars) {
    std::vector<VerifiedLevel> out;
    for (const auto& [mode, name] : MConstants::kGameModeNames) {
        const std::string scene = app::sceneOfMode(mode);
        if (scene != scenes::kCarParkingSceneName && scene != scenes::kCityParkingSceneName) {
            continue;
        }
        const scenes::LevelFileLoad load =
            scenes::loadLevelFile(scenes::levelFilePath(scene), scene);
        if (!load.file) {
            return {};
        }
        for (std::size_t i = 0; i < load.file->levels.size(); ++i) {
            if (load.file->levels[i].computerCars.empty() != withComputerCars) {
                out.push_back({mode, static_cast<int>(i) + 1});
            }
        }
    }
    return out;
}

void verifyLevels(benchmark::State& state, bool withComputerCars) {
    const ScratchProfile profile;
    const std::vector<VerifiedLevel> levels = levelsToVerify(withComputerCars);
    for (auto _ : state) {
        for (const VerifiedLevel& v : levels) {
            if (!app::startUpGame().empty()) {
                state.SkipWithError("the game's data did not read");
                return;
            }
            app::LevelRunOptions options;
            options.mode = v.mode;
            options.level = v.level;
            options.autopilot = true;
            options.seed = kSeed;
            if (!app::playLevel(options).outcome) {
                state.SkipWithError("a level did not play");
                return;
            }
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
}

void BM_VerifyParkingLevels(benchmark::State& state) {
    verifyLevels(state, false);
}
void BM_VerifyRaceAndChaseLevels(benchmark::State& state) {
    verifyLevels(state, true);
}

}  // namespace

// The time shown is that of 12 s of driving.
BENCHMARK(BM_HeadlessPlayRealTimeFactor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyParkingLevels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VerifyRaceAndChaseLevels)->Unit(benchmark::kMillisecond)->UseRealTime();
