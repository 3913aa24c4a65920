// engine/time/Routine.h
// Timed routines: C++20 coroutines that wait for scaled seconds, real seconds, the next frame, the
// next fixed step, a condition, or another routine:
//
//     engine::Routine Blinker::blink() {
//         while (true) {
//             m_light->setEmission(true);
//             co_await engine::WaitForSeconds{0.5f};
//             m_light->setEmission(false);
//             co_await engine::WaitForSeconds{0.5f};
//         }
//     }
//     ... startRoutine(blink());
//
// A wait never completes in the frame (or fixed step) in which it began.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct RoutineState;

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

struct RoutineWait {
    enum class Kind { NONE, NEXT_FRAME, SCALED_TIME, REAL_TIME, FIXED_STEP, CONDITION };
    Kind kind = Kind::NONE;
    double until = 0.0;       ///< s on the scaled or real clock, for the timed kinds
    std::uint64_t after = 0;  ///< frame (fixed step for FIXED_STEP) in which the wait began
    std::function<bool()> condition;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        RoutineState* state = nullptr;
        Handle parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a step of the awaiting one; the awaiter goes on when it ends.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

    /// Hands the coroutine frame over to the runner.
    Handle release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// [SECTION] What a routine can wait for

/// s of scaled time (the pause slows it).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// s of real time (runs at full speed while paused).
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which `condition` holds (checked after update).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which `condition` no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
