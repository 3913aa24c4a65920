// app/CommandLine.h
// The carpark command line: what the player or a tool asked for, checked before anything runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Command {
    PLAY_GAME,       ///< no subcommand: the game from its first scene
    PLAY_LEVEL,      ///< play --mode M --level N
    SCRIPT,          ///< script FILE
    SCREENSHOT,      ///< screenshot --scene NAME --out FILE.png
    PROFILE_SHOW,    ///< profile show
    PROFILE_IMPORT,  ///< profile import FILE.json
    PROMO_SHOW,      ///< promo show
    LEVELS_VERIFY,   ///< levels verify
};

struct CommandLine {
    Command command = Command::PLAY_GAME;

    // Options every command takes.
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    /// --ads-online (true) or --offline (false): the connectivity probe answers this at once and
    /// sends nothing. Unset: see probeAnswer() (app/Commands.h).
    std::optional<bool> adsOnline;

    // play; screenshot of a level scene (the mode names its scene; the level defaults to 1)
    std::string mode;  ///< a game-mode member name, e.g. "MODERN"
    int level = 0;     ///< 1-based; 0 when not given
    bool autopilot = false;
    bool retry = false;
    std::optional<double> maxSeconds;  ///< s of game time

    // script, profile import: the input file; profile show/import, promo show: --file
    std::string inputFile;
    std::optional<std::string> file;

    // screenshot: --scene, or --mode for that mode's level scene
    std::string scene;
    std::string out;
    int width = 1280;
    int height = 720;
    int frames = 30;
    bool stats = false;  ///< also print the frame's cost (times, draw calls, triangles)

    // levels verify
    std::optional<std::string> modeFilter;
};

/// What parsing produced: a command line to run, or an exit status with text to print.
struct ParseResult {
    std::optional<CommandLine> commandLine;
    int exitCode = 0;    ///< 0 for help and version, 2 for a wrong command line
    std::string output;  ///< for standard output (help, version)
    std::string error;   ///< for standard error
};

ParseResult parseCommandLine(int argc, const char* const* argv);

}  // namespace app
