// app/ScriptCommand.cpp
// [SECTION] Names of keys and pad buttons
// [SECTION] Checking the script
// [SECTION] Running the script
// [SECTION] script
#include "app/ScriptCommand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <iterator>
#include <memory>

#include "app/GameCommand.h"
#include "app/GameLoop.h"
#include "app/GameScenes.h"
#include "app/SavedProgress.h"
#include "app/ValueReader.h"
#include "engine/core/FileReader.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerDataController.h"
#include "game/core/ProfileJson.h"
#include "platform/ads/AdOverlay.h"

namespace app {

namespace {

// Turns a text with one command a line into typed steps, then plays them against a running game
// and stops at the first that fails. Checking and running are separate passes: parseScript
// collects the errors of all lines and hands out steps only when there are none, so ScriptRunner
// can rely on the fields readArguments filled in for the step's op. Game time advances only
// through ScriptRunner::frame, so an expectation sees the state the last frame left.
// runScriptCommand joins the two passes and turns their outcome into the exit status.
constexpr int kFailed = 1;
constexpr int kBadScript = 2;
// Keeps pad buttons apart from keys that share a name: `key A` is the keyboard key, `key PAD_A`
// the pad button. The prefix is cut off before the lookup in kPadButtonNames.
constexpr std::string_view kPadPrefix = "PAD_";
constexpr std::int32_t kScriptPad = 0x5C01;  ///< the script's own pad id, beside the real ones
constexpr double kLongestDrag = 16384.0;     ///< px each way: twice the largest window side

// [SECTION] Names of keys and pad buttons

/// engine::Key member names, in value order.
constexpr std::array<std::string_view, static_cast<std::size_t>(engine::Key::COUNT)> kKeyNames{
    "UNKNOWN",    "A",        "B",         "C",     "D",          "E",           "F",
    "G",          "H",        "I",         "J",     "K",          "L",           "M",
    "N",          "O",        "P",         "Q",     "R",          "S",           "T",
    "U",          "V",        "W",         "X",     "Y",          "Z",           "NUM_0",
    "NUM_1",      "NUM_2",    "NUM_3",     "NUM_4", "NUM_5",      "NUM_6",       "NUM_7",
    "NUM_8",      "NUM_9",    "SPACE",     "ENTER", "ESCAPE",     "BACKSPACE",   "TAB",
    "UP",         "DOWN",     "LEFT",      "RIGHT", "LEFT_SHIFT", "RIGHT_SHIFT", "LEFT_CTRL",
    "RIGHT_CTRL", "LEFT_ALT", "RIGHT_ALT", "F1",    "F2",         "F3",          "F4",
    "F5",         "F6",       "F7",        "F8",    "F9",         "F10",         "F11",
    "F12"};
// COUNT fixes the array's size, so a missing name leaves an empty last entry and fails here, while
// one name too many does not compile. The order of the earlier names is not checked: a new key's
// name must go at its member's position, because the index is cast straight to engine::Key.
static_assert(kKeyNames.back() == "F12", "a name for every engine::Key member, in order");

/// engine::PadButton member names, in value order.
constexpr std::array<std::string_view, static_cast<std::size_t>(engine::PadButton::COUNT)>
    kPadButtonNames{"A",
                    "B",
                    "X",
                    "Y",
                    "BACK",
                    "START",
                    "LEFT_SHOULDER",
                    "RIGHT_SHOULDER",
                    "DPAD_UP",
                    "DPAD_DOWN",
                    "DPAD_LEFT",
                    "DPAD_RIGHT",
                    "LEFT_STICK",
                    "RIGHT_STICK"};
// Works like the check on kKeyNames: a forgotten name leaves the last entry empty. The index is
// cast to engine::PadButton, so the order matters here too.
static_assert(kPadButtonNames.back() == "RIGHT_STICK",
              "a name for every engine::PadButton member, in order");

// The match is exact and case-sensitive, so "enter" finds nothing where "ENTER" does. The result
// doubles as the enum value for both name tables.
template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<std::string_view, N>& names,
                                   std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}

// [SECTION] Checking the script

struct ScriptCommandName {
    std::string_view name;
    ScriptOp op;
};

// A new command needs a row here with the array size raised, a case in readArguments and a case in
// ScriptRunner::run. The names must stay distinct, as parseScript picks the op by name alone.
constexpr std::array<ScriptCommandName, 13> kCommands{{
    {"click", ScriptOp::CLICK},
    {"drag", ScriptOp::DRAG},
    {"key", ScriptOp::KEY},
    {"wait", ScriptOp::WAIT},
    {"expect-scene", ScriptOp::EXPECT_SCENE},
    {"expect-active", ScriptOp::EXPECT_ACTIVE},
    {"expect-inactive", ScriptOp::EXPECT_INACTIVE},
    {"expect-text", ScriptOp::EXPECT_TEXT},
    {"expect-toggle", ScriptOp::EXPECT_TOGGLE},
    {"expect-sprite", ScriptOp::EXPECT_SPRITE},
    {"expect-profile", ScriptOp::EXPECT_PROFILE},
    {"expect-ad", ScriptOp::EXPECT_AD},
    {"screenshot", ScriptOp::SCREENSHOT},
}};

/// What expect-ad names, in AdPresentation::Kind order, then no ad.
constexpr std::array<std::string_view, 5> kAdKinds{"interstitial", "rewarded", "app-open", "page",
                                                   "none"};

/// The kind of the full-screen ad showing, as expect-ad names it.
std::string adOnScreen() {
    // No overlay at all and an overlay that shows nothing both count as "none", so the kind is
    // read only while an ad is up.
    const platform::AdOverlay* overlay = platform::AdOverlay::current();
    if (!overlay || !overlay->showing()) {
        return "none";
    }
    // The kind's numeric value is the index, so kAdKinds must follow the enum's order, with "none"
    // kept after the real kinds.
    return std::string(kAdKinds[static_cast<std::size_t>(overlay->kind())]);
}

// A carriage return counts as blank, so lines of a file with CRLF endings lose it when trimmed. A
// newline need not be listed, because parseScript has already split the text there.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Narrows the view without copying, so the result lives only as long as the text behind it. A line
// of nothing but blanks comes back empty.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

/// The first word and the rest, both without surrounding blanks.
std::pair<std::string_view, std::string_view> firstWord(std::string_view s) {
    // Expects no leading blank, which would give an empty first word; callers pass trimmed text.
    // "expect-text A/B Well done" splits into "expect-text" and "A/B Well done", and a second call
    // on that rest gives "A/B" and "Well done".
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end])) {
        ++end;
    }
    return {s.substr(0, end), trimmed(s.substr(end))};
}

