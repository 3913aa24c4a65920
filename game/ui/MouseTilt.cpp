// game/ui/MouseTilt.cpp
#include "game/ui/MouseTilt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "platform/vehicle/MobileDriveInput.h"

namespace game {

float MouseTilt::tiltFor(float x, float width) {
    if (width <= 0.0f) {
        return 0.0f;
    }
    const float fromMiddle = std::clamp((2.0f * x - width) / width, -1.0f, 1.0f);
    const float beyond = std::max(0.0f, std::fabs(fromMiddle) - kDeadBand) / (1.0f - kDeadBand);
    return std::copysign(beyond, fromMiddle);
}

void MouseTilt::update() {
    const auto width = static_cast<float>(engine::Screen::width());
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (!touches.empty()) {
        write(tiltFor(touches.back().position.x, width));
        return;
    }
    // A mouse that never moved tells nothing of where the player is: a window opened with the
    // pointer elsewhere, or a run with no window at all, leaves the car straight.
    const glm::vec2 mouse = engine::Input::mousePosition();
    if (!m_mouseAtStart) {
        m_mouseAtStart = mouse;
    }
    m_mouseMoved = m_mouseMoved || mouse != *m_mouseAtStart;
    write(m_mouseMoved ? tiltFor(mouse.x, width) : 0.0f);
}

void MouseTilt::onDisable() {
    write(0.0f);
}

void MouseTilt::write(float tilt) const {
    if (platform::MobileDriveInput* input = platform::MobileDriveInput::instance) {
        input->tiltInput = tilt;
    }
}

}  // namespace game
