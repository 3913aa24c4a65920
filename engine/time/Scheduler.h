// engine/time/Scheduler.h
// Delayed calls by name on scaled time: invoke("GameOver", 2.0f, fn), cancellable by owner and
// name. Due calls run after update, in order of due time, then of scheduling.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameClock;

class Scheduler {
public:
    explicit Scheduler(FrameClock& clock) : m_clock(clock) {}

    /// `repeatRate` <= 0: once. Scaled time; `owner` identifies the caller for cancel.
    void invoke(const void* owner, std::string name, double delay, double repeatRate,
                std::function<void()> fn);
    void cancel(const void* owner, std::string_view name);
    void cancelAll(const void* owner);
    bool isInvoking(const void* owner, std::string_view name) const;
    bool isInvoking(const void* owner) const;
    int pendingCount() const;

    /// Runs the calls due by now; a call scheduled while they run waits for the next pass.
    void runDue();

private:
    struct Call {
        const void* owner;
        std::string name;
        double due;
        double repeatRate;
        std::uint64_t order;
        std::function<void()> fn;
        bool cancelled = false;
    };

    FrameClock& m_clock;
    std::vector<Call> m_calls;
    std::uint64_t m_nextOrder = 0;
};

}  // namespace engine