/// The rest without its last word, and that word.
std::pair<std::string_view, std::string_view> lastWord(std::string_view s) {
    // Scans from the end, so blanks inside the leading part survive: "Big Door 30 -20" gives "Big
    // Door 30" and "-20". A single word comes back as the last word with an empty rest.
    std::size_t start = s.size();
    while (start > 0 && !isBlank(s[start - 1])) {
        --start;
    }
    return {trimmed(s.substr(0, start)), s.substr(start)};
}

// Joins the table's names for the unknown-command message, so a new row in kCommands shows up
// there by itself. The separator is left out while the list is still empty.
std::string commandNames() {
    std::string names;
    for (const ScriptCommandName& c : kCommands) {
        names += (names.empty() ? "" : ", ") + std::string(c.name);
    }
    return names;
}

/// The profile's member names, as `profile show` prints them.
const nlohmann::ordered_json& profileShape() {
    // Built from a default profile on the first call and kept for later ones. It serves only to
    // tell which top-level members exist; its values are not compared with anything.
    static const nlohmann::ordered_json shape = game::profileToJson({});
    return shape;
}

/// What is wrong with the arguments of `step`, or nothing; fills in the step.
std::optional<std::string> readArguments(ScriptStep& step, std::string_view command,
                                         std::string_view args, const SceneExists& sceneExists) {
    const std::string name(command);
    // Each case either returns a message or stores what run() will need for that op. The fields of
    // other ops keep their defaults.
    switch (step.op) {
        case ScriptOp::CLICK:
        case ScriptOp::EXPECT_ACTIVE:
        case ScriptOp::EXPECT_INACTIVE:
            if (args.empty()) {
                return name + " needs an object path";
            }
            // Copies the characters into the step's own string. This matters because args points
            // into the script text, which loadScript drops when it returns.
            step.target = args;
            return std::nullopt;
        case ScriptOp::EXPECT_AD:
            // Only names that adOnScreen can return are let through, so the later check is a plain
            // string comparison and a misspelt kind fails before the game starts.
            if (std::find(kAdKinds.begin(), kAdKinds.end(), args) == kAdKinds.end()) {
                return "expect-ad: expected rewarded, interstitial, app-open, page or none, got '" +
                       std::string(args) + "'";
            }
            step.target = args;
            return std::nullopt;
        case ScriptOp::SCREENSHOT:
            if (args.empty()) {
                return "screenshot needs a file name";
            }
            step.target = args;
            return std::nullopt;
        case ScriptOp::EXPECT_SCENE:
            if (args.empty()) {
                return "expect-scene needs a scene name";
            }
            // Asked while checking, so a misspelt scene is reported with its line instead of
            // failing after the script has played up to it.
            if (!sceneExists(args)) {
                return "no scene named \"" + std::string(args) + "\"";
            }
            step.target = args;
            return std::nullopt;
        case ScriptOp::DRAG: {
            // The distances are taken off the end because the path may contain blanks. "Big Door
            // 30 -20" first yields dy "-20", then dx "30", and leaves the path "Big Door".
            const auto [beforeDy, dy] = lastWord(args);
            const auto [path, dx] = lastWord(beforeDy);
            // Testing the path alone catches each missing argument: "Door 30" gives dy "30", dx
            // "Door" and an empty path.
            if (path.empty()) {
                return "drag needs an object path and two distances in px: drag PATH DX DY";
            }
            const ValueRead<double> x = readDecimal(dx, "drag", -kLongestDrag, kLongestDrag);
            const ValueRead<double> y = readDecimal(dy, "drag", -kLongestDrag, kLongestDrag);
            // One message per line is enough, so when both distances are bad the one for DX is
            // reported.
            if (!x.value || !y.value) {
                return x.value ? y.error : x.error;
            }
            step.target = path;
            step.offset = {static_cast<float>(*x.value), static_cast<float>(*y.value)};
            return std::nullopt;
        }
        case ScriptOp::KEY: {
            const auto [key, extra] = firstWord(args);
            // Exactly one word is accepted; a second one is refused rather than ignored.
            if (key.empty() || !extra.empty()) {
                return "key needs one key name, e.g. key ENTER or key PAD_A";
            }
            // Once the prefix is seen the word is judged as a pad button only, so PAD_FOO gets the
            // pad message and never falls through to the keyboard names.
            if (key.substr(0, kPadPrefix.size()) == kPadPrefix) {
                if (const auto i = indexOf(kPadButtonNames, key.substr(kPadPrefix.size()))) {
                    step.padButton = static_cast<engine::PadButton>(*i);
                    return std::nullopt;
                }
                return "unknown pad button \"" + std::string(key) +
                       "\" (PAD_ and a pad button: PAD_A, PAD_B, PAD_DPAD_DOWN, ...)";
            }
            const auto i = indexOf(kKeyNames, key);
            // Index 0 is UNKNOWN, a placeholder no script may press. The pad table has no such
            // entry: its index 0 is the A button, which is valid.
            if (!i || *i == 0) {
                return "unknown key \"" + std::string(key) +
                       "\" (a key name such as ENTER, ESCAPE, UP, A, NUM_1, F1)";
            }
            step.key = static_cast<engine::Key>(*i);
            return std::nullopt;
        }
        case ScriptOp::WAIT: {
            const auto [word, extra] = firstWord(args);
            if (word.empty() || !extra.empty()) {
                return "wait needs one number of seconds";
            }
            const ValueRead<double> seconds = readSeconds(word, "wait");
            if (!seconds.value) {
                return seconds.error;
            }
            step.seconds = *seconds.value;
            return std::nullopt;
        }
        case ScriptOp::EXPECT_TEXT: {
            // The path ends at the first blank and everything after it is the expected text, with
            // its inner blanks kept.
            const auto [path, text] = firstWord(args);
            if (path.empty() || text.empty()) {
                return "expect-text needs an object path and the text: expect-text PATH TEXT";
            }
            step.target = path;
            step.expectedText = text;
            return std::nullopt;
        }
        case ScriptOp::EXPECT_SPRITE: {
            // Split at the last blank, the other way round from expect-text: here the path may
            // contain blanks and the picture's name may not.
            const auto [path, sprite] = lastWord(args);
            if (path.empty() || sprite.empty()) {
                return "expect-sprite needs an object path and a picture's name: expect-sprite "
                       "PATH NAME";
            }
            step.target = path;
            step.expectedText = sprite;
            return std::nullopt;
        }
        case ScriptOp::EXPECT_TOGGLE: {
            const auto [path, state] = firstWord(args);
            // The whole rest after the path must be exactly "on" or "off", so "on now" is refused
            // along with a missing state.
            if (path.empty() || (state != "on" && state != "off")) {
                return "expect-toggle needs an object path and on or off: expect-toggle PATH on";
            }
            step.target = path;
            step.expectedOn = state == "on";
            return std::nullopt;
        }
        case ScriptOp::EXPECT_PROFILE: {
            const auto [member, value] = firstWord(args);
            if (member.empty() || value.empty()) {
                return "expect-profile needs a member and a value: expect-profile MEMBER VALUE";
            }
            // Only the first name is checked: "CarsList/2/isLocked" looks up "CarsList". What lies
            // below depends on the profile at the time the step runs, and run() reports a missing
            // member there. Without a slash, find gives npos and substr keeps the whole name.
            const std::string top(member.substr(0, member.find('/')));
            if (!profileShape().contains(top)) {
                return "the profile has no member \"" + top + "\"";
            }
            // The leading slash turns the member path into a JSON pointer, so
            // "CarsList/2/isLocked" becomes "/CarsList/2/isLocked".
            step.target = "/" + std::string(member);
            // The pointer is built only to see whether it throws, for example on a "~" not
            // followed by 0 or 1. Catching that here lets run() build it again from the same
            // string without a handler.
            try {
                (void)nlohmann::ordered_json::json_pointer(step.target);
            } catch (const nlohmann::json::exception&) {
                return "\"" + std::string(member) + "\" is not a path into the profile";
            }
            // Refused here, so a failed expectation never prints a value deeper than the checked
            // reader allows.
            if (engine::jsonreader::tooDeepAt(value) != 0) {
                return "the value is nested deeper than " +
                       std::to_string(engine::jsonreader::kMaxDepth) + " arrays and objects";
            }
            // A value that does not read as JSON is a string written without its quotes.
            step.expectedValue = nlohmann::ordered_json::parse(value, nullptr, false);
            // Parsing is told not to throw, so bad JSON arrives as a discarded value. Thus 12
            // stays a number and true a boolean, while a bare word such as abc becomes the string
            // "abc"; to expect the string 12, the script writes "12" with its quotes.
            if (step.expectedValue.is_discarded()) {
                step.expectedValue = std::string(value);
            }
            return std::nullopt;
        }
    }
    // Not reached for the ops listed in ScriptOp, since each case above returns. It gives an op
    // added without a case an error at checking time.
    return "unknown command";
}

}  // namespace

