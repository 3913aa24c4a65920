// tests/game/ui/InputHintSwitchTest.cpp
// The hint for the device in use: before any input a connected pad's, else the keyboard's; then
// always the device that was used last, whatever it was before.
#include "game/ui/InputHintSwitch.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestScene.h"

namespace {

using engine::Input;
using game::InputDevice;

// Small functions play a player's actions on the input state, and a table pairs one action before
// the hint component exists with one after it. Each row builds its own scene, runs the first
// action and a frame, adds the component with its three hints, then runs the second action and
// compares which hint is active. The input state is static and outlives the scene, so it is reset
// before and after each row.
void noInput() {}
void connectPad() {
    Input::connectPad(5);
}
void pressKey() {
    Input::pressKey(engine::Key::A);
}
void click() {
    Input::pressMouse(engine::MouseButton::LEFT);
}
void touch() {
    Input::touchDown(1, {200.0f, 300.0f});
}
void padButton() {
    // Connects the pad itself, since the row that uses this starts with a click and no pad.
    Input::connectPad(5);
    Input::setPadButton(5, engine::PadButton::A, true);
}
void padTrigger() {
    Input::connectPad(5);
    Input::setPadAxis(5, engine::PadAxis::RIGHT_TRIGGER, 0.6f);
}
void mouseMoveOnly() {
    Input::moveMouse({400.0f, 100.0f});
}

struct HintCase {
    const char* why;
    std::function<void()> before;  // as the level starts
    std::function<void()> then;    // a moment later
    const char* shown;
};

const HintCase kCases[] = {
    {"nothing connected but the keyboard", noInput, noInput, "Keys"},
    {"a pad connected at the start", connectPad, noInput, "Pad"},
    {"a click after the keyboard", noInput, click, "Pointer"},
    {"a touch over a connected pad", connectPad, touch, "Pointer"},
    {"a key over a connected pad", connectPad, pressKey, "Keys"},
    {"a pad button after a click", click, padButton, "Pad"},
    {"a pad trigger after a key", pressKey, padTrigger, "Pad"},
    {"moving the mouse alone is no use of it", noInput, mouseMoveOnly, "Keys"},
};

TEST(InputHintSwitch, ShowsTheHintOfTheDeviceUsedLast) {
    for (const HintCase& c : kCases) {
        SCOPED_TRACE(c.why);
        Input::reset();
        test::TestScene scene;
        engine::InputSystem input;
        scene.world().addSystem(input);
        c.before();
        scene.runFrames(1);
        engine::SceneObject& pointer = scene.addObject("Pointer");
        engine::SceneObject& keys = scene.addObject("Keys");
        engine::SceneObject& pad = scene.addObject("Pad");
        // The order of the lists is fixed: pointer, keyboard, pad.
        scene.add<game::InputHintSwitch>("Hints").hints = {{{&pointer}, {&keys}, {&pad}}};
        scene.runFrames(1);
        c.then();
        scene.runFrames(2);
        std::string shown;
        // Joins the names of the active hints, so two shown together give a text such as
        // "PointerKeys" and none gives an empty one. Both fail the comparison.
        for (const engine::SceneObject* hint : {&pointer, &keys, &pad}) {
            shown += hint->activeSelf() ? hint->name() : "";
        }
        EXPECT_EQ(shown, c.shown);
        // The input system is declared after the scene and so is destroyed before it. It has to
        // leave the world while both still exist.
        scene.world().removeSystem(input);
        Input::reset();
    }
}

}  // namespace
