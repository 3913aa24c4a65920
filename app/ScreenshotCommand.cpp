// app/ScreenshotCommand.cpp
#include "app/ScreenshotCommand.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DrawnTracks.h"
#include "app/GameLoop.h"
#include "app/GameScenes.h"
#include "app/PlayCommand.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameTimer.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerPreferences.h"
#include "game/level/DrawPlayController.h"
#include "game/level/VehicleSpawner.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/common/AdObject.h"
#include "scenes/showcase/MaterialsScene.h"
#include "scenes/showcase/ShowcaseScene.h"

namespace app {

namespace {

constexpr int kFailed = 1;
// Frames left out of the figures: the first ones upload meshes and textures and build shaders.
constexpr std::size_t kWarmUpFrames = 20;

double medianMs(std::vector<double> seconds) {
    if (seconds.empty()) {
        return 0.0;
    }
    const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
    std::nth_element(seconds.begin(), middle, seconds.end());
    return *middle * 1000.0;
}

/// The cost of the frames run, for --stats: medians over the frames after the warm-up, and the
/// last frame's draw calls and triangles.
class FrameFigures final {
public:
    void add(const engine::FrameTimes& times) {
        if (++m_seen > kWarmUpFrames) {
            m_frame.push_back(times.frameSeconds);
            m_mainThread.push_back(times.mainThreadSeconds);
        }
    }
    nlohmann::ordered_json json() const {
        const engine::RenderSystem* render = engine::RenderSystem::instance();
        const engine::RenderStats stats = render ? render->lastFrameStats() : engine::RenderStats{};
        return {{"renderer", render ? render->driverName() : std::string()},
                {"measuredFrames", m_frame.size()},
                {"frameMs", medianMs(m_frame)},
                {"mainThreadMs", medianMs(m_mainThread)},
                {"drawCalls", stats.drawCalls},
                {"shadowDrawCalls", stats.shadowDrawCalls},
                {"triangles", stats.triangles}};
    }

private:
    std::size_t m_seen = 0;
    std::vector<double> m_frame;
    std::vector<double> m_mainThread;
};

}  // namespace

namespace {

/// In draw-and-play, a track laid from the seed stands framed; with the autopilot, it is driven.
void layTrackToShow(const CommandLine& cl) {
    game::DrawPlayController* track = game::DrawPlayController::instance;
    if (!track || game::MConstants::CurrentGameMode != game::MConstants::GAME_MODES::DRAW_N_PLAY) {
        return;
    }
    layRandomTrack(*track, cl.seed.value_or(1));
    if (cl.autopilot) {
        track->StartGame();
    }
}

}  // namespace

int runScreenshot(const CommandLine& cl) {
    GameLoopOptions options;
    options.window = engine::WindowOptions{};
    options.window->title = "CarPark screenshot";
    options.window->width = cl.width;
    options.window->height = cl.height;
    options.window->resizable = false;
    options.window->vsync = false;  // as fast as it draws: nobody watches
    // A fixed step per frame, so the picture does not depend on how fast this machine draws.
    options.realTime = false;
    options.sound = false;
    std::string error;
    const std::unique_ptr<GameLoop> loop = GameLoop::open(options, &error);
    if (!loop) {
        std::cerr << "carpark: screenshot needs a window: " << error << "\n";
        return kFailed;
    }
    game::PlayerPreferences::applyQuality();  // as the game would draw: the same preset rule

    engine::World& world = loop->world();
    scenes::registerShowcaseScene(world.scenes());
    scenes::registerMaterialsScene(world.scenes());
    registerGameScenes(world.scenes());
    if (!world.scenes().hasScene(cl.scene)) {
        std::cerr << "carpark: no scene named \"" << cl.scene
                  << "\" (known: " << scenes::kShowcaseSceneName << ", "
                  << scenes::kMaterialsSceneName;
        for (int i = 0; i < world.scenes().sceneCountInBuildSettings(); ++i) {
            if (const auto name = world.scenes().sceneNameAt(i)) {
                std::cerr << ", " << *name;
            }
        }
        std::cerr << ")\n";
        return kFailed;
    }
    // A level scene shows the level the menus would have chosen: the mode's, level 1 unless given.
    if (const auto mode = game::MConstants::gameModeFromName(cl.mode)) {
        game::MConstants::CurrentGameMode = *mode;
    }
    game::MConstants::CurrentLevelNumber = cl.level > 0 ? cl.level : 1;
    scenes::ensureAdObject();  // as the menu would have made it: a level shows its banner
    world.scenes().loadScene(cl.scene);

    // One frame more than asked: the first only switches to the scene.
    bool driving = false;
    FrameFigures figures;
    for (int i = 0; i <= cl.frames; ++i) {
        loop->frame();
        figures.add(engine::FrameTimer::last());
        if (i == 1) {
            layTrackToShow(cl);
        }
        if (cl.autopilot && !driving) {
            if (const game::VehicleSpawner* spawner = game::VehicleSpawner::instance;
                spawner && spawner->playerCar) {
                driveWithAutopilot(*spawner->playerCar);
                driving = true;
            }
        }
    }
    if (!engine::ScreenCapture::captureScreenshot(cl.out)) {
        std::cerr << "carpark: could not write " << cl.out << "\n";
        return kFailed;
    }
    nlohmann::ordered_json result{{"scene", cl.scene},
                                  {"out", cl.out},
                                  {"width", cl.width},
                                  {"height", cl.height},
                                  {"frames", cl.frames}};
    if (cl.stats) {
        result["stats"] = figures.json();
    }
    std::cout << result.dump() << "\n";
    return 0;
}

}  // namespace app