// Goes on after a bad line, so one run reports all of them. The steps point at nothing in `text`,
// which may be gone once this returns.
ScriptParse parseScript(std::string_view text, std::string_view fileName,
                        const SceneExists& sceneExists) {
    Script script;
    script.file = fileName;
    std::string errors;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        // For a last line without a newline, find returns npos, the largest value, and min brings
        // it down to the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers in messages match
        // those an editor shows.
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto [command, args] = firstWord(line);
        // A fresh step for each line, so no key, offset or value carries over from the one before.
        ScriptStep step;
        step.line = lineNumber;
        step.text = line;
        const std::string where = script.file + ":" + std::to_string(lineNumber) + ": ";
        const ScriptCommandName* known = nullptr;
        for (const ScriptCommandName& c : kCommands) {
            known = c.name == command ? &c : known;
        }
        if (!known) {
            errors += where + "unknown command \"" + std::string(command) + "\" (" +
                      commandNames() + ")\n";
            continue;
        }
        step.op = known->op;
        if (const auto wrong = readArguments(step, command, args, sceneExists)) {
            errors += where + *wrong + "\n";
            continue;
        }
        script.steps.push_back(std::move(step));
    }
    // A single bad line withholds the whole script, so a step list with gaps can never be run.
    if (!errors.empty()) {
        return {std::nullopt, errors};
    }
    return {std::move(script), {}};
}

