// app/GameCommand.cpp
#include "app/GameCommand.h"

#include <iostream>

#include "app/GameScenes.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "game/core/PlayerPreferences.h"

namespace app {

namespace {

// Starts the game at its splash and, for the windowed game, runs frames until a quit is requested.
// startGame registers the scenes before loading the splash by its build index, then runs one
// unshown frame; runGame adds the loop around it.
constexpr int kFailed = 1;
constexpr int kSplashBuildIndex = 0;

}  // namespace

std::unique_ptr<GameLoop> startGame(bool headless, std::string* error) {
    game::PlayerPreferences::applyStored();  // before the window opens, so it opens as left
    GameLoopOptions options;
    if (!headless) {
        options.window = engine::WindowOptions{.fitDisplay = true};
    }
    std::unique_ptr<GameLoop> loop = GameLoop::open(options, error);
    if (loop) {
        registerGameScenes(loop->world().scenes());
        loop->world().scenes().loadScene(kSplashBuildIndex);
        loop->frameUnshown();  // the splash becomes the active scene at its end
    }
    return loop;
}

int runGame(const CommandLine&) {
    std::string error;
    const std::unique_ptr<GameLoop> game = startGame(false, &error);
    if (!game) {
        std::cerr << "carpark: the game needs a window: " << error << "\n";
        return kFailed;
    }
    // A quit request left from earlier would otherwise end the loop before its first frame.
    engine::Application::resetQuit();
    while (!engine::Application::quitRequested()) {
        game->frame();
    }
    engine::Application::resetQuit();
    return 0;
}

}  // namespace app
