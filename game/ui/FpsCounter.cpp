// game/ui/FpsCounter.cpp
#include "game/ui/FpsCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/time/FrameTimer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace game {

std::string fpsLabel(float framesPerSecond) {
    // Negative readings count as 0, and halves round up: 59.5 gives "60 FPS".
    const long rounded = std::lround(std::max(framesPerSecond, 0.0f));
    return std::to_string(rounded) + " FPS";
}

std::string frameDetailLabel(double frameMs, double mainThreadMs, int drawCalls, int triangles) {
    char text[96];
    // Triangles are printed in thousands, so 41200 reads "41.2k"; snprintf cuts off a text too
    // long for the buffer.
    std::snprintf(text, sizeof text, "%.1f ms, main %.1f ms\n%d draws, %.1fk tris", frameMs,
                  mainThreadMs, drawCalls, static_cast<double>(triangles) / 1000.0);
    return text;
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
    m_mainThread = 0.0;
}

void FpsCounter::update() {
    m_elapsed += engine::Time::unscaledDeltaTime();
    m_mainThread += engine::FrameTimer::last().mainThreadSeconds;
    ++m_frames;
    // The second test prevents a division by zero when refreshInterval is 0 and no time has passed
    // yet.
    if (m_elapsed < refreshInterval || m_elapsed <= 0.0) {
        return;
    }
    // Frames over total time, not a mean of per-frame rates: 30 frames in 0.5 s give 60.
    m_fps = static_cast<float>(m_frames / m_elapsed);
    if (detail) {
        const engine::RenderSystem* render = engine::RenderSystem::instance();
        const engine::RenderStats stats = render ? render->lastFrameStats() : engine::RenderStats{};
        // Both times are means over the interval, 0.5 s over 30 frames being 16.7 ms, while the
        // draw and triangle counts come from a single frame and read 0 without a render system.
        detail->text =
            frameDetailLabel(m_elapsed / m_frames * 1000.0, m_mainThread / m_frames * 1000.0,
                             stats.drawCalls, stats.triangles);
    }
    // The sums restart even when no label is set; m_fps keeps the reading for framesPerSecond().
    m_elapsed = 0.0;
    m_frames = 0;
    m_mainThread = 0.0;
    if (label) {
        label->text = fpsLabel(m_fps);
    }
}

}  // namespace game
