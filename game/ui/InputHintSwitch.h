// game/ui/InputHintSwitch.h
// Shows the hints that speak of the device the player used last (touch or mouse, keyboard,
// gamepad) and hides the others; before any input, a connected pad's, else the keyboard's.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

enum class InputDevice : int { POINTER = 0, KEYBOARD = 1, PAD = 2 };

class InputHintSwitch final : public engine::Component {
public:
    /// Indexed by InputDevice: the hint objects that speak of that device.
    std::array<std::vector<engine::Ref<engine::SceneObject>>, 3> hints;

    InputDevice device() const { return m_device; }

private:
    void start() override;
    void update() override;
    void show();

    InputDevice m_device = InputDevice::KEYBOARD;
};

/// The device that went down this frame (a key, a mouse button or touch, a pad button, or a
/// pad's stick or trigger leaving its dead zone), if any; the pad wins a tie, then the keyboard.
std::optional<InputDevice> deviceUsedThisFrame();

}  // namespace game
