// app/PlayCommand.cpp
// [SECTION] The result line
// [SECTION] Checking the level before anything opens
// [SECTION] One level
// [SECTION] play
// [SECTION] levels verify
#include "app/PlayCommand.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerDataController.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileObjects.h"
#include "game/level/Level.h"
#include "game/level/LevelRoute.h"
#include "game/level/LevelsManager.h"
#include "game/level/VehicleSpawner.h"
#include "game/ui/GameOverMenuManager.h"
#include "game/vehicle/Autopilot.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/LevelSceneBuilder.h"

namespace app {

using game::MConstants;
using GameMode = MConstants::GAME_MODES;

namespace {

constexpr int kFailed = 1;
constexpr double kHeadlessLimit = 600.0;  // s of game time a headless level may take by default
constexpr int kFramesToSpawn = 10;        // frames after the load by which the car must stand
constexpr std::uint64_t kVerifySeed = 1;  // the verifier's draws, unless --seed says otherwise

std::string sceneOfMode(GameMode mode) {
    return MConstants::sceneForEnvironment(MConstants::environmentForMode(mode)).value_or("");
}

/// Adds the systems to the world in the game's order and takes them out again when it goes, so
/// the world never holds a system that has ended.
class SystemsInWorld {
public:
    SystemsInWorld(engine::World& world, std::initializer_list<engine::EngineSystem*> systems)
        : m_world(world), m_systems(systems) {
        for (engine::EngineSystem* s : m_systems) {
            m_world.addSystem(*s);
        }
    }
    ~SystemsInWorld() {
        for (auto it = m_systems.rbegin(); it != m_systems.rend(); ++it) {
            m_world.removeSystem(**it);
        }
    }
    SystemsInWorld(const SystemsInWorld&) = delete;
    SystemsInWorld& operator=(const SystemsInWorld&) = delete;

private:
    engine::World& m_world;
    std::vector<engine::EngineSystem*> m_systems;
};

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
                                  {"xp", o.xp}};
}

// [SECTION] Checking the level before anything opens

namespace {

/// Whether the game builds the scene of `mode` (asked of a scene list of its own).
bool sceneIsBuilt(const std::string& sceneName) {
    engine::World probe;
    scenes::registerLevelScenes(probe.scenes());
    return probe.scenes().hasScene(sceneName);
}

struct LevelCount {
    int count = 0;
    std::string error;  ///< empty when counted
};

/// The number of levels of a mode's scene, from its level file.
LevelCount countLevels(GameMode mode) {
    const std::string sceneName = sceneOfMode(mode);
    if (!sceneIsBuilt(sceneName)) {
        return {0, "the " + std::string(MConstants::gameModeName(mode)) + " mode's scene \"" +
                       sceneName + "\" is not available yet"};
    }
    const scenes::LevelFileLoad load =
        scenes::loadLevelFile(scenes::levelFilePath(sceneName), sceneName);
    if (!load.file) {
        return {0, load.error};
    }
    return {static_cast<int>(load.file->levels.size()), {}};
}

}  // namespace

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
                                  " level" + (levels.count == 1 ? "" : "s") + "; there is no level " +
                                  std::to_string(options.level)};
    }
    const auto defaults =
        game::loadProfileDefaults(engine::Application::gameDataPath() / "defaults.json");
    if (!defaults) {
        return {std::nullopt, defaults.error};
    }

    engine::World world;
    scenes::registerLevelScenes(world.scenes());
    std::unique_ptr<engine::Window> window;
    if (!options.headless) {
        engine::WindowOptions windowOptions;
        windowOptions.title = "CarPark - " + modeName + " level " + std::to_string(options.level);
        std::string error;
        window = engine::Window::open(windowOptions, &error);
        if (!window) {
            return {std::nullopt, "play needs a window (or --headless): " + error};
        }
    }
    engine::InputSystem input;
    engine::UiSystem ui(world);
    engine::PhysicsSystem physics(world);
    engine::RenderSystem render(world, window.get());
    engine::AudioSystem audio;
    const SystemsInWorld systems(world, {&input, &ui, &physics, &render, &audio});
    if (window) {
        audio.openDevice();
    }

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
    world.scenes().loadScene(sceneName);

    // A fixed frame headless; in the window each frame as long as the last one took.
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    const auto frame = [&] {
        double delta = engine::HeadlessRunner::kDefaultFrameDelta;
        if (window) {
            const Clock::time_point now = Clock::now();
            delta = std::chrono::duration<double>(now - last).count();
            last = now;
            window->pumpEvents();
        }
        world.frame(delta);
    };

    frame();  // switches to the level scene at its end
    double seconds = 0.0;
    platform::VehicleController* car = nullptr;
    for (int i = 0; i < kFramesToSpawn && !car; ++i) {
        frame();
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
    }

    // In the window without --max-seconds the player has all the time in the world.
    const double limit = options.maxSeconds.value_or(
        options.headless ? kHeadlessLimit : std::numeric_limits<double>::infinity());
    engine::Application::resetQuit();
    bool ended = false;
    while (!engine::Application::quitRequested() && seconds < limit) {
        frame();
        seconds += world.clock().deltaTime();
        if (levelEndOpen()) {
            frame();  // the screen pays as it opens; one more frame lets every part settle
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
    if (options.onOutcome) {
        options.onOutcome(outcome);
    }

    // In the window the game goes on until the player closes it: the end screen's next and
    // retry play on in the same scene. The line told of the first level only.
    while (window && ended && !engine::Application::quitRequested()) {
        frame();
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
    options.onOutcome = [](const LevelOutcome& outcome) {
        std::cout << outcomeJson(outcome).dump() << std::endl;
    };
    const LevelRun run = playLevel(options);
    if (!run.outcome) {
        std::cerr << "carpark: " << run.error << "\n";
        return kFailed;
    }
    return 0;
}

// [SECTION] levels verify

namespace {

/// A fresh folder for a throwaway profile, removed with its files at the end.
class ScratchDataFolder {
public:
    ScratchDataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "carpark-verify-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            m_path = pattern;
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
    engine::Application::setPersistentDataPath(folder.path());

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
        for (int level = 1; level <= levels.count; ++level) {
            // Each level as if the game had just started: no outcome of the last one carries on.
            MConstants::isPlayerWin = false;
            MConstants::isGameStarted = false;
            LevelRunOptions options;
            options.mode = mode;
            options.level = level;
            options.autopilot = true;
            options.headless = true;
            options.maxSeconds = cl.maxSeconds;
            options.seed = cl.seed.value_or(kVerifySeed);
            const LevelRun run = playLevel(options);
            if (!run.outcome) {
                std::cerr << "carpark: " << run.error << "\n";
                return kFailed;
            }
            ++played;
            won += run.outcome->result == "win" ? 1 : 0;
            lost += run.outcome->result == "loss" ? 1 : 0;
            gameSeconds += run.outcome->seconds;
            std::cout << outcomeJson(*run.outcome).dump() << std::endl;
        }
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const nlohmann::ordered_json summary{
        {"levels", played},
        {"won", won},
        {"lost", lost},
        {"unfinished", played - won - lost},
        {"seconds", std::round(gameSeconds * 100.0) / 100.0},
        {"wallSeconds", std::round(wallSeconds * 100.0) / 100.0}};
    std::cout << summary.dump() << std::endl;
    return played > 0 && won == played ? 0 : kFailed;
}

}  // namespace app
