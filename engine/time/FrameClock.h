// engine/time/FrameClock.h
// The frame's clocks: real time, scaled time with its time scale, and the fixed physics step fed
// by an accumulator of scaled time. One clock per World; Time reads the current one.
#pragma once

#include <cstdint>

namespace engine {

class FrameClock {
public:
    static constexpr double kFixedStep = 0.02;  ///< s of scaled time per physics step
    static constexpr double kMaxDelta = 0.333;  ///< s: a longer frame counts as this long

    /// The clock of the current World, or nullptr outside one.
    static FrameClock* current() { return s_current; }
    static void setCurrent(FrameClock* clock) { s_current = clock; }

    /// Starts a frame that took `realDelta` s of real time.
    void beginFrame(double realDelta);
    /// True while the accumulator holds another fixed step; entering one advances fixed time.
    bool beginFixedStep();
    void endFixedStep() { m_inFixedStep = false; }

    /// s of scaled time of this frame; inside a fixed step, the fixed step.
    float deltaTime() const { return static_cast<float>(m_inFixedStep ? kFixedStep : m_deltaTime); }
    float unscaledDeltaTime() const { return static_cast<float>(m_unscaledDeltaTime); }
    float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
    /// s of scaled time since start-up at the start of this frame (of this step, inside one).
    double time() const { return m_inFixedStep ? m_fixedTime : m_time; }
    double fixedTime() const { return m_fixedTime; }
    /// s of real time since start-up, unaffected by the time scale and the frame cap.
    double realtimeSinceStartup() const { return m_realtime; }
    float timeScale() const { return m_timeScale; }
    /// Takes effect from the next frame; negative scales count as 0.
    void setTimeScale(float scale) { m_timeScale = scale > 0.0f ? scale : 0.0f; }
    std::uint64_t frameCount() const { return m_frameCount; }
    std::uint64_t fixedStepCount() const { return m_fixedStepCount; }
    bool inFixedStep() const { return m_inFixedStep; }

private:
    static inline FrameClock* s_current = nullptr;

    double m_deltaTime = 0.0;
    double m_unscaledDeltaTime = 0.0;
    double m_time = 0.0;
    double m_fixedTime = 0.0;
    double m_realtime = 0.0;
    double m_accumulator = 0.0;
    float m_timeScale = 1.0f;
    std::uint64_t m_frameCount = 0;
    std::uint64_t m_fixedStepCount = 0;
    bool m_inFixedStep = false;
};

}  // namespace engine
