// game/ui/OnScreenJoystick.cpp
#include "game/ui/OnScreenJoystick.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "platform/vehicle/MobileDriveInput.h"

namespace game {

glm::vec2 OnScreenJoystick::valueFor(glm::vec2 offset, float radius) {
    if (radius <= 0.0f) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 v = offset / radius;
    const float length = glm::length(v);
    if (length <= kDeadZone) {
        return glm::vec2(0.0f);
    }
    // From the dead zone's edge to the rim the value grows from 0 to 1, so it has no jump.
    const float travel = (std::min(length, 1.0f) - kDeadZone) / (1.0f - kDeadZone);
    return v / length * travel;
}

void OnScreenJoystick::onPointerDown(const engine::PointerEvent& event) {
    follow(event);
}

void OnScreenJoystick::onPointerDrag(const engine::PointerEvent& event) {
    follow(event);
}

void OnScreenJoystick::onPointerUp(const engine::PointerEvent& /*event*/) {
    set(glm::vec2(0.0f));
}

void OnScreenJoystick::onDisable() {
    set(glm::vec2(0.0f));
}

void OnScreenJoystick::follow(const engine::PointerEvent& event) {
    const auto* base = getComponent<engine::RectTransform>();
    if (!base) {
        return;
    }
    const engine::UiRect rect = base->rect();
    set(valueFor(event.screenPosition - base->screenPivot(), 0.5f * rect.width));
}

void OnScreenJoystick::set(glm::vec2 value) {
    m_value = value;
    if (platform::MobileDriveInput* input = platform::MobileDriveInput::instance) {
        input->joystickInput = value;
    }
    if (engine::RectTransform* k = knob.get()) {
        // Canvas units the knob's centre may travel and keep wholly within the base.
        const auto* base = getComponent<engine::RectTransform>();
        const float travel = base ? 0.5f * (base->size().x - k->size().x) : 0.0f;
        k->anchoredPosition = value * travel;
    }
}

}  // namespace game
