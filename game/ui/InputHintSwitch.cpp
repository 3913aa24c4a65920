// game/ui/InputHintSwitch.cpp
#include "game/ui/InputHintSwitch.h"

#include <cmath>
#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace game {

namespace {

using engine::Input;

// Finds the device the player used last and shows only its hints. Each frame deviceUsedThisFrame
// polls pads, then keys, then the pointer, and the first in use wins. update stores a changed
// device and calls show, while a frame without input keeps the current one.
bool padUsed() {
    for (int pad = 0; pad < Input::padCount(); ++pad) {
        for (int b = 0; b < static_cast<int>(engine::PadButton::COUNT); ++b) {
            if (Input::getPadButtonDown(static_cast<engine::PadButton>(b), pad)) {
                return true;
            }
        }
        for (int a = 0; a < static_cast<int>(engine::PadAxis::COUNT); ++a) {
            // An axis can go negative, hence the absolute value. Unlike a button, which counts
            // only as it goes down, a stick held over counts in every frame.
            if (std::fabs(Input::padAxis(static_cast<engine::PadAxis>(a), pad)) >
                Input::kStickDeadZone) {
                return true;
            }
        }
    }
    return false;
}

bool pointerUsed() {
    for (int b = 0; b < static_cast<int>(engine::MouseButton::COUNT); ++b) {
        if (Input::getMouseButtonDown(static_cast<engine::MouseButton>(b))) {
            return true;
        }
    }
    for (const engine::Touch& touch : Input::touches()) {
        if (touch.phase == engine::Touch::Phase::BEGAN) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<InputDevice> deviceUsedThisFrame() {
    if (padUsed()) {
        return InputDevice::PAD;
    }
    if (Input::anyKeyDown()) {
        return InputDevice::KEYBOARD;
    }
    if (pointerUsed()) {
        return InputDevice::POINTER;
    }
    return std::nullopt;
}

void InputHintSwitch::start() {
    m_device = Input::padCount() > 0 ? InputDevice::PAD : InputDevice::KEYBOARD;
    // Called without a comparison, so the hints' active states from the scene are overridden even
    // if the device equals the default.
    show();
}

void InputHintSwitch::update() {
    const std::optional<InputDevice> used = deviceUsedThisFrame();
    if (used && *used != m_device) {
        m_device = *used;
        show();
    }
}

void InputHintSwitch::show() {
    for (std::size_t d = 0; d < hints.size(); ++d) {
        // The device's enum value is the index into hints, so the two orders must match.
        const bool shown = d == static_cast<std::size_t>(m_device);
        for (const engine::Ref<engine::SceneObject>& hint : hints[d]) {
            if (hint) {
                hint->setActive(shown);
            }
        }
    }
}

}  // namespace game
