// engine/time/FrameTimer.cpp
#include "engine/time/FrameTimer.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

// Times a frame as the difference between clock readings taken in begin() and end(), which must
// run in that order on the same thread. The result is shared by all timers.
FrameTimes s_last;

// Steady, so setting the system time cannot distort a frame's length.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void FrameTimer::begin() {
    m_wallStart = wallSeconds();
    m_cpuStart = threadCpuSeconds();
}

const FrameTimes& FrameTimer::end() {
    s_last = {wallSeconds() - m_wallStart, threadCpuSeconds() - m_cpuStart};
    return s_last;
}

const FrameTimes& FrameTimer::last() {
    return s_last;
}

double FrameTimer::threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace engine
