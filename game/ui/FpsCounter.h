// game/ui/FpsCounter.h
// The small frames-per-second label of the HUD: frames counted over real time, so the pause
// (time scale 0.001) does not make a smooth game read as a slide show.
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
};

/// The label text for a reading: "60 FPS", rounded to the nearest whole frame.
std::string fpsLabel(float framesPerSecond);

}  // namespace game
