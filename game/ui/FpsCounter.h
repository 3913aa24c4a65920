// game/ui/FpsCounter.h
// The small frames-per-second label of the HUD: frames counted over real time, so the pause
// (time scale 0.001) does not make a smooth game read as a slide show. A detail label under it
// shows the frame time, the main thread's share of it, and the last frame's draw calls and
// triangles.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class FpsCounter final : public engine::Component {
public:
    /// The label written; unset: the Text on this object.
    engine::Ref<engine::Text> label;
    /// Optional: the frame's cost, written with each reading.
    engine::Ref<engine::Text> detail;
    float refreshInterval = 0.5f;  ///< s of real time between two readings

    /// Frames per real second of the latest reading; 0 before the first.
    float framesPerSecond() const { return m_fps; }

private:
    void awake() override;
    void onEnable() override;
    void update() override;

    float m_fps = 0.0f;
    double m_elapsed = 0.0;  // s of real time since the last reading
    std::int32_t m_frames = 0;
    double m_mainThread = 0.0;  // s the main thread worked over those frames
};

/// The label text for a reading: "60 FPS", rounded to the nearest whole frame.
std::string fpsLabel(float framesPerSecond);

/// The detail text: "16.7 ms, main 3.1 ms" and "118 draws, 41.2k tris" on a second line.
std::string frameDetailLabel(double frameMs, double mainThreadMs, int drawCalls, int triangles);

}  // namespace game
