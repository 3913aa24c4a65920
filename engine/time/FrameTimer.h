// engine/time/FrameTimer.h
// What the last frame of the game loop cost: its wall-clock time and the processor time the main
// thread spent in it (the rest is waiting: for the driver's own threads, for the display). The
// loop records them; the frame counter and the screenshot command's figures read them.
#pragma once

namespace engine {

struct FrameTimes {
    double frameSeconds = 0.0;       ///< wall clock, from the events to the picture shown
    double mainThreadSeconds = 0.0;  ///< processor time of the main thread in that span
};

/// Main thread only.
class FrameTimer final {
public:
    /// Starts timing a frame.
    void begin();
    /// Ends it: the times become last().
    const FrameTimes& end();

    /// The last frame timed by any timer; zeros before the first.
    static const FrameTimes& last();
    /// Processor time the calling thread has used, s.
    static double threadCpuSeconds();

private:
    double m_wallStart = 0.0;
    double m_cpuStart = 0.0;
};

}  // namespace engine
