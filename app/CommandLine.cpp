// app/CommandLine.cpp
#include "app/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>

#include "app/ValueReader.h"
#include "game/core/MConstants.h"

namespace app {

namespace {

// Turns argv into a ParseResult holding either a filled CommandLine or an exit status with text to
// print. CLI11 writes some options straight into a local CommandLine, while the numbers and --out
// stay raw text in TypedValues until readTypedValues reads them after the parse. Rules that span
// several options come last, once it is known which subcommand was parsed. Each refusal returns
// early with commandLine unset, so a caller gets a command only when all these checks have passed.
constexpr int kWrongUsage = 2;
// readPictureSize lets through up to five digits, so 9000x720 is well formed and it is this bound
// that refuses it.
constexpr int kMaxScreenshotSide = 8192;  // px
// Small enough that the value read for --frames fits the int it is cast to.
constexpr std::uint64_t kMostFrames =
    100000;  // before a capture: half an hour at 60 frames a second

constexpr const char* kScriptHelp =
    R"(The game starts at its splash as `carpark` starts it, then the script runs, one
command a line (# starts a comment line; blank lines are skipped):
  click PATH               press the object as a finger would, then one frame
  drag PATH DX DY          from the object's centre by DX DY px (y down), then one frame
  key NAME                 a key (ENTER, ESCAPE, UP, A, F1, ...) or PAD_ and a pad button
                           (PAD_A, PAD_B, PAD_DPAD_DOWN): held one frame, released the next
  wait SECONDS             frames for SECONDS of game time (a decimal, at most 86400)
  expect-scene NAME        the active scene
  expect-active PATH       the object exists and is active
  expect-inactive PATH     the object exists and is inactive
  expect-text PATH TEXT    the object's text is exactly TEXT (the rest of the line)
  expect-toggle PATH on|off
                           the object's toggle is on, or off
  expect-sprite PATH NAME  the object's image shows the picture NAME (e.g. Steering2)
  expect-profile MEMBER VALUE
                           the profile (as `profile show` prints it) holds VALUE, read as
                           JSON, at MEMBER or a path like CarsList/2/isLocked (0-based)
  screenshot FILE          a PNG of the window; skipped headless
PATH is an object's names separated by "/", e.g. Interface/MenuCanvas/MAIN_MENU.
Exit status: 0 the script ran to its end (a JSON summary on standard output); 1 an
expectation failed ("FILE:LINE: the line: expected ..., found ..."); 2 a bad script line,
found before the game starts.)";

struct PictureSize {
    int width = 0;   ///< px
    int height = 0;  ///< px
};

/// "WxH" with each side one to five decimal digits; none for anything else.
std::optional<PictureSize> readPictureSize(std::string_view text) {
    // Digits are checked by hand because std::stoi would also take leading spaces, a sign or
    // trailing text. The limit of five keeps a side at 99999 or less, so std::stoi cannot overflow
    // below.
    const auto isSide = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 5 &&
               std::all_of(digits.begin(), digits.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    // Splits at the first x, so a second one falls into the right half and fails the digit test:
    // "1x2x3" leaves "2x3".
    const std::size_t x = text.find('x');
    // The npos test has to come first, since npos + 1 wraps to 0 and would read the whole text as
    // the height.
    if (x == std::string_view::npos || !isSide(text.substr(0, x)) || !isSide(text.substr(x + 1))) {
        return std::nullopt;
    }
    return PictureSize{std::stoi(std::string(text.substr(0, x))),
                       std::stoi(std::string(text.substr(x + 1)))};
}

/// Accepts "WxH" with both sides within 16 to kMaxScreenshotSide pixels.
struct SizeValidator : CLI::Validator {
    SizeValidator() {
        name_ = "WxH";
        // CLI11 takes an empty string from a validator as acceptance and anything else as the
        // message to show.
        func_ = [](const std::string& text) -> std::string {
            const std::optional<PictureSize> size = readPictureSize(text);
            if (!size) {
                return "expected WIDTHxHEIGHT in pixels, e.g. 1280x720, got \"" + text + "\"";
            }
            // Text that is no size at all was refused above with another message; here 15x720
            // fails on its width and 1280x8193 on its height.
            for (int side : {size->width, size->height}) {
                if (side < 16 || side > kMaxScreenshotSide) {
                    return "each side must be 16 to " + std::to_string(kMaxScreenshotSide) +
                           " pixels, got " + text;
                }
            }
            return {};
        };
    }
};

/// A folder that exists, or a path where one can be made (nothing there yet).
struct DataDirValidator : CLI::Validator {
    DataDirValidator() {
        name_ = "DIR";
        func_ = [](const std::string& text) -> std::string {
            std::error_code ec;
            // The error_code overload reports trouble without throwing. A path with nothing there
            // yields a status that does not exist, which passes.
            const auto status = std::filesystem::status(text, ec);
            if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
                return "\"" + text + "\" exists and is not a folder";
            }
            return {};
        };
    }
};

/// The numbers and paths as typed; CLI11 only gathers them, the one value reader reads them.
struct TypedValues {
    // An option left out stays unset, and readTypedValues then leaves the CommandLine default
    // alone.
    std::optional<std::string> seed;
    std::optional<std::string> level;
    std::optional<std::string> maxSeconds;
    std::optional<std::string> frames;
    std::optional<std::string> out;
};

/// Why a path given is refused; empty when it is fine or not given.
std::string refusedPath(const std::optional<std::string>& path, const char* name) {
    // Only the error of readPath is used, since CLI11 has already stored the path itself in the
    // CommandLine.
    return path ? readPath(*path, name).error : std::string();
}

/// Reads the typed values into `cl` and refuses empty paths; the first refusal, else empty.
std::string readTypedValues(const TypedValues& typed, CommandLine& cl) {
    if (typed.seed) {
        const ValueRead<std::uint64_t> seed =
            readWholeNumber(*typed.seed, "--seed", 0, std::numeric_limits<std::uint64_t>::max());
        if (!seed.value) {
            return seed.error;
        }
        cl.seed = *seed.value;
    }
    if (typed.level) {
        // The upper bound is MAX_LEVELS as it stands while parsing. startUpGame sets it from the
        // level files only when a command runs, so a level accepted here has not been matched
        // against those files.
        const ValueRead<std::uint64_t> level = readWholeNumber(
            *typed.level, "--level", 1, static_cast<std::uint64_t>(game::MConstants::MAX_LEVELS));
        if (!level.value) {
            return level.error;
        }
        cl.level = static_cast<int>(*level.value);
    }
    if (typed.maxSeconds) {
        const ValueRead<double> seconds = readSeconds(*typed.maxSeconds, "--max-seconds");
        if (!seconds.value) {
            return seconds.error;
        }
        cl.maxSeconds = *seconds.value;
    }
    if (typed.frames) {
        const ValueRead<std::uint64_t> frames =
            readWholeNumber(*typed.frames, "--frames", 1, kMostFrames);
        if (!frames.value) {
            return frames.error;
        }
        cl.frames = static_cast<int>(*frames.value);
    }
    if (typed.out) {
        const ValueRead<std::string> out = readPath(*typed.out, "--out");
        if (!out.value) {
            return out.error;
        }
        cl.out = *out.value;
    }
    // Both paths are read before the loop starts, and --data-dir is reported first when both are
    // refused.
    for (const std::string& refused :
         {refusedPath(cl.dataDir, "--data-dir"), refusedPath(cl.file, "--file")}) {
        if (!refused.empty()) {
            return refused;
        }
    }
    return {};
}

// Feeds the IsMember checks of play, screenshot and levels verify from the game's own table, so a
// mode added there is accepted by all three without a change here.
std::vector<std::string> gameModeNames() {
    std::vector<std::string> names;
    for (const auto& entry : game::MConstants::kGameModeNames) {
        names.emplace_back(entry.second);
    }
    return names;
}

}  // namespace

ParseResult parseCommandLine(int argc, const char* const* argv) {
    // The options below hold references to `cl`, `typed` and `size`, which must therefore live
    // until the parse is over. Several subcommands share a member, such as `mode` or `file`; at
    // most one top-level subcommand is accepted, so they do not overwrite each other.
    CommandLine cl;
    TypedValues typed;
    CLI::App app{"CarPark: drive through checkpoints, park in the bay, race the computer cars.",
                 "carpark"};
    app.fallthrough();  // the common options may follow the subcommand too
    app.set_version_flag("--version", "carpark " CARPARK_VERSION);
    app.add_option("--data-dir", cl.dataDir,
                   "Folder for the profile, settings and screenshots "
                   "(default: $XDG_DATA_HOME/carpark)")
        ->check(DataDirValidator());
    app.add_flag("--headless", cl.headless, "Run without a window, sound or real-time pacing");
    app.add_option("--seed", typed.seed, "Seed for every random draw, for a repeatable run");
    // adsOnline has three states: --offline sets false, --ads-online sets true, and with neither
    // it stays unset for probeAnswer to decide. Giving both is a parse error because of the
    // excludes() below.
    CLI::Option* offline = app.add_flag_callback(
        "--offline", [&cl] { cl.adsOnline = false; },
        "Play as if there were no network: no ads, nothing sent");
    app.add_flag_callback(
           "--ads-online", [&cl] { cl.adsOnline = true; },
           "Play as if the network answered: the local ad network shows its ads; nothing sent")
        ->excludes(offline);

    CLI::App* play = app.add_subcommand("play", "Play one level");
    play->add_option("--mode", cl.mode, "Game mode")
        ->required()
        ->check(CLI::IsMember(gameModeNames()));
    play->add_option("--level", typed.level, "Level number, from 1")->required();
    play->add_flag("--autopilot", cl.autopilot, "Let the autopilot drive");
    play->add_flag("--retry", cl.retry, "Play it as a retry of the same level");
    play->add_option("--max-seconds", typed.maxSeconds,
                     "Give up after this many seconds of game time (at most a day)");

    CLI::App* script = app.add_subcommand("script", "Drive the game through its interface");
    // ExistingFile is tested during the parse, so a missing script ends as wrong usage before any
    // game start-up.
    script->add_option("FILE", cl.inputFile, "Script file")->required()->check(CLI::ExistingFile);
    script->footer(kScriptHelp);

    CLI::App* screenshot = app.add_subcommand("screenshot", "Render a scene to a PNG file");
    // The validator only checks the text, so it is kept here and split into width and height after
    // the parse.
    std::string size;
    // This option and the next are kept as pointers so that count() can tell afterwards which of
    // them was typed.
    CLI::Option* shotScene = screenshot->add_option("--scene", cl.scene, "Scene name");
    CLI::Option* shotMode =
        screenshot->add_option("--mode", cl.mode, "Game mode: its level scene, instead of --scene")
            ->check(CLI::IsMember(gameModeNames()));
    screenshot->add_option("--level", typed.level, "Level to show in a level scene (default 1)");
    screenshot->add_option("--out", typed.out, "PNG file to write")->required();
    screenshot->add_option("--size", size, "Picture size")->check(SizeValidator());
    screenshot->add_flag("--autopilot", cl.autopilot,
                         "In a level scene, let the autopilot drive until the capture");
    screenshot->add_option("--frames", typed.frames, "Frames to run before the capture");
    screenshot->add_flag("--stats", cl.stats,
                         "Also print the median frame time, main-thread time, draw calls and "
                         "triangles of the frames run");

    CLI::App* profile = app.add_subcommand("profile", "Show or import the player profile");
    // Plain `carpark profile` is refused, so the dispatch at the end only has to test for show and
    // import.
    profile->require_subcommand(1);
    CLI::App* profileShow = profile->add_subcommand("show", "Print the profile as JSON");
    profileShow->add_option("--file", cl.file, "Profile file (default: the data folder's)");
    CLI::App* profileImport = profile->add_subcommand("import", "Write a profile from JSON");
    profileImport->add_option("FILE", cl.inputFile, "JSON file")
        ->required()
        ->check(CLI::ExistingFile);
    profileImport->add_option("--file", cl.file, "Profile file to write");

    CLI::App* promo = app.add_subcommand("promo", "Show the promotion list");
    promo->require_subcommand(1);
    CLI::App* promoShow = promo->add_subcommand("show", "Print the promotion list as JSON");
    promoShow->add_option("--file", cl.file, "Promotion file (default: the data folder's)");

    CLI::App* levels = app.add_subcommand("levels", "Check the levels");
    levels->require_subcommand(1);
    CLI::App* verify = levels->add_subcommand("verify", "Drive every level with the autopilot");
    verify->add_option("--mode", cl.modeFilter, "Only this game mode")
        ->check(CLI::IsMember(gameModeNames()));

    // Zero subcommands is valid and leaves `command` at its default, PLAY_GAME.
    app.require_subcommand(0, 1);

    ParseResult result;
    try {
        // Help and version arrive as exceptions too, and CLI11 derives them from ParseError, so
        // the ParseError handler must stay last or they would be reported as wrong usage. They
        // return exit code 0 without a command line, so a caller must look at commandLine, not
        // exitCode, to know whether to run anything.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CLI11 passes the request on to the subcommand that was parsed, so `carpark script
        // --help` prints the script help with its footer.
        result.output = app.help();
        return result;
    } catch (const CLI::CallForAllHelp&) {
        result.output = app.help("", CLI::AppFormatMode::All);
        return result;
    } catch (const CLI::CallForVersion&) {
        result.output = "carpark " CARPARK_VERSION "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = kWrongUsage;
        result.error = std::string("carpark: ") + e.what() + "\nRun 'carpark --help' for usage.\n";
        return result;
    }
    // Runs after the parse, so an unknown option or a missing required one is reported before a
    // bad number.
    if (const std::string refused = readTypedValues(typed, cl); !refused.empty()) {
        result.exitCode = kWrongUsage;
        result.error = "carpark: " + refused + "\nRun 'carpark --help' for usage.\n";
        return result;
    }

    // No subcommand means the windowed game, which contradicts --headless. This can only be judged
    // now, because the flag may stand anywhere on the line.
    if (app.get_subcommands().empty() && cl.headless) {
        result.exitCode = kWrongUsage;
        result.error =
            "carpark: the game needs a window; use `carpark script --headless` for "
            "automation\n";
        return result;
    }
    // A CLI11 App converts to true once it has been parsed. For nested commands the innermost one
    // is tested, as the parent alone does not say what to do.
    if (*play) {
        cl.command = Command::PLAY_LEVEL;
    } else if (*script) {
        cl.command = Command::SCRIPT;
    } else if (*screenshot) {
        cl.command = Command::SCREENSHOT;
        // CLI11 could mark either option as required but not "at least one of the two", hence the
        // check by hand.
        if (shotScene->count() == 0 && shotMode->count() == 0) {
            result.exitCode = kWrongUsage;
            result.error =
                "carpark: screenshot: --scene or --mode is required\n"
                "Run 'carpark --help' for usage.\n";
            return result;
        }
        if (shotMode->count() != 0) {
            // Dereferencing `mode` relies on the IsMember check having let through only names from
            // kGameModeNames.
            const auto mode = game::MConstants::gameModeFromName(cl.mode);
            const std::string modeScene =
                game::MConstants::sceneForEnvironment(game::MConstants::environmentForMode(*mode))
                    .value_or("");
            // Giving both options is fine as long as they agree; a --scene other than the mode's
            // own is refused instead of one silently winning.
            if (shotScene->count() != 0 && cl.scene != modeScene) {
                result.exitCode = kWrongUsage;
                result.error = "carpark: screenshot: --mode " + cl.mode + " plays in scene \"" +
                               modeScene + "\", not --scene \"" + cl.scene + "\"\n";
                return result;
            }
            // From here on `scene` is filled whichever option was used.
            cl.scene = modeScene;
        }
        // A --size that was typed has already passed SizeValidator, so no value here means it was
        // left out and 1280x720 stays. With 640x480 the width becomes 640 and the height 480.
        if (const std::optional<PictureSize> picture = readPictureSize(size)) {
            cl.width = picture->width;
            cl.height = picture->height;
        }
    } else if (*profileShow) {
        cl.command = Command::PROFILE_SHOW;
    } else if (*profileImport) {
        cl.command = Command::PROFILE_IMPORT;
    } else if (*promoShow) {
        cl.command = Command::PROMO_SHOW;
    } else if (*verify) {
        cl.command = Command::LEVELS_VERIFY;
    }
    result.commandLine = cl;
    return result;
}

}  // namespace app
