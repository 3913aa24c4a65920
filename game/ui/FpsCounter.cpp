// game/ui/FpsCounter.cpp
#include "game/ui/FpsCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace game {

std::string fpsLabel(float framesPerSecond) {
    const long rounded = std::lround(std::max(framesPerSecond, 0.0f));
    return std::to_string(rounded) + " FPS";
}

void FpsCounter::awake() {
    if (!label) {
        label = getComponent<engine::Text>();
    }
}

// A label switched on mid-level starts a fresh reading: the frames it missed while hidden are
// not averaged in.
void FpsCounter::onEnable() {
    m_elapsed = 0.0;
    m_frames = 0;
}

void FpsCounter::update() {
    m_elapsed += engine::Time::unscaledDeltaTime();
    ++m_frames;
    if (m_elapsed < refreshInterval || m_elapsed <= 0.0) {
        return;
    }
    m_fps = static_cast<float>(m_frames / m_elapsed);
    m_elapsed = 0.0;
    m_frames = 0;
    if (label) {
        label->text = fpsLabel(m_fps);
    }
}

}  // namespace game
