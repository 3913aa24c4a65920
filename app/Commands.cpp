// app/Commands.cpp
#include "app/Commands.h"

#include <iostream>
#include <string_view>

#include "app/PlayCommand.h"
#include "app/ProfileCommands.h"
#include "app/ScreenshotCommand.h"
#include "engine/core/Random.h"
#include "engine/system/Application.h"

namespace app {

namespace {

constexpr int kNotAvailable = 1;

int notAvailable(std::string_view what) {
    std::cerr << "carpark: " << what << " is not available yet\n";
    return kNotAvailable;
}

}  // namespace

int runCommand(const CommandLine& cl) {
    if (cl.dataDir) {
        engine::Application::setPersistentDataPath(*cl.dataDir);
    }
    if (cl.seed) {
        engine::Random::seed(*cl.seed);
    }
    switch (cl.command) {
        case Command::PLAY_GAME:
            return notAvailable("the game window");
        case Command::PLAY_LEVEL:
            return runPlay(cl);
        case Command::SCRIPT:
            return notAvailable("scripted play");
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
    return kNotAvailable;
}

}  // namespace app
