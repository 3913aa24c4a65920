// app/PlayCommand.h
// `carpark play --mode MODE --level N`: one level of a mode's environment scene, from the
// profile's start as the menus would leave it, in the window (the player drives) or headless
// (nobody drives, or the autopilot does), ending with one JSON line on how it went.
// `carpark levels verify [--mode MODE]`: every level of the built scenes driven by the
// autopilot, headless, one JSON line each and a summary.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "game/core/MConstants.h"

namespace platform {
class VehicleController;
}

namespace app {

/// How one level went: what the JSON line of `play` and `levels verify` says.
struct LevelOutcome {
    game::MConstants::GAME_MODES mode = game::MConstants::GAME_MODES::MODERN;
    int level = 0;
    std::string result;     ///< "win", "loss" or "unfinished"
    double seconds = 0.0;   ///< s of game time from the level's first frame to its end
    int collisions = 0;     ///< counted hits (MConstants::collisionCount)
    std::int32_t gold = 0;  ///< paid in the level: the profile's balance after minus before
    std::int32_t cash = 0;
    std::int32_t xp = 0;
    /// Every save up to the line stored the profile; when not, why (exit status 1).
    std::string unsaved;
};

/// {"mode":"AMU","level":1,"result":"win","seconds":12.34,"collisions":0,"gold":..,...,
///  "saved":true}
nlohmann::ordered_json outcomeJson(const LevelOutcome& outcome);

struct LevelRunOptions {
    game::MConstants::GAME_MODES mode = game::MConstants::GAME_MODES::MODERN;
    int level = 1;
    bool autopilot = false;
    bool retry = false;
    /// s of game time after which an unended level counts as unfinished; none: no limit.
    std::optional<double> maxSeconds;
    /// No window, sound or real-time pacing: a fixed frame delta, and nobody at the wheel
    /// unless the autopilot is. Otherwise a window opens and the player drives.
    bool headless = true;
    /// Restarts the random sequence when the level scene loads, for a repeatable run.
    std::optional<std::uint64_t> seed;
    /// Headless and without the autopilot: who drives instead of nobody, given the player's car
    /// once it stands with its devices switched off (a fixed input, for tests of the levels).
    std::function<void(platform::VehicleController&)> driver;
    /// Run once the scene has started, before the car is waited for: lays a drawn track and
    /// starts its drive. Without one, draw-and-play in a window waits for the player's track.
    std::function<void()> beforeSpawn;
    /// Told how the level went as soon as it has ended (or run out of time), before a window
    /// waits for the player to leave the level-end screen.
    std::function<void(const LevelOutcome&)> onOutcome;
};

/// Puts the autopilot at the wheel of `car`, on the drive line of the level in play; without one
/// it says so on standard error and the car keeps still.
void driveWithAutopilot(platform::VehicleController& car);

/// A played level, or why it could not be played (exit status 1 with `error`).
struct LevelRun {
    std::optional<LevelOutcome> outcome;
    std::string error;
};

/// Plays one level in a world of its own, on the profile in the persistent data folder. The
/// level scene is checked first (the mode's scene built, the level in its file), then the
/// window opened.
LevelRun playLevel(const LevelRunOptions& options);

/// The process exit status: 0 played (whatever the result) and saved; 1 no such level, a mode
/// without its scene yet, a data file that does not read, no window, or progress not saved.
int runPlay(const CommandLine& commandLine);

/// 0 only if every level was won and saved; 1 otherwise. Plays on a throwaway profile in a
/// temporary folder, so nobody's progress changes.
int runLevelsVerify(const CommandLine& commandLine);

}  // namespace app
