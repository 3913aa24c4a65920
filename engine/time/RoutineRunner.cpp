// engine/time/RoutineRunner.cpp
#include "engine/time/RoutineRunner.h"

#include <algorithm>
#include <utility>

#include "engine/time/FrameClock.h"

namespace engine {

namespace {
// Runs coroutines in steps: start() takes over a frame and runs it to its first suspension, then
// the two resume passes ask isDue() about the innermost routine's wait and continue those that are
// due. Stopping or finishing just sets a flag, and sweep() frees the frames later. m_passDepth
// counts nested starts, passes and sweeps; the sweeps made here wait until it is back at zero, so
// a routine can stop itself without its running frame being destroyed.
constexpr double kTimeTolerance = 1e-9;  // s: sums of frame deltas carry rounding error
}

RoutineRunner::~RoutineRunner() {
    for (auto& state : m_routines) {
        if (state->root) {
            state->root.destroy();
        }
    }
}

RoutineHandle RoutineRunner::start(const void* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) {
        return {};
    }
    auto owned = std::make_unique<RoutineState>();
    // The state lives on the heap, so this reference survives m_routines reallocating when the
    // routine starts others.
    RoutineState& state = *owned;
    state.id = m_nextId++;
    state.owner = owner;
    state.root = h;
    state.leaf = h;
    h.promise().state = &state;
    m_routines.push_back(std::move(owned));

    ++m_passDepth;
    resume(state);
    --m_passDepth;
    // Read before the sweep, which may free the state. Ids begin at 1, so 0 matches no routine.
    const RoutineHandle handle{state.stopped ? 0 : state.id};
    if (m_passDepth == 0) {
        sweep();
    }
    return handle;
}

void RoutineRunner::stop(RoutineHandle handle) {
    for (auto& state : m_routines) {
        if (state->id == handle.id) {
            state->stopped = true;
        }
    }
    if (m_passDepth == 0) {
        sweep();
    }
}

void RoutineRunner::stopAll(const void* owner) {
    for (auto& state : m_routines) {
        if (state->owner == owner) {
            state->stopped = true;
        }
    }
    if (m_passDepth == 0) {
        sweep();
    }
}

bool RoutineRunner::isRunning(RoutineHandle handle) const {
    return std::any_of(m_routines.begin(), m_routines.end(),
                       [handle](const auto& s) { return s->id == handle.id && !s->stopped; });
}

int RoutineRunner::runningCount(const void* owner) const {
    return static_cast<int>(
        std::count_if(m_routines.begin(), m_routines.end(),
                      [owner](const auto& s) { return s->owner == owner && !s->stopped; }));
}

int RoutineRunner::runningCount() const {
    return static_cast<int>(std::count_if(m_routines.begin(), m_routines.end(),
                                          [](const auto& s) { return !s->stopped; }));
}

bool RoutineRunner::isDue(const RoutineWait& wait, bool fixedStep) const {
    using Kind = RoutineWait::Kind;
    if (wait.kind == Kind::FIXED_STEP) {
        return fixedStep && m_clock.fixedStepCount() > wait.after;
    }
    // A wait with after = 10 is refused in frame 10 and first considered in frame 11.
    if (fixedStep || m_clock.frameCount() <= wait.after) {
        return false;
    }
    switch (wait.kind) {
        case Kind::SCALED_TIME:
            // Ten deltas of 0.1 add up to 0.9999999999999999; without the tolerance a wait until
            // 1.0 would last a frame longer.
            return m_clock.time() + kTimeTolerance >= wait.until;
        case Kind::REAL_TIME:
            return m_clock.realtimeSinceStartup() + kTimeTolerance >= wait.until;
        case Kind::CONDITION:
            return !wait.condition || wait.condition();
        case Kind::NONE:
        case Kind::NEXT_FRAME:
        case Kind::FIXED_STEP:
            return true;
    }
    return true;
}

void RoutineRunner::resume(RoutineState& state) {
    Routine::Handle leaf = state.leaf;
    // Cleared before the resume, since clearing afterwards would wipe a wait set during the run.
    leaf.promise().wait = {};
    state.running = true;
    leaf.resume();
    state.running = false;
    // Asks the root, because an inner routine may end while those awaiting it still have work.
    if (state.root.done()) {
        state.stopped = true;
    }
}

void RoutineRunner::resumeFixedStepWaits() {
    ++m_passDepth;
    const std::size_t count = m_routines.size();  // routines started in this pass wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *m_routines[i];
        // The running flag skips a routine already on the call stack, should a pass begin inside
        // one: a coroutine may be resumed only while suspended.
        if (!state.stopped && !state.running && isDue(state.leaf.promise().wait, true)) {
            resume(state);
        }
    }
    --m_passDepth;
    if (m_passDepth == 0) {
        sweep();
    }
}

void RoutineRunner::resumeFrameWaits() {
    ++m_passDepth;
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *m_routines[i];
        if (!state.stopped && !state.running && isDue(state.leaf.promise().wait, false)) {
            resume(state);
        }
    }
    --m_passDepth;
    if (m_passDepth == 0) {
        sweep();
    }
}

void RoutineRunner::sweep() {
    // Destroying a frame runs its locals' destructors, which may stop or start other routines:
    // take the finished ones out first, then destroy them.
    std::vector<std::unique_ptr<RoutineState>> finished;
    auto keep = std::stable_partition(m_routines.begin(), m_routines.end(),
                                      [](const auto& s) { return !s->stopped || s->running; });
    std::move(keep, m_routines.end(), std::back_inserter(finished));
    m_routines.erase(keep, m_routines.end());
    // Keeps a stop() or start() made by a destructor from sweeping again inside this loop;
    // routines stopped that way stay flagged until a later sweep.
    ++m_passDepth;
    for (auto& state : finished) {
        state->root.destroy();
    }
    --m_passDepth;
}

}  // namespace engine
