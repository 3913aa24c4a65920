// app/PlayCommand.cpp
// [SECTION] The result line
// [SECTION] One level
// [SECTION] play
// [SECTION] levels verify
#include "app/PlayCommand.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <stdlib.h>
#include <vector>

#include "app/DrawnTracks.h"
#include "app/GameLoop.h"
#include "app/GameScenes.h"
#include "app/SavedProgress.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "game/core/PlayerDataController.h"
#include "game/core/PlayerPreferences.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileObjects.h"
#include "game/level/DrawPlayController.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/level/VehicleSpawner.h"
#include "game/ui/GameOverMenuManager.h"
#include "game/vehicle/Autopilot.h"
#include "game/vehicle/LevelRoute.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/common/AdObject.h"

namespace app {

using game::MConstants;
using GameMode = MConstants::GAME_MODES;

namespace {

constexpr int kFailed = 1;
constexpr double kHeadlessLimit = 600.0;  // s of game time a headless level may take by default
constexpr double kAutopilotEndScreenShow = 3.0;  // s of real time before the window closes
constexpr int kFramesToSpawn = 10;        // frames after the load by which the car must stand
constexpr std::uint64_t kVerifySeed = 1;  // the verifier's draws, unless --seed says otherwise

}  // namespace

// [SECTION] The result line

nlohmann::ordered_json outcomeJson(const LevelOutcome& o) {
    return nlohmann::ordered_json{{"mode", std::string(MConstants::gameModeName(o.mode))},
                                  {"level", o.level},
                                  {"result", o.result},
                                  {"seconds", std::round(o.seconds * 100.0) / 100.0},
                                  {"collisions", o.collisions},
                                  {"gold", o.gold},
                                  {"cash", o.cash},
                                  {"xp", o.xp},
                                  {"saved", o.unsaved.empty()}};
}

// [SECTION] One level

namespace {

bool levelEndOpen() {
    const game::GameOverMenuManager* screen = game::GameOverMenuManager::Instance;
    return screen && screen->owner().activeInHierarchy();
}

struct Wallet {
    std::int32_t gold = 0;
    std::int32_t cash = 0;
    std::int32_t xp = 0;
};

Wallet wallet() {
    const game::PlayerDataController* owner = game::PlayerDataController::Instance;
    if (!owner) {
        return {};
    }
    const game::PlayerDataSerializeable& p = owner->playerData;
    return {p.PlayerGold, p.PlayerCash, p.xpoints};
}

}  // namespace

void driveWithAutopilot(platform::VehicleController& car) {
    const game::LevelsManager* holder = game::LevelsManager::instance;
    const game::Level* level = holder ? holder->levelInPlay() : nullptr;
    game::LevelRoute* route =
        level ? level->owner().getComponentInChildren<game::LevelRoute>(true) : nullptr;
    if (const game::DrawPlayController* track = game::DrawPlayController::instance;
        !route && track) {
        route = track->route.get();
    }
    if (!route || route->points.empty()) {
        std::cerr << "carpark: level " << MConstants::CurrentLevelNumber
                  << " has no drive line: the autopilot keeps still\n";
    }
    car.owner().addComponent<game::Autopilot>(
        [route](game::Autopilot& pilot) { pilot.route = route; });
}

LevelRun playLevel(const LevelRunOptions& options) {
    const std::string modeName(MConstants::gameModeName(options.mode));
    const std::string sceneName = sceneOfMode(options.mode);
    const LevelCount levels = countLevels(options.mode);
    if (!levels.error.empty()) {
        return {std::nullopt, levels.error};
    }
    if (options.level > levels.count) {
        return {std::nullopt, "scene \"" + sceneName + "\" has " + std::to_string(levels.count) +
                                  " level" + (levels.count == 1 ? "" : "s") +
                                  "; there is no level " + std::to_string(options.level)};
    }
    const auto defaults =
        game::loadProfileDefaults(engine::Application::gameDataPath() / "defaults.json");
    if (!defaults) {
        return {std::nullopt, defaults.error};
    }

    engine::WindowOptions windowOptions;
    windowOptions.title = "CarPark - " + modeName + " level " + std::to_string(options.level);
    windowOptions.fitDisplay = true;
    GameLoopOptions loopOptions;
    if (!options.headless) {
        game::PlayerPreferences::applyStored();  // the player's volumes, preset and full screen
        loopOptions.window = windowOptions;
    }
    std::string error;
    const std::unique_ptr<GameLoop> loop = GameLoop::open(loopOptions, &error);
    if (!loop) {
        return {std::nullopt, "play needs a window (or --headless): " + error};
    }
    game::PlayerPreferences::applyQuality();  // again: the window's driver sets the default
    engine::World& world = loop->world();
    registerGameScenes(world.scenes());

    // The profile owner, from its template as the main menu makes it; it moves itself into the
    // persistent scene and loads (or creates) the profile.
    world.instantiate(game::playerDataTemplate(*defaults.defaults));
    game::PlayerDataController* profile = game::PlayerDataController::Instance;
    if (!profile) {
        return {std::nullopt, "the profile owner did not start"};
    }

    // What mode and level selection would have set before loading the environment.
    MConstants::CurrentGameMode = options.mode;
    MConstants::CurrentLevelNumber = options.level;
    MConstants::isRetry = options.retry;
    profile->playerData.CurrentEnvironment = MConstants::environmentForMode(options.mode);
    profile->Save();
    const Wallet before = wallet();
    if (options.seed) {
        engine::Random::seed(*options.seed);
    }
    scenes::ensureAdObject();  // as the menu would have made it: banners, pacing, rewards
    world.scenes().loadScene(sceneName);

    loop->frame();  // switches to the level scene at its end
    if (options.beforeSpawn) {
        loop->frame();  // the scene's components start
        options.beforeSpawn();
    }
    // A track the player draws in the window takes as long as the player likes.
    const bool playerDraws =
        options.mode == GameMode::DRAW_N_PLAY && !options.beforeSpawn && !options.headless;
    if (const auto* navigation = engine::findObjectOfType<engine::NavMeshSurface>();
        navigation && !navigation->problem.empty()) {
        return {std::nullopt, navigation->problem};  // its computer cars could not drive
    }
    double seconds = 0.0;
    platform::VehicleController* car = nullptr;
    for (int i = 0;
         (playerDraws || i < kFramesToSpawn) && !car && !engine::Application::quitRequested();
         ++i) {
        loop->frame();
        seconds += world.clock().deltaTime();
        if (game::VehicleSpawner* spawner = game::VehicleSpawner::instance) {
            car = spawner->playerCar.get();
        }
    }
    if (!car) {
        return {std::nullopt, "level " + std::to_string(options.level) + " of scene \"" +
                                  sceneName + "\" spawned no car"};
    }
    if (options.autopilot) {
        driveWithAutopilot(*car);
    } else if (options.headless) {
        car->useDriverInput = false;  // nobody at the wheel: the car stands
        car->commands = {};
        if (options.driver) {
            options.driver(*car);
        }
    }

    // In the window without --max-seconds the player has all the time in the world.
    const double limit = options.maxSeconds.value_or(
        options.headless ? kHeadlessLimit : std::numeric_limits<double>::infinity());
    engine::Application::resetQuit();
    bool ended = false;
    while (!engine::Application::quitRequested() && seconds < limit) {
        loop->frame();
        seconds += world.clock().deltaTime();
        if (levelEndOpen()) {
            loop->frame();  // the screen pays as it opens; one more frame lets every part settle
            ended = true;
            break;
        }
    }

    LevelOutcome outcome;
    outcome.mode = options.mode;
    outcome.level = options.level;
    outcome.result = ended ? (MConstants::isPlayerWin ? "win" : "loss") : "unfinished";
    outcome.seconds = seconds;
    outcome.collisions = MConstants::collisionCount;
    const Wallet after = wallet();
    outcome.gold = after.gold - before.gold;
    outcome.cash = after.cash - before.cash;
    outcome.xp = after.xp - before.xp;
    outcome.unsaved = unsavedProgress();
    if (options.onOutcome) {
        options.onOutcome(outcome);
    }

    // In the window the game goes on until the player closes it: the end screen's next and
    // retry play on in the same scene. The line told of the first level only. Nobody sits at an
    // autopilot's window, so it shows its end screen a moment and closes.
    double shown = 0.0;  // s of real time since the end screen opened
    while (!loop->headless() && ended && !engine::Application::quitRequested() &&
           !(options.autopilot && shown >= kAutopilotEndScreenShow)) {
        loop->frame();
        shown += world.clock().unscaledDeltaTime();
    }
    engine::Application::resetQuit();
    return {outcome, {}};
}

// [SECTION] play

int runPlay(const CommandLine& cl) {
    LevelRunOptions options;
    options.mode = MConstants::gameModeFromName(cl.mode).value_or(GameMode::MODERN);
    options.level = cl.level;
    options.autopilot = cl.autopilot;
    options.retry = cl.retry;
    options.maxSeconds = cl.maxSeconds;
    options.headless = cl.headless;
    if (options.mode == GameMode::DRAW_N_PLAY && (cl.autopilot || cl.headless)) {
        options.beforeSpawn = [seed = cl.seed.value_or(kVerifySeed)] {
            if (game::DrawPlayController* track = game::DrawPlayController::instance) {
                layRandomTrack(*track, seed);
                track->StartGame();
            }
        };
    }
    options.onOutcome = [](const LevelOutcome& outcome) {
        std::cout << outcomeJson(outcome).dump() << std::endl;
    };
    const LevelRun run = playLevel(options);
    if (!run.outcome) {
        std::cerr << "carpark: " << run.error << "\n";
        return kFailed;
    }
    if (!run.outcome->unsaved.empty()) {
        std::cerr << "carpark: " << run.outcome->unsaved << "\n";
        return kFailed;
    }
    return 0;
}

// [SECTION] levels verify

namespace {

/// Where a throwaway profile may go, in order: the folder TMPDIR names, when set; else a folder
/// in memory (the user's runtime folder, then /dev/shm), so the saves of every level wait for no
/// disk; else the system's temporary folder.
std::vector<std::filesystem::path> scratchParents() {
    std::error_code ignored;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(ignored);
    if (const char* chosen = ::getenv("TMPDIR"); chosen && *chosen) {
        return {temporary};
    }
    std::vector<std::filesystem::path> parents;
    if (const char* runtime = ::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        parents.emplace_back(runtime);
    }
    parents.emplace_back("/dev/shm");
    parents.push_back(temporary);
    return parents;
}

/// A fresh folder for a throwaway profile, removed with its files at the end.
class ScratchDataFolder {
public:
    ScratchDataFolder() {
        for (const std::filesystem::path& parent : scratchParents()) {
            std::string pattern = (parent / "carpark-verify-XXXXXX").string();
            if (!parent.empty() && ::mkdtemp(pattern.data())) {
                m_path = pattern;
                return;
            }
        }
    }
    ~ScratchDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace

int runLevelsVerify(const CommandLine& cl) {
    std::vector<GameMode> modes;
    if (cl.modeFilter) {
        modes.push_back(MConstants::gameModeFromName(*cl.modeFilter).value_or(GameMode::MODERN));
    } else {
        for (const auto& [mode, name] : MConstants::kGameModeNames) {
            if (sceneIsBuilt(sceneOfMode(mode))) {
                modes.push_back(mode);
            }
        }
    }

    const ScratchDataFolder folder;
    if (folder.path().empty()) {
        std::cerr << "carpark: no temporary folder for the verifier's profile\n";
        return kFailed;
    }
    engine::Application::setPersistentDataPath(folder.path(),
                                               engine::Application::DataFolderLife::THROWAWAY);

    int played = 0;
    int won = 0;
    int lost = 0;
    double gameSeconds = 0.0;
    const auto wallStart = std::chrono::steady_clock::now();
    for (GameMode mode : modes) {
        const LevelCount levels = countLevels(mode);
        if (!levels.error.empty()) {
            std::cerr << "carpark: " << levels.error << "\n";
            return kFailed;
        }
        const bool drawn = mode == GameMode::DRAW_N_PLAY;
        const int runs = drawn ? kVerifiedTracks : levels.count;
        for (int level = 1; level <= runs; ++level) {
            // Each level as if the game had just started: nothing of the last one carries on.
            if (const std::string error = startUpGame(); !error.empty()) {
                std::cerr << "carpark: " << error << "\n";
                return kFailed;
            }
            LevelRunOptions options;
            options.mode = mode;
            options.level = drawn ? 1 : level;
            options.autopilot = true;
            options.headless = true;
            options.maxSeconds = cl.maxSeconds;
            options.seed = cl.seed.value_or(kVerifySeed);
            if (drawn) {
                // Track n of seed s: the same seed gives the same twenty tracks.
                options.beforeSpawn = [track = *options.seed * kVerifiedTracks + level] {
                    if (game::DrawPlayController* c = game::DrawPlayController::instance) {
                        layRandomTrack(*c, track);
                        c->StartGame();
                    }
                };
            }
            const LevelRun run = playLevel(options);
            if (!run.outcome) {
                std::cerr << "carpark: " << run.error << "\n";
                return kFailed;
            }
            LevelOutcome shown = *run.outcome;
            shown.level = level;  // a drawn track's number
            std::cout << outcomeJson(shown).dump() << std::endl;
            if (!run.outcome->unsaved.empty()) {
                std::cerr << "carpark: " << run.outcome->unsaved << "\n";
                return kFailed;
            }
            ++played;
            won += run.outcome->result == "win" ? 1 : 0;
            lost += run.outcome->result == "loss" ? 1 : 0;
            gameSeconds += run.outcome->seconds;
        }
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const nlohmann::ordered_json summary{{"levels", played},
                                         {"won", won},
                                         {"lost", lost},
                                         {"unfinished", played - won - lost},
                                         {"seconds", std::round(gameSeconds * 100.0) / 100.0},
                                         {"wallSeconds", std::round(wallSeconds * 100.0) / 100.0}};
    std::cout << summary.dump() << std::endl;
    return played > 0 && won == played ? 0 : kFailed;
}

}  // namespace app