// The read is bounded by the script size limit. A failed read gets its newline here because the
// caller prints the error as it is, just like the lines from parseScript.
ScriptParse loadScript(const std::filesystem::path& file, const SceneExists& sceneExists) {
    const engine::FileText read = engine::readFileText(file, engine::fileLimits::kScript);
    if (!read.text) {
        return {std::nullopt, read.reason + "\n"};
    }
    return parseScript(*read.text, file.string(), sceneExists);
}

namespace {

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// [SECTION] Running the script

class ScriptRunner {
public:
    // Keeps a reference, so the loop must outlive the runner.
    explicit ScriptRunner(GameLoop& loop) : m_loop(loop) {}

    double seconds() const { return m_seconds; }

    /// What went against the step's expectation ("expected ..., found ..."), or nothing.
    std::optional<std::string> run(const ScriptStep& step, std::string_view file) {
        switch (step.op) {
            case ScriptOp::CLICK:
                // The click reports through its result whether the object took it, and a refusal
                // ends the step before any frame runs.
                if (const engine::UiActionResult r = m_loop.ui().click(step.target); !r) {
                    return "expected " + inQuotes(step.target) + " to take a click, found " +
                           r.reason;
                }
                // Gives the game one frame to react, so an expectation on the next line sees the
                // click's effect.
                frame();
                return std::nullopt;
            case ScriptOp::DRAG: {
                const std::optional<engine::UiRect> rect = m_loop.ui().rectOf(step.target);
                if (!rect) {
                    return "expected " + inQuotes(step.target) +
                           " to be a widget on an active canvas, found it is not";
                }
                // The drag starts at the widget's centre as it stands now, and the offset is
                // relative to it: a centre of (100, 50) with "30 -20" ends at (130, 30).
                const glm::vec2 from = rect->center();
                if (const engine::UiActionResult r =
                        m_loop.ui().drag(step.target, from, from + step.offset);
                    !r) {
                    return "expected " + inQuotes(step.target) + " to take a drag, found " +
                           r.reason;
                }
                frame();
                return std::nullopt;
            }
            case ScriptOp::KEY:
                // The frame between press and release is what makes the game see the key held;
                // without it both would fall between the same two frames. The second frame lets
                // the release take effect before the next step.
                press(step, true);
                frame();
                press(step, false);
                frame();
                return std::nullopt;
            case ScriptOp::WAIT: {
                double waited = 0.0;
                // The small tolerance absorbs rounding in the sum: ten frames of 0.1 add up to
                // just under 1.0 and would otherwise cost an eleventh. Whole frames are run, so
                // the wait may overshoot by part of one, and `wait 0` runs none. A quit request
                // ends the wait early, and runScript then fails the next step, if there is one.
                while (waited < step.seconds - 1e-9 && !engine::Application::quitRequested()) {
                    waited += frame();
                }
                return std::nullopt;
            }
            case ScriptOp::EXPECT_SCENE: {
                const std::string& active = m_loop.world().activeScene().name();
                if (active != step.target) {
                    return "expected scene " + inQuotes(step.target) + ", found " +
                           inQuotes(active);
                }
                return std::nullopt;
            }
            case ScriptOp::EXPECT_ACTIVE:
            case ScriptOp::EXPECT_INACTIVE: {
                const bool wantActive = step.op == ScriptOp::EXPECT_ACTIVE;
                const std::string wanted = wantActive ? "active" : "inactive";
                // Inactive objects must be found too, or expect-inactive could not tell a hidden
                // object from a missing one. A missing object fails both commands.
                const engine::SceneObject* o = m_loop.world().findIncludingInactive(step.target);
                if (!o) {
                    return "expected " + inQuotes(step.target) + " " + wanted +
                           ", found no such object";
                }
                if (o->activeInHierarchy() != wantActive) {
                    return "expected " + inQuotes(step.target) + " " + wanted + ", found it " +
                           (wantActive ? "inactive" : "active");
                }
                return std::nullopt;
            }
            case ScriptOp::EXPECT_TEXT: {
                const engine::SceneObject* o = m_loop.world().findIncludingInactive(step.target);
                const engine::Text* text = nullptr;
                if (o) {
                    // A Text on the object itself wins; its children are searched only when it has
                    // none.
                    text = o->getComponent<engine::Text>();
                    text = text ? text : o->getComponentInChildren<engine::Text>(true);
                }
                if (!text) {
                    return "expected " + inQuotes(step.target) + " to read " +
                           inQuotes(step.expectedText) + ", found " +
                           (o ? "no text on it" : "no such object");
                }
                if (text->text != step.expectedText) {
                    return "expected " + inQuotes(step.expectedText) + ", found " +
                           inQuotes(text->text);
                }
                return std::nullopt;
            }
            case ScriptOp::EXPECT_SPRITE: {
                const engine::SceneObject* o = m_loop.world().findIncludingInactive(step.target);
                const engine::Image* image = o ? o->getComponent<engine::Image>() : nullptr;
                if (!image) {
                    return "expected " + inQuotes(step.target) + " to show " +
                           inQuotes(step.expectedText) + ", found " +
                           (o ? "no image on it" : "no such object");
                }
                // An image without a sprite gives an empty name, which never matches because
                // readArguments refuses an empty expected name. The message then says "no picture"
                // instead of showing empty quotes.
                const std::string shown = image->sprite ? image->sprite->name : "";
                if (shown != step.expectedText) {
                    return "expected " + inQuotes(step.expectedText) + ", found " +
                           (image->sprite ? inQuotes(shown) : std::string("no picture"));
                }
                return std::nullopt;
            }
            case ScriptOp::EXPECT_TOGGLE: {
                const char* wanted = step.expectedOn ? "on" : "off";
                const engine::SceneObject* o = m_loop.world().findIncludingInactive(step.target);
                const engine::Toggle* toggle = o ? o->getComponent<engine::Toggle>() : nullptr;
                if (!toggle) {
                    return "expected " + inQuotes(step.target) + " " + wanted + ", found " +
                           (o ? "no toggle on it" : "no such object");
                }
                if (toggle->isOn() != step.expectedOn) {
                    return "expected " + inQuotes(step.target) + " " + wanted + ", found it " +
                           (toggle->isOn() ? "on" : "off");
                }
                return std::nullopt;
            }
            case ScriptOp::EXPECT_PROFILE: {
                const game::PlayerDataController* owner = game::PlayerDataController::Instance;
                if (!owner) {
                    return "expected " + step.expectedValue.dump() +
                           ", found no profile (no scene has loaded it yet)";
                }
                // Converted anew for each step, so the comparison is with the profile in memory at
                // this moment, not with a saved file.
                const nlohmann::ordered_json profile = game::profileToJson(owner->playerData);
                const nlohmann::ordered_json::json_pointer at(step.target);
                // Checked first because at() throws on a path that leads nowhere, such as an index
                // past the end of a list.
                if (!profile.contains(at)) {
                    return "expected " + step.expectedValue.dump() + " at " + step.target +
                           ", found no such member";
                }
                // JSON values are compared by type and content: the number 1 differs from the
                // string "1" and from true, but an integer equals a floating-point number of the
                // same value, so 5.0 matches a stored 5.
                if (profile.at(at) != step.expectedValue) {
                    return "expected " + step.expectedValue.dump() + ", found " +
                           profile.at(at).dump();
                }
                return std::nullopt;
            }
            case ScriptOp::EXPECT_AD: {
                const std::string shown = adOnScreen();
                if (shown != step.target) {
                    return "expected " + inQuotes(step.target) + " on screen, found " +
                           inQuotes(shown);
                }
                return std::nullopt;
            }
            case ScriptOp::SCREENSHOT:
                // Skipping counts as success, so the same script can run both headless and in a
                // window.
                if (m_loop.headless()) {
                    std::cerr << file << ":" << step.line << ": screenshot " << step.target
                              << " skipped: no window headless\n";
                } else if (!engine::ScreenCapture::captureScreenshot(step.target)) {
                    return "expected " + inQuotes(step.target) +
                           " written, found it could not be (see the log)";
                }
                return std::nullopt;
        }
        return std::nullopt;
    }

private:
    // All steps run their frames through here, so the total covers clicks, drags and keys as well
    // as waits. The delta is returned for WAIT to add up its own share.
    double frame() {
        const double delta = m_loop.frame();
        m_seconds += delta;
        return delta;
    }

