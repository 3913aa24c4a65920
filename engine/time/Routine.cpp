// engine/time/Routine.cpp
#include "engine/time/Routine.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RoutineRunner.h"

namespace engine {

namespace {

// Links suspended coroutines to the clocks and to each other. An awaited wait records in its
// routine's promise what must happen before it goes on, measured on the current clock. Awaiting
// another routine makes that one the leaf of the shared state and runs it at once; when it ends,
// its final awaiter makes the parent the leaf again and resumes it.
FrameClock& clockForWait() {
    FrameClock* clock = FrameClock::current();
    ENGINE_ASSERT(clock != nullptr, "a routine waited outside a running world");
    static FrameClock s_idle;  // only reached when assertions are off
    return clock ? *clock : s_idle;
}

void setWait(Routine::Handle h, RoutineWait::Kind kind, double until,
             std::function<bool()> condition = {}) {
    FrameClock& clock = clockForWait();
    RoutineWait& wait = h.promise().wait;
    wait.kind = kind;
    wait.until = until;
    // Fixed steps have their own counter, because one frame may hold several of them or none.
    wait.after =
        kind == RoutineWait::Kind::FIXED_STEP ? clock.fixedStepCount() : clock.frameCount();
    wait.condition = std::move(condition);
}

}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (p.parent) {
        if (p.state) {
            p.state->leaf = p.parent;
        }
        return p.parent;  // the awaiting routine goes on at once
    }
    // With no parent, control returns to whoever resumed the routine; the finished frame stays
    // suspended until its handle is destroyed.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // Game logic throws nothing; a routine that does ends here instead of taking the frame down.
    try {
        // Rethrown to learn its type. The routine then reaches its final suspend, so an awaiting
        // parent goes on as after a normal end.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::error("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) {
            m_handle.destroy();
        }
        // Emptying the source leaves one owner, so the frame is destroyed once.
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) {
        m_handle.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = m_handle.promise();
    child.parent = awaiting;
    // Handed down at each level, so nested routines all update the same leaf.
    child.state = awaiting.promise().state;
    if (child.state) {
        child.state->leaf = m_handle;
    }
    return m_handle;  // the awaited routine starts at once, up to its first wait
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // At scaled time 10.0, a wait of 0.5 s stores 10.5.
    setWait(h, RoutineWait::Kind::SCALED_TIME, clockForWait().time() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    setWait(h, RoutineWait::Kind::REAL_TIME, clockForWait().realtimeSinceStartup() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    setWait(h, RoutineWait::Kind::NEXT_FRAME, 0.0);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    setWait(h, RoutineWait::Kind::FIXED_STEP, 0.0);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    // Moved out, so each awaiter serves for one wait.
    setWait(h, RoutineWait::Kind::CONDITION, 0.0, std::move(condition));
}

void WaitWhile::await_suspend(Routine::Handle h) {
    // Negated, so one kind of wait serves both condition types.
    setWait(h, RoutineWait::Kind::CONDITION, 0.0, [c = std::move(condition)] { return !c(); });
}

}  // namespace engine
