// engine/time/Time.h
// The frame clock of the running world, for game code: Time::deltaTime() and friends. Main thread.
#pragma once

#include <cstdint>

#include "engine/time/FrameClock.h"

namespace engine {

// Forwards static calls to the current FrameClock, looked up anew on each call. With no current
// clock the getters fall back to neutral values, 0 for times and the frame count and 1 for the
// time scale, and setTimeScale() drops its value. The fixed step is a constant and needs no clock.
class Time {
public:
    static float deltaTime() { return clock() ? clock()->deltaTime() : 0.0f; }
    static float unscaledDeltaTime() { return clock() ? clock()->unscaledDeltaTime() : 0.0f; }
    static float fixedDeltaTime() { return static_cast<float>(FrameClock::kFixedStep); }
    static double time() { return clock() ? clock()->time() : 0.0; }
    static double realtimeSinceStartup() { return clock() ? clock()->realtimeSinceStartup() : 0.0; }
    static float timeScale() { return clock() ? clock()->timeScale() : 1.0f; }
    static void setTimeScale(float scale) {
        if (clock()) {
            clock()->setTimeScale(scale);
        }
    }
    static std::uint64_t frameCount() { return clock() ? clock()->frameCount() : 0; }

private:
    static FrameClock* clock() { return FrameClock::current(); }
};

}  // namespace engine