    // A checked `key` step holds either a key or a pad button, so without a key the pad button is
    // set and can be dereferenced.
    void press(const ScriptStep& step, bool down) {
        if (step.key) {
            if (down) {
                engine::Input::pressKey(*step.key);
            } else {
                engine::Input::releaseKey(*step.key);
            }
            return;
        }
        // The pad is connected at the first PAD_ press and stays connected for later ones; a
        // script that uses no pad button adds no pad to the game.
        if (!m_padConnected) {
            engine::Input::connectPad(kScriptPad);
            m_padConnected = true;
        }
        engine::Input::setPadButton(kScriptPad, *step.padButton, down);
    }

    GameLoop& m_loop;
    double m_seconds = 0.0;
    bool m_padConnected = false;
};

}  // namespace

ScriptRun runScript(const Script& script, GameLoop& loop) {
    ScriptRunner runner(loop);
    ScriptRun result;
    // Clears a request left from before, which would otherwise fail the first step without running
    // it.
    engine::Application::resetQuit();
    for (const ScriptStep& step : script.steps) {
        ++result.stepsRun;
        const std::string where = script.file + ":" + std::to_string(step.line) + ": " + step.text;
        // Tested before each step, so a quit fails the script only if commands remain. A script
        // whose last command makes the game quit still passes.
        if (engine::Application::quitRequested()) {
            result.failure = where + ": expected the game running, found it has quit";
            break;
        }
        if (const auto failed = runner.run(step, script.file)) {
            result.failure = where + ": " + *failed;
            break;
        }
    }
    // The quit request belongs to this run and is cleared, so code that uses the game afterwards
    // does not take it as its own.
    engine::Application::resetQuit();
    // An empty failure can stand for success because each failure text begins with the file and
    // line. A script without steps passes too.
    result.passed = result.failure.empty();
    result.seconds = runner.seconds();
    return result;
}

