// app/ScriptCommand.h
// `carpark script FILE [--headless]`: the game started at its splash exactly as `carpark` starts
// it (in its window, or headless with a fixed frame delta and no renderer or sound device), then
// driven through its interface by the script, one command a line:
//
//   click PATH                 presses and releases at the centre of the object, through the
//                              same path as a finger (UiSystem::click), then runs one frame; an
//                              object the press cannot reach fails like an expectation
//   drag PATH DX DY            goes down at the object's centre, moves DX DY px (x right, y down)
//                              and comes up there, then runs one frame
//   key NAME                   an engine::Key member (ENTER, ESCAPE, UP, A, F1, ...) or PAD_ and
//                              a PadButton member (PAD_A, PAD_B, PAD_DPAD_DOWN) of a pad of the
//                              script's own: held for one frame, released in the next
//   wait SECONDS               frames until SECONDS of game time have passed (a fixed delta
//                              headless, real time in the window), whatever the time scale;
//                              SECONDS is decimal digits with a point at most, up to a day
//   (DX, DY and SECONDS are read by app/ValueReader, as the command line reads its numbers)
//   expect-scene NAME          the active scene is NAME
//   expect-active PATH         the object exists and is active in the hierarchy
//   expect-inactive PATH       the object exists and is not
//   expect-text PATH TEXT      the object's Text (or else the first Text below it) reads TEXT
//                              exactly; TEXT is the rest of the line
//   expect-toggle PATH on|off  the object's Toggle is on, or off
//   expect-sprite PATH NAME    the object's Image shows the picture named NAME (a cockpit item,
//                              an icon: SpriteLibrary's names)
//   expect-profile MEMBER VALUE
//                              the profile as `carpark profile show` prints it holds VALUE
//                              (read as JSON: a number, true, false, null or "a string"; other
//                              text is taken as a string) at MEMBER, a member name or a path
//                              into lists ("CarsList/2/isLocked": the third vehicle)
//   expect-ad KIND             the full-screen ad on screen is of KIND: rewarded, interstitial,
//                              app-open, page (a banner's), or none for no ad at all
//   screenshot FILE            writes what the window shows as a PNG; skipped headless, with a
//                              note on standard error
//
// A line whose first character other than blanks is `#` is a comment; blank lines are skipped.
// PATH names an object by its names separated by "/", the last names of its path from a root of
// the active or the persistent scene ("Interface/MenuCanvas/MAIN_MENU"); a leading "/" anchors
// the first name at a root. Scene names, PATHs and FILEs are the rest of the line, blanks and all.
//
// The whole script is checked before the game starts: a bad line (unknown command, a missing,
// extra or bad argument, an unknown key, scene or profile member) is "<file>:<line>: <what is
// wrong>", exit status 2. A failed expectation stops the script with "<file>:<line>: <the line>:
// expected ..., found ...", exit status 1. A script that runs to its end prints
// {"script":FILE,"lines":N,"seconds":S} (N commands run, S s of game time) and exits 0.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "engine/input/Input.h"

namespace app {

class GameLoop;

enum class ScriptOp {
    CLICK,
    DRAG,
    KEY,
    WAIT,
    EXPECT_SCENE,
    EXPECT_ACTIVE,
    EXPECT_INACTIVE,
    EXPECT_TEXT,
    EXPECT_TOGGLE,
    EXPECT_SPRITE,
    EXPECT_PROFILE,
    EXPECT_AD,
    SCREENSHOT,
};

struct ScriptStep {
    int line = 0;      ///< 1-based, in the file
    std::string text;  ///< the line as written, without surrounding blanks
    ScriptOp op = ScriptOp::WAIT;
    std::string target;  ///< object path, scene name, file, or a JSON pointer into the profile
    std::string expectedText;              ///< expect-text, expect-sprite
    bool expectedOn = false;               ///< expect-toggle
    nlohmann::ordered_json expectedValue;  ///< expect-profile
    glm::vec2 offset{0.0f};                ///< drag: px, x right, y down
    std::optional<engine::Key> key;
    std::optional<engine::PadButton> padButton;
    double seconds = 0.0;  ///< wait: s of game time
};

struct Script {
    std::string file;  ///< as given, for messages
    std::vector<ScriptStep> steps;
};

struct ScriptParse {
    std::optional<Script> script;
    std::string error;  ///< every bad line, "<file>:<line>: <what is wrong>" each, when none
};

/// Whether a scene of this name exists, for `expect-scene`.
using SceneExists = std::function<bool(std::string_view)>;

/// Checks every line of `text`; `fileName` names the file in errors.
[[nodiscard]] ScriptParse parseScript(std::string_view text, std::string_view fileName,
                                      const SceneExists& sceneExists);
[[nodiscard]] ScriptParse loadScript(const std::filesystem::path& file,
                                     const SceneExists& sceneExists);

struct ScriptRun {
    bool passed = false;
    std::string failure;   ///< "<file>:<line>: <the line>: expected ..., found ..."
    int stepsRun = 0;      ///< the failed one included
    double seconds = 0.0;  ///< s of game time the script took
};

/// Runs the script on the game in `loop`, from where it stands.
ScriptRun runScript(const Script& script, GameLoop& loop);

/// The process exit status: 0 the script ran to its end; 1 an expectation failed or no window;
/// 2 a bad script.
int runScriptCommand(const CommandLine& commandLine);

}  // namespace app
