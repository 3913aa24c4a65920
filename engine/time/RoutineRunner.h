// engine/time/RoutineRunner.h
// Owns the running timed routines of a World and resumes them at their points of the frame:
// fixed-step waits after each physics step, the others after update and the delayed calls.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class FrameClock;

struct RoutineState {
    std::uint64_t id = 0;
    const void* owner = nullptr;  ///< the component that started it
    Routine::Handle root;
    Routine::Handle leaf;  ///< the innermost routine being awaited
    bool running = false;
    bool stopped = false;
};

class RoutineRunner {
public:
    explicit RoutineRunner(FrameClock& clock) : m_clock(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs the routine at once up to its first wait; an empty handle if it ended there.
    RoutineHandle start(const void* owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const void* owner);
    bool isRunning(RoutineHandle handle) const;
    int runningCount(const void* owner) const;
    int runningCount() const;

    void resumeFixedStepWaits();
    void resumeFrameWaits();
    /// Frees the frames of stopped and finished routines.
    void sweep();

private:
    bool isDue(const RoutineWait& wait, bool fixedStep) const;
    void resume(RoutineState& state);

    FrameClock& m_clock;
    std::vector<std::unique_ptr<RoutineState>> m_routines;
    std::uint64_t m_nextId = 1;
    int m_passDepth = 0;
};

}  // namespace engine
