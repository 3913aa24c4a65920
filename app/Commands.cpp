// app/Commands.cpp
#include "app/Commands.h"

#include <iostream>
#include <optional>
#include <string>

#include "app/GameCommand.h"
#include "app/GameScenes.h"
#include "app/PlayCommand.h"
#include "app/ProfileCommands.h"
#include "app/ScreenshotCommand.h"
#include "app/ScriptCommand.h"
#include "engine/core/Random.h"
#include "engine/system/Application.h"
#include "game/ads/InternetCheck.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFolder.h"
#include "platform/ads/AdNetwork.h"
#include "scenes/common/AdObject.h"

namespace app {

namespace {

// Runs a parsed command in a fixed order: data folder, clearing of stale save temporaries, seed,
// then the command itself. Commands that run scenes first go through startUpGame and setUpAds and
// end by shutting the ad network down; the profile and promotion commands skip all of that. The
// value each command returns becomes the exit status.
constexpr int kFailed = 1;

/// The commands that run scenes need the game's settings and level counts first.
bool runsScenes(Command command) {
    // Without a default label, a compiler can warn here when a new Command is added and not sorted
    // into one of the two groups.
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

/// A headless run's clock is not the wall's: the network, which waits in real time, answers at
/// once there rather than many game seconds late.
void setUpAds(const CommandLine& cl) {
    game::InternetCheck::forcedResult = probeAnswer(cl);
    if (cl.headless) {
        platform::AdNetwork::shared().setAnswerWithinFrame(true);
        // Changes the active settings in place, so it must come after startUpGame, which replaces
        // them whole with those loaded from the file.
        game::AdNetworkSettings& network = game::GameSettings::active().ads.network;
        network.minLatency = 0.0;
        network.maxLatency = 0.0;
        network.startUpLatency = 0.0;
    }
}

int runScenes(const CommandLine& cl) {
    switch (cl.command) {
        case Command::PLAY_GAME:
            return runGame(cl);
        case Command::PLAY_LEVEL:
            return runPlay(cl);
        case Command::SCRIPT:
            return runScriptCommand(cl);
        case Command::SCREENSHOT:
            return runScreenshot(cl);
        case Command::LEVELS_VERIFY:
            return runLevelsVerify(cl);
        // runCommand does not send these here, as runsScenes is false for them; they are listed to
        // keep the switch complete.
        case Command::PROFILE_SHOW:
        case Command::PROFILE_IMPORT:
        case Command::PROMO_SHOW:
            break;
    }
    return kFailed;
}

}  // namespace

std::optional<bool> probeAnswer(const CommandLine& cl) {
    // An explicit flag wins over the automation rule: --headless with --ads-online answers true.
    if (cl.adsOnline) {
        return cl.adsOnline;
    }
    const bool automation =
        cl.headless || cl.command == Command::SCREENSHOT || cl.command == Command::LEVELS_VERIFY;
    // A headless script gets false, while `play` in a window gets nullopt.
    return automation ? std::optional<bool>(false) : std::nullopt;
}

int runCommand(const CommandLine& cl) {
    // Must come first, since the clearing of temporaries just below already works in the
    // persistent data folder.
    if (cl.dataDir) {
        engine::Application::setPersistentDataPath(*cl.dataDir);
    }
    (void)game::removeStaleSaveTemporaries(engine::Application::persistentDataPath(),
                                           engine::Application::processStartTime());
    // Seeded before start-up and scene building, so that draws made there follow the seed as well.
    if (cl.seed) {
        engine::Random::seed(*cl.seed);
    }
    if (runsScenes(cl.command)) {
        // A failure here returns before the ads are set up or any scene command is called.
        if (const std::string error = startUpGame(); !error.empty()) {
            std::cerr << "carpark: " << error << "\n";
            return kFailed;
        }
        setUpAds(cl);
        scenes::setAdsWanted(true);  // the game's commands, not scenes built inside tests
        const int status = runScenes(cl);
        platform::AdNetwork::shared().shutdown();  // its worker stops before the statics go
        return status;
    }
    switch (cl.command) {
        case Command::PROFILE_SHOW:
            return showProfile(cl);
        case Command::PROFILE_IMPORT:
            return importProfile(cl);
        case Command::PROMO_SHOW:
            return showPromo(cl);
        case Command::PLAY_GAME:
        case Command::PLAY_LEVEL:
        case Command::SCRIPT:
        case Command::SCREENSHOT:
        case Command::LEVELS_VERIFY:
            break;  // run above
    }
    return kFailed;
}

}  // namespace app
