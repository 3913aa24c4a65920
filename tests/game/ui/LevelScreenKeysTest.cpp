// tests/game/ui/LevelScreenKeysTest.cpp
// Keys and pad buttons press the button they stand for on the first open screen, only while that
// button is shown, once per key press.
#include "game/ui/LevelScreenKeys.h"

#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "tests/support/TestScene.h"

namespace {

using engine::Input;
using engine::Key;
using engine::PadButton;

// A level's screens in the order the HUD lists them: the loading overlay, a dialog over the
// level-end panel, the panel, the pause screen, the HUD itself. Only the HUD is open at first.
struct Screens {
    // Input is static, so keys and pads from an earlier case are cleared before the system joins
    // this world.
    Screens() {
        Input::reset();
        scene.world().addSystem(input);
        loading = &scene.addObject("Loading");
        panel = &scene.addObject("Panel");
        // A child of the panel, so activating the dialog shows it only while the panel is active
        // too.
        dialog = &scene.addObject("Dialog", panel);
        pause = &scene.addObject("Pause");
        hud = &scene.addObject("Hud");
        for (auto* s : {loading, panel, dialog, pause}) {
            s->setActive(false);
        }
        auto& keys = scene.add<game::LevelScreenKeys>("Keys");
        // The order of this list decides which screen answers: the first open one takes the key
        // and those after it do not hear it. The loading entry has no bindings, so while it is
        // open a key finds nothing to press. Within a screen the order of the bindings counts as
        // well, Next before Retry for Enter.
        keys.screens = {
            {"Loading", loading, {}},
            {"Dialog",
             dialog,
             {bind({Key::ENTER}, {PadButton::A}, "Yes", dialog),
              bind({Key::ESCAPE}, {PadButton::B}, "No", dialog)}},
            {"Panel",
             panel,
             {bind({Key::ENTER}, {PadButton::A}, "Next", panel),
              bind({Key::ENTER}, {PadButton::A}, "Retry", panel),
              bind({Key::R}, {}, "Retry", panel)}},
            {"Pause", pause, {bind({Key::ESCAPE, Key::P}, {PadButton::START}, "Resume", pause)}},
            {"Hud", hud, {bind({Key::ESCAPE, Key::P}, {PadButton::START}, "PauseButton", hud)}},
        };
    }
    ~Screens() {
        // Members are destroyed in reverse order, the input system before the scene, so it is
        // taken out of the world first.
        scene.world().removeSystem(input);
        Input::reset();
    }

    // The button named `name` below `parent`, made on first use; counts its clicks.
    game::KeyBinding bind(std::vector<Key> k, std::vector<PadButton> pads, const std::string& name,
                          engine::SceneObject* parent) {
        // Looking up a new name inserts a null pointer, and the reference lets the new button be
        // stored in that place. The second binding of "Retry" finds the first one's button, so
        // Enter and R press the same one and its click counter is attached once.
        engine::Button*& b = buttons[name];
        if (!b) {
            b = &scene.addObject(name, parent).addComponent<engine::Button>();
            // An entry appears in the map with the first click, so a button never pressed leaves
            // no trace, and an empty map means no clicks.
            b->onClick.add([this, name] { ++clicks[name]; });
        }
        return {std::move(k), std::move(pads), b};
    }
    void tap(Key k) {
        Input::pressKey(k);
        scene.runFrames(1);
        Input::releaseKey(k);
        // The frame after the release lets the key be seen as up, so that the next tap counts as a
        // new press.
        scene.runFrames(1);
    }
    void tapPad(PadButton b) {
        // Pad 7 has to be connected by the test beforehand; the constructor does not do it.
        Input::setPadButton(7, b, true);
        scene.runFrames(1);
        Input::setPadButton(7, b, false);
        scene.runFrames(1);
    }

