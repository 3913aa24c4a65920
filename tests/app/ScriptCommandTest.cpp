// tests/app/ScriptCommandTest.cpp
// Scripts as a tester writes them: every bad line refused with where and what before anything
// runs, and each command run on a small interface of its own, headless.
#include "app/ScriptCommand.h"

#include <string>

#include <gtest/gtest.h>

#include "app/GameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerDataController.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileObjects.h"
#include "tests/support/TempFolder.h"

namespace {

using app::ScriptOp;

// Takes the place of the game's scene lookup, which the parser calls to check an expect-scene
// name. Two names are known, one of them with spaces, so "Menu" is refused while "My Holiday Car
// 01" passes.
bool anyScene(std::string_view name) {
    return name == "UIScene" || name == "My Holiday Car 01";
}

app::ScriptParse parse(const std::string& text) {
    // The second argument is the name put in front of each error, as in "menu.script:2: ", so no
    // file of that name has to exist.
    return app::parseScript(text, "menu.script", &anyScene);
}

// Checks the refusals word for word. A change to a message in the parser has to be made in this
// table too, since the whole error text is compared.
TEST(ScriptParse, EachBadLineIsRefusedWithItsLineAndWhatIsWrong) {
    // Printed when the expectation fails, a value this deep would outrun the stack.
    const std::string deepValue =
        "expect-profile CarsList " + std::string(100'000, '[') + "1" + std::string(100'000, ']');
    // Both members borrow their characters. For the last case they come from deepValue, which is
    // therefore declared before the table and outlives it.
    struct Case {
        const char* line;
        const char* error;  ///< after "menu.script:2: "
    };
    // The cases sit close to the limits: trailing blanks do not count as an argument, a drag
    // distance may not pass 16384 px either way, and a wait must be above 0 and at most 86400 s,
    // so 86400.5 is refused. Exponents such as 1e3 are refused even where the value would fit.
    const Case cases[] = {
        {"tap Interface/Play",
         "unknown command \"tap\" (click, drag, key, wait, expect-scene, expect-active, "
         "expect-inactive, expect-text, expect-toggle, expect-sprite, expect-profile, "
         "expect-ad, screenshot)"},
        {"click", "click needs an object path"},
        {"expect-inactive   ", "expect-inactive needs an object path"},
        {"drag Interface/Wheel 40",
         "drag needs an object path and two distances in px: drag PATH DX DY"},
        {"drag 40 0", "drag needs an object path and two distances in px: drag PATH DX DY"},
        {"drag Interface/Wheel left 0", "drag: expected a decimal number, got 'left'"},
        {"drag Interface/Wheel 0 1e3", "drag: expected a decimal number, got '1e3'"},
        {"drag Interface/Wheel 20000 0",
         "drag: expected a number from -16384 to 16384, got '20000'"},
        {"key", "key needs one key name, e.g. key ENTER or key PAD_A"},
        {"key ENTER ESCAPE", "key needs one key name, e.g. key ENTER or key PAD_A"},
        {"key RETURN",
         "unknown key \"RETURN\" (a key name such as ENTER, ESCAPE, UP, A, NUM_1, F1)"},
        {"key UNKNOWN",
         "unknown key \"UNKNOWN\" (a key name such as ENTER, ESCAPE, UP, A, NUM_1, F1)"},
        {"key PAD_Z",
         "unknown pad button \"PAD_Z\" (PAD_ and a pad button: PAD_A, PAD_B, PAD_DPAD_DOWN, ...)"},
        {"wait", "wait needs one number of seconds"},
        {"wait 4s", "wait: expected a decimal number of seconds, got '4s'"},
        {"wait -1", "wait: expected a decimal number of seconds, got '-1'"},
        {"wait nan", "wait: expected a decimal number of seconds, got 'nan'"},
        {"wait 1e308", "wait: expected a decimal number of seconds, got '1e308'"},
        {"wait 0", "wait: expected more than 0 and at most 86400 seconds, got '0'"},
        {"wait 86400.5", "wait: expected more than 0 and at most 86400 seconds, got '86400.5'"},
        {"wait 1 2", "wait needs one number of seconds"},
        {"expect-scene Menu", "no scene named \"Menu\""},
        {"expect-text Interface/Title",
         "expect-text needs an object path and the text: "
         "expect-text PATH TEXT"},
        {"expect-toggle Sound/Toggle yes",
         "expect-toggle needs an object path and on or off: expect-toggle PATH on"},
        {"expect-sprite Steering",
         "expect-sprite needs an object path and a picture's name: expect-sprite PATH NAME"},
        {"expect-profile PlayerGold",
         "expect-profile needs a member and a value: "
         "expect-profile MEMBER VALUE"},
        {"expect-profile PlayerGould 100", "the profile has no member \"PlayerGould\""},
        {"expect-profile CarsList/~2/isLocked true",
         "\"CarsList/~2/isLocked\" is not a path into the profile"},
        {"expect-ad video",
         "expect-ad: expected rewarded, interstitial, app-open, page or none, got 'video'"},
        {"screenshot", "screenshot needs a file name"},
        {deepValue.c_str(), "the value is nested deeper than 256 arrays and objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const app::ScriptParse p = parse(std::string("wait 1\n") + c.line + "\nwait 1\n");
        // One bad line withholds the whole script, including the two good waits, so there is
        // nothing that could be run in part.
        EXPECT_FALSE(p.script);
        // Equality rather than a search: the text must be this one error with its closing newline
        // and nothing else.
        EXPECT_EQ(p.error, std::string("menu.script:2: ") + c.error + "\n");
    }
}

TEST(ScriptParse, EveryBadLineIsToldNotOnlyTheFirst) {
    const app::ScriptParse p = parse("wait 1\nclick\n# fine\nkey RETURN\n");
    EXPECT_FALSE(p.script);
    EXPECT_NE(p.error.find("menu.script:2: "), std::string::npos) << p.error;
    EXPECT_NE(p.error.find("menu.script:4: "), std::string::npos) << p.error;
    // A file that cannot be found is told through the same error field, with the path but no line
    // number.
    EXPECT_EQ(app::loadScript("/no/such/file.script", &anyScene).error,
              "/no/such/file.script: no such file\n");
}

// Reads one script of 14 lines and checks the fields each command fills. Line endings with a
// carriage return, an empty line and blanks around a command must all leave no trace in the steps.
TEST(ScriptParse, ArgumentsAreReadAsTheCommandsTakeThem) {
    const app::ScriptParse p = parse(
        "# the start panel\r\n"
        "\n"
        "   click Interface/MenuCanvas/MAIN_MENU/Play  \n"
        "drag Interface/Steering Wheel -12.5 30\n"
        "key PAD_DPAD_DOWN\n"
        "key ESCAPE\n"
        "wait 4.5\n"
        "expect-scene My Holiday Car 01\n"
        "expect-text Interface/LevelCanvas/Level LEVEL # 3 \n"
        "expect-profile CarsList/2/isLocked false\n"
        "expect-profile PlayerGold 50100\n"
        "expect-profile PlayerGold \"Zel Vio\"\n"
        "expect-profile PlayerGold Zel Vio\n"
        "screenshot shots/menu start.png\n");
    // ASSERT, because the next line dereferences the script and must not be reached without one.
    ASSERT_TRUE(p.script) << p.error;
    const auto& s = p.script->steps;
    // The comment and the empty line make no steps, so 14 lines give 12. The indexing below relies
    // on this count.
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[0].op, ScriptOp::CLICK);
    EXPECT_EQ(s[0].target, "Interface/MenuCanvas/MAIN_MENU/Play");
    // The kept text is the line without its outer blanks. Failure messages quote it, as the run
    // tests below expect.
    EXPECT_EQ(s[0].text, "click Interface/MenuCanvas/MAIN_MENU/Play");
    // The path may hold spaces, because the two distances are taken from the end of the line and
    // whatever is left before them is the path.
    EXPECT_EQ(s[1].target, "Interface/Steering Wheel");
    EXPECT_EQ(s[1].offset, glm::vec2(-12.5f, 30.0f));
    EXPECT_EQ(s[2].padButton, engine::PadButton::DPAD_DOWN);
    // A key step fills either the pad button or the key, and the PAD_ prefix decides which.
    EXPECT_FALSE(s[2].key);
    EXPECT_EQ(s[3].key, engine::Key::ESCAPE);
    EXPECT_DOUBLE_EQ(s[4].seconds, 4.5);
    EXPECT_EQ(s[5].target, "My Holiday Car 01");
    EXPECT_EQ(s[6].target, "Interface/LevelCanvas/Level");
    // The path ends at the first blank and the rest is the expected text. A # inside a line is
    // ordinary text, unlike one that opens a line, and the trailing blank is dropped.
    EXPECT_EQ(s[6].expectedText, "LEVEL # 3");
    // The member path is kept as a JSON pointer, hence the added leading slash. That is also why
    // the ~2 in the table above is refused: a pointer allows only ~0 and ~1 after a tilde.
    EXPECT_EQ(s[7].target, "/CarsList/2/isLocked");
    // The value is read as JSON where it can be, so false becomes a boolean and 50100 below a
    // number, not strings.
    EXPECT_EQ(s[7].expectedValue, false);
    EXPECT_EQ(s[8].expectedValue, 50100);
    EXPECT_EQ(s[9].expectedValue, "Zel Vio");
    // Bare words that are not JSON are taken as a string, which makes Zel Vio equal to the quoted
    // form checked just above.
    EXPECT_EQ(s[10].expectedValue, "Zel Vio");
    EXPECT_EQ(s[11].target, "shots/menu start.png");
}

/// Counts the frames in which ENTER or pad A went down.
class PressCounter final : public engine::Component {
public:
    int enterDowns = 0;
    int padADowns = 0;

private:
    // Asks for the frame in which a press begins, so a key held over two frames adds one. Pad
    // presses are summed over all pads, whichever one the script runner uses.
    void update() override {
        enterDowns += engine::Input::getKeyDown(engine::Key::ENTER) ? 1 : 0;
        for (int pad = 0; pad < engine::Input::padCount(); ++pad) {
            padADowns += engine::Input::getPadButtonDown(engine::PadButton::A, pad) ? 1 : 0;
        }
    }
};

/// A menu of its own: a button that opens a popup with a title, and a drag area.
class ScriptRun : public ::testing::Test {
protected:
    // Builds the interface anew for each test. Input is reset first so that no key or pad state
    // from an earlier test reaches the counter.
    ScriptRun() {
        engine::Input::reset();
        std::string error;
        loop = app::GameLoop::open({}, &error);
        engine::SceneObject& root = engine::SceneObject::create("Interface");
        // The canvas below gets the same 1280 by 720 size, so the positions and sizes given to
        // place are in these reference units.
        root.addComponent<engine::Canvas>().referenceResolution = {1280.0f, 720.0f};
        engine::SceneObject& canvas = engine::RectTransform::create("MenuCanvas", root).owner();
        canvas.getComponent<engine::RectTransform>()->place({0.0f, 0.0f}, {0.0f, 0.0f},
                                                            {1280.0f, 720.0f});

        auto& open = engine::RectTransform::create("Open", canvas);
        open.place({0.0f, 0.0f}, {100.0f, 100.0f}, {200.0f, 80.0f});
        open.owner().addComponent<engine::Image>();
        // The handler captures this and reads popup when the click comes. It can therefore be
        // added here although popup is set further down.
        open.owner().addComponent<engine::Button>().onClick.add([this] { popup->setActive(true); });
        // The text sits on a child of the button, and "expect-text Open OPEN" must still find it,
        // so the lookup goes below the named object.
        auto& label = engine::RectTransform::create("Label", open.owner());
        label.place({0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 80.0f});
        label.owner().addComponent<engine::Text>().text = "OPEN";

        auto& pad = engine::RectTransform::create("Pad", canvas);
        pad.place({0.0f, 0.0f}, {600.0f, 300.0f}, {300.0f, 300.0f});
        pad.owner().addComponent<engine::Image>();
        pad.owner().addComponent<engine::DragArea>();

        auto& popupRect = engine::RectTransform::create("Popup", canvas);
        popupRect.place({0.0f, 0.0f}, {400.0f, 400.0f}, {300.0f, 200.0f});
        popup = &popupRect.owner();
        // Title is never switched off itself. It counts as inactive because its parent is, which
        // "expect-inactive Popup/Title" checks.
        auto& title = engine::RectTransform::create("Title", *popup);
        title.owner().addComponent<engine::Text>().text = "Not enough gold";
        // Closed only after its title is built. The scripts rely on this start state, and a text
        // can still be read while the popup is closed.
        popup->setActive(false);

        auto& sound = engine::RectTransform::create("Sound", canvas);
        sound.place({0.0f, 0.0f}, {1000.0f, 600.0f}, {100.0f, 60.0f});
        sound.owner().addComponent<engine::Image>();
        // Left as it is created, which is on: the first script expects that before it clicks.
        sound.owner().addComponent<engine::Toggle>();

        counter = &engine::SceneObject::create("Keys").addComponent<PressCounter>();
    }
    ~ScriptRun() override { engine::Input::reset(); }

    // Uses EXPECT, since ASSERT cannot return from a function that has a result. A script that
    // does not parse fails the test and gives an empty run instead of dereferencing nothing. The
    // app:: prefix is needed because the fixture has the same name as the result type.
    app::ScriptRun run(const std::string& text) {
        const app::ScriptParse p = app::parseScript(text, "t.script", &anyScene);
        EXPECT_TRUE(p.script) << p.error;
        return p.script ? app::runScript(*p.script, *loop) : app::ScriptRun{};
    }

    const test::TempFolder folder;  // first: the profile owner may write to it as the world goes
    // Members are destroyed in reverse order, so the loop goes while the folder above still
    // exists. Keep the two in this order.
    std::unique_ptr<app::GameLoop> loop;
    // This and the counter below point at things the scene owns. They are set in the constructor
    // and must not be deleted here.
    engine::SceneObject* popup = nullptr;
    PressCounter* counter = nullptr;
};

TEST_F(ScriptRun, ClicksKeysAndWaitsDriveTheGameAndExpectationsHold) {
    // Capturing has to start before the run, because the note about the skipped screenshot is
    // written while the script runs.
    testing::internal::CaptureStderr();
    const app::ScriptRun r =
        run("expect-inactive Interface/MenuCanvas/Popup\n"
            "expect-toggle Sound on\n"
            "click Sound\n"
            "expect-toggle Sound off\n"
            "expect-inactive Popup/Title\n"
            "expect-text Open OPEN\n"
            "click Interface/MenuCanvas/Open\n"
            "expect-active MenuCanvas/Popup\n"
            "expect-text Popup/Title Not enough gold\n"
            "drag Interface/MenuCanvas/Pad 40 -20\n"
            "key ENTER\n"
            "key PAD_A\n"
            "wait 0.5\n"
            "screenshot never.png\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "t.script:14: screenshot never.png skipped: no window headless\n");
    EXPECT_TRUE(r.passed) << r.failure;
    // All 14 lines count as run, the skipped screenshot included: without a window it is noted but
    // does not fail the script.
    EXPECT_EQ(r.stepsRun, 14);
    // A key step lasts two frames but must be seen going down once.
    EXPECT_EQ(counter->enterDowns, 1);
    EXPECT_EQ(counter->padADowns, 1);
    // each click 1 frame, drag 1, each key 2, the wait 30 at the fixed 1/60 s
    EXPECT_NEAR(r.seconds, 37.0 / 60.0, 1e-9);
}

TEST_F(ScriptRun, AFailedExpectationStopsTheScriptAndSaysWhereAndWhat) {
    struct Case {
        const char* line;
        const char* failure;  ///< after "t.script:2: <line>: "
    };
    // Paths may start at any depth, as "Open" shows, but may not skip a level: "Interface/Popup"
    // leaves out MenuCanvas and finds nothing. A missing object and an inactive one are told
    // apart.
    const Case cases[] = {
        {"expect-active Interface/MenuCanvas/Popup",
         "expected \"Interface/MenuCanvas/Popup\" active, found it inactive"},
        {"expect-inactive Open", "expected \"Open\" inactive, found it active"},
        {"expect-active Interface/Popup",
         "expected \"Interface/Popup\" active, found no such "
         "object"},
        {"expect-text Popup/Title Enough gold",
         "expected \"Enough gold\", found \"Not enough gold\""},
        {"expect-text Pad 3", "expected \"Pad\" to read \"3\", found no text on it"},
        {"expect-toggle Sound off", "expected \"Sound\" off, found it on"},
        {"expect-toggle Open on", "expected \"Open\" on, found no toggle on it"},
        {"expect-sprite Popup/Title Coin",
         "expected \"Popup/Title\" to show \"Coin\", found no image on it"},
        {"expect-scene UIScene", "expected scene \"UIScene\", found \"Untitled\""},
        {"click Popup/Title",
         "expected \"Popup/Title\" to take a click, found no active object at \"Popup/Title\""},
        {"expect-profile PlayerGold 100",
         "expected 100, found no profile (no scene has loaded it yet)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The cases share one interface, which works because a failing line changes nothing in it.
        // The ENTER after the line shows whether the script went on.
        const app::ScriptRun r = run(std::string("wait 0.1\n") + c.line + "\nkey ENTER\n");
        EXPECT_FALSE(r.passed);
        // The failed step is counted as run: the wait and the failing line make 2, and the key
        // would make 3.
        EXPECT_EQ(r.stepsRun, 2);
        EXPECT_EQ(r.failure, std::string("t.script:2: ") + c.line + ": " + c.failure);
    }
    // Checked once after the loop, as the counter gathers the presses of all the runs above.
    EXPECT_EQ(counter->enterDowns, 0) << "nothing after a failed line runs";
}

TEST_F(ScriptRun, ProfileMembersAndPathsIntoItsListsCompareAsJson) {
    // Set before the profile owner is created, so whatever it saves goes to the temporary folder
    // and not to a player's real data.
    engine::Application::setPersistentDataPath(folder.path());
    const auto defaults =
        game::loadProfileDefaults(engine::Application::gameDataPath() / "defaults.json");
    ASSERT_TRUE(defaults) << defaults.error;
    // Creating the object from the template is what sets Instance. The expectations read the
    // profile through it, and without it they report that no profile is loaded.
    loop->world().instantiate(game::playerDataTemplate(*defaults.defaults));
    ASSERT_NE(game::PlayerDataController::Instance, nullptr);
    // A value given here, so the checks on gold do not depend on the defaults file. The lock
    // states and the ID below do come from that file.
    game::PlayerDataController::Instance->playerData.PlayerGold = 50100;

    // Numbers compare by value, so 50100.0 matches the whole number 50100.
    const app::ScriptRun passes =
        run("expect-profile PlayerGold 50100\n"
            "expect-profile PlayerGold 50100.0\n"
            "expect-profile CarsList/0/isLocked false\n"
            "expect-profile CarsList/1/isLocked true\n"
            "expect-profile envioronmentList/0/ID 1\n");
    EXPECT_TRUE(passes.passed) << passes.failure;

    // The quotes make the expected value a string, which never equals the boolean true. The
    // message keeps them, so the two can be told apart when read.
    const app::ScriptRun wrongType = run("expect-profile CarsList/1/isLocked \"true\"\n");
    EXPECT_EQ(wrongType.failure,
              "t.script:1: expect-profile CarsList/1/isLocked \"true\": expected \"true\", "
              "found true");
    // A list index is checked when the step runs, not when the script is parsed: this line parses,
    // unlike the misspelt PlayerGould, and then fails with the full pointer in its message.
    const app::ScriptRun beyond = run("expect-profile CarsList/99/isLocked true\n");
    EXPECT_EQ(beyond.failure,
              "t.script:1: expect-profile CarsList/99/isLocked true: expected "
              "true at /CarsList/99/isLocked, found no such member");
}

}  // namespace
