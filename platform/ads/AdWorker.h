// platform/ads/AdWorker.h
// The ad network's own thread: runs posted work when its time (real, steady clock) has come, in
// due order, one at a time. Every ad event is raised here, never on the thread that asked.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace platform {

class AdWorker final {
public:
    AdWorker();
    /// Drops what is still queued and joins the thread.
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    /// Any thread.
    void post(double delaySeconds, std::function<void()> work);
    /// Blocks until nothing due by now is queued or running. Not from the worker itself.
    void settle();
    bool onWorker() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        std::uint64_t order = 0;  ///< ties run in posting order
        std::function<void()> work;
    };
    struct Later {
        bool operator()(const Job& a, const Job& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::priority_queue<Job, std::vector<Job>, Later> m_jobs;
    std::uint64_t m_posted = 0;
    bool m_running = false;  ///< a job is running now
    bool m_stopping = false;
    std::thread m_thread;  // last: starts once the rest is built
};

}  // namespace platform
