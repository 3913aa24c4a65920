// game/ui/LevelScreenKeys.h
// Keyboard and gamepad control of the in-level screens: a key presses the on-screen button it
// stands for, so a key does exactly what a click does, and only while that button is shown.
// Screens are listed in priority order; the first one open takes the keys, so a dialog over the
// level-end panel (skip, rate us) is answered before the panel below it, and the loading overlay
// swallows every key once a scene load is on its way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace engine {
class Button;
}

namespace game {

struct KeyBinding {
    std::vector<engine::Key> keys;
    std::vector<engine::PadButton> padButtons;  ///< on any connected pad
    /// Pressed when one of the keys goes down; skipped while not shown or not interactable, and
    /// the next binding of the same key is tried.
    engine::Ref<engine::Button> button;
    /// Instead of a button: what a key does that no shown button of its screen stands for (a
    /// restart while driving does what the pause screen's Restart does).
    std::function<void()> action = nullptr;
};

struct KeyScreen {
    std::string name;                         ///< for the log line of a press
    engine::Ref<engine::SceneObject> screen;  ///< open while active in the hierarchy
    std::vector<KeyBinding> bindings;         ///< none: the screen only holds the keys back
};

class LevelScreenKeys final : public engine::Component {
public:
    /// In priority order: the first open screen takes this frame's keys, the others hear none.
    std::vector<KeyScreen> screens;

    /// The open screen that takes the keys now, or nullptr.
    const KeyScreen* openScreen() const;

private:
    void update() override;
};

/// A key or pad button of `binding` went down this frame.
bool bindingPressed(const KeyBinding& binding);

}  // namespace game
