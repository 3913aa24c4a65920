// app/Commands.cpp
#include "app/Commands.h"

#include <iostream>
#include <string>

#include "app/GameCommand.h"
#include "app/GameScenes.h"
#include "app/PlayCommand.h"
#include "app/ProfileCommands.h"
#include "app/ScreenshotCommand.h"
#include "app/ScriptCommand.h"
#include "engine/core/Random.h"
#include "engine/system/Application.h"
#include "game/core/SaveFolder.h"

namespace app {

namespace {

constexpr int kFailed = 1;

/// The commands that run scenes need the game's settings and level counts first.
bool runsScenes(Command command) {
    switch (command) {
        case Command::PLAY_GAME:
        case Command::PLAY_LEVEL:
        case Command::SCRIPT:
        case Command::SCREENSHOT:
        case Command::LEVELS_VERIFY:
            return true;
        case Command::PROFILE_SHOW:
        case Command::PROFILE_IMPORT:
        case Command::PROMO_SHOW:
            return false;
    }
    return false;
}

}  // namespace

int runCommand(const CommandLine& cl) {
    if (cl.dataDir) {
        engine::Application::setPersistentDataPath(*cl.dataDir);
    }
    (void)game::removeStaleSaveTemporaries(engine::Application::persistentDataPath(),
                                           engine::Application::processStartTime());
    if (cl.seed) {
        engine::Random::seed(*cl.seed);
    }
    if (runsScenes(cl.command)) {
        if (const std::string error = startUpGame(); !error.empty()) {
            std::cerr << "carpark: " << error << "\n";
            return kFailed;
        }
    }
    switch (cl.command) {
        case Command::PLAY_GAME:
            return runGame(cl);
        case Command::PLAY_LEVEL:
            return runPlay(cl);
        case Command::SCRIPT:
            return runScriptCommand(cl);
        case Command::SCREENSHOT:
            return runScreenshot(cl);
        case Command::PROFILE_SHOW:
            return showProfile(cl);
        case Command::PROFILE_IMPORT:
            return importProfile(cl);
        case Command::PROMO_SHOW:
            return showPromo(cl);
        case Command::LEVELS_VERIFY:
            return runLevelsVerify(cl);
    }
    return kFailed;
}

}  // namespace app
