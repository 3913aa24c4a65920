// engine/time/Scheduler.cpp
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/time/FrameClock.h"

namespace engine {

namespace {
constexpr double kTimeTolerance = 1e-9;  // s
}

void Scheduler::invoke(const void* owner, std::string name, double delay, double repeatRate,
                       std::function<void()> fn) {
    m_calls.push_back({owner, std::move(name), m_clock.time() + std::max(delay, 0.0), repeatRate,
                       m_nextOrder++, std::move(fn)});
}

void Scheduler::cancel(const void* owner, std::string_view name) {
    for (Call& call : m_calls) {
        if (call.owner == owner && call.name == name) {
            call.cancelled = true;
        }
    }
}

void Scheduler::cancelAll(const void* owner) {
    for (Call& call : m_calls) {
        if (call.owner == owner) {
            call.cancelled = true;
        }
    }
}

bool Scheduler::isInvoking(const void* owner, std::string_view name) const {
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == owner && c.name == name;
    });
}

bool Scheduler::isInvoking(const void* owner) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner; });
}

int Scheduler::pendingCount() const {
    return static_cast<int>(
        std::count_if(m_calls.begin(), m_calls.end(), [](const Call& c) { return !c.cancelled; }));
}

void Scheduler::runDue() {
    const double now = m_clock.time() + kTimeTolerance;
    std::vector<std::pair<double, std::uint64_t>> due;  // (due time, scheduling order)
    for (const Call& call : m_calls) {
        if (!call.cancelled && call.due <= now) {
            due.emplace_back(call.due, call.order);
        }
    }
    std::sort(due.begin(), due.end());
    // Calls may cancel or add others as they run, so each is looked up again by its order number;
    // a repeating call gets a new order number, so it runs at most once per pass.
    for (const auto& [time, order] : due) {
        auto it = std::find_if(m_calls.begin(), m_calls.end(),
                               [order = order](const Call& c) { return c.order == order; });
        if (it == m_calls.end() || it->cancelled) {
            continue;
        }
        std::function<void()> fn = it->fn;  // the call may add calls, moving the vector
        if (it->repeatRate > 0.0) {
            it->due += it->repeatRate;
            it->order = m_nextOrder++;
        } else {
            it->cancelled = true;
        }
        fn();
    }
    std::erase_if(m_calls, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