// [SECTION] script

int runScriptCommand(const CommandLine& cl) {
    // Declared outside the block so that the probe world is destroyed before startGame runs, while
    // the parsed script lives on.
    ScriptParse parsed;
    {
        engine::World probe;  // the game's scene list, for expect-scene
        registerGameScenes(probe.scenes());
        // The lambda refers to the probe, which is enough because the scene check is called only
        // during parsing and is not stored in the script.
        parsed = loadScript(cl.inputFile, [&probe](std::string_view name) {
            return probe.scenes().hasScene(name);
        });
    }
    if (!parsed.script) {
        std::cerr << parsed.error;
        return kBadScript;
    }

    std::string error;
    const std::unique_ptr<GameLoop> game = startGame(cl.headless, &error);
    if (!game) {
        std::cerr << "carpark: script needs a window (or --headless): " << error << "\n";
        return kFailed;
    }
    const ScriptRun run = runScript(*parsed.script, *game);
    if (!run.passed) {
        std::cerr << run.failure << "\n";
        return kFailed;
    }
    // The time is rounded to hundredths: 1.23456 becomes 123.456, then 123, and is printed as
    // 1.23.
    const nlohmann::ordered_json summary{{"script", cl.inputFile},
                                         {"lines", run.stepsRun},
                                         {"seconds", std::round(run.seconds * 100.0) / 100.0}};
    std::cout << summary.dump() << std::endl;
    // Comes after the summary, so a script that ran to its end but left progress unsaved still
    // prints its JSON line and yet exits with 1.
    if (const std::string unsaved = unsavedProgress(); !unsaved.empty()) {
        std::cerr << "carpark: " << unsaved << "\n";
        return kFailed;
    }
    return 0;
}

}  // namespace app