    test::TestScene scene;
    engine::InputSystem input;
    engine::SceneObject *loading, *panel, *dialog, *pause, *hud;
    std::map<std::string, engine::Button*> buttons;
    std::map<std::string, int> clicks;
};

struct KeyCase {
    const char* why;
    // Null leaves the scene as the constructor made it, with only the HUD open.
    std::function<void(Screens&)> arrange;
    Key key;
    // The complete result: a click on a button not listed here fails the case too.
    std::map<std::string, int> clicks;
};

const KeyCase kCases[] = {
    {"playing: Escape presses the pause button", nullptr, Key::ESCAPE, {{"PauseButton", 1}}},
    {"playing: a key of no binding does nothing", nullptr, Key::H, {}},
    {"the panel over the HUD takes Enter for its first shown button",
     [](Screens& s) { s.panel->setActive(true); },
     Key::ENTER,
     {{"Next", 1}}},
    {"Next hidden (a loss): Enter falls to Retry",
     [](Screens& s) {
         s.panel->setActive(true);
         s.buttons["Next"]->owner().setActive(false);
     },
     Key::ENTER,
     {{"Retry", 1}}},
    {"a button that is shown but not interactable is passed over",
     [](Screens& s) {
         s.panel->setActive(true);
         s.buttons["Next"]->interactable = false;
     },
     Key::ENTER,
     {{"Retry", 1}}},
    {"the panel open: Escape of the HUD is not heard",
     [](Screens& s) { s.panel->setActive(true); },
     Key::ESCAPE,
     {}},
    {"a dialog over the panel answers Enter first",
     [](Screens& s) {
         s.panel->setActive(true);
         s.dialog->setActive(true);
     },
     Key::ENTER,
     {{"Yes", 1}}},
    {"the loading overlay holds every key back",
     [](Screens& s) {
         s.panel->setActive(true);
         s.loading->setActive(true);
     },
     Key::R,
     {}},
};

TEST(LevelScreenKeys, AKeyPressesTheButtonOfTheFirstOpenScreen) {
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(c.why);
        Screens s;
        // Calling an empty std::function throws, so rows without a setup skip the call.
        if (c.arrange) {
            c.arrange(s);
        }
        s.tap(c.key);
        EXPECT_EQ(s.clicks, c.clicks);
    }
}

TEST(LevelScreenKeys, PadButtonsOfAnyConnectedPadCount) {
    Screens s;
    // The number is not zero, so looking only at a first pad numbered 0 would miss this one.
    Input::connectPad(7);
    s.tapPad(PadButton::START);
    EXPECT_EQ(s.clicks["PauseButton"], 1);
    // The HUD stays active underneath. The panel comes earlier in the list, so it gets the A
    // button and presses Next, the first of its two bindings for A.
    s.panel->setActive(true);
    s.tapPad(PadButton::A);
    EXPECT_EQ(s.clicks["Next"], 1);
}

TEST(LevelScreenKeys, TheKeyThatOpensAScreenDoesNotAlsoPressItsButtons) {
    // The pause button opens the pause screen, whose Resume listens to the same Escape.
    Screens s;
    // Added after the counting handler from bind, so one click is both counted and opens the
    // screen.
    s.buttons["PauseButton"]->onClick.add([&s] { s.pause->setActive(true); });
    s.buttons["Resume"]->onClick.add([&s] { s.pause->setActive(false); });
    Input::pressKey(Key::ESCAPE);
    // From the second frame on the pause screen is open while Escape is still down. If a held key
    // counted as a press, Resume would be clicked there and close it again.
    s.scene.runFrames(3);  // held down over several frames: still one press
    Input::releaseKey(Key::ESCAPE);
    s.scene.runFrames(1);
    EXPECT_TRUE(s.pause->activeInHierarchy());
    EXPECT_EQ(s.clicks["Resume"], 0);
    // A fresh press now reaches Resume, as the pause screen is listed before the HUD. The pause
    // button's count staying at 1 shows that the same press did not go on to the HUD.
    s.tap(Key::ESCAPE);
    EXPECT_FALSE(s.pause->activeInHierarchy());
    EXPECT_EQ(s.clicks["PauseButton"], 1);
}

}  // namespace
