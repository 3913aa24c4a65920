// platform/ads/AdWorker.cpp
#include "platform/ads/AdWorker.h"

#include <utility>

namespace platform {

// Runs posted jobs on one thread, earliest due time first. post() queues a job under the mutex and
// wakes run(), which sleeps until the top job is due; settle() waits on a second condition until
// nothing that was due at its call is left.
AdWorker::AdWorker() : m_thread([this] { run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void AdWorker::post(double delaySeconds, std::function<void()> work) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(delaySeconds > 0.0 ? delaySeconds : 0.0));
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push(Job{Clock::now() + delay, m_posted++, std::move(work)});
    }
    m_wake.notify_all();
}

void AdWorker::settle() {
    const Clock::time_point now = Clock::now();
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return !m_running && (m_jobs.empty() || m_jobs.top().due > now); });
}

void AdWorker::run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_jobs.empty()) {
            m_idle.notify_all();
            m_wake.wait(lock);
            continue;
        }
        if (m_jobs.top().due > Clock::now()) {
            m_idle.notify_all();
            // A job posted meanwhile may be due sooner, so the top is looked at afresh after each
            // wake.
            m_wake.wait_until(lock, m_jobs.top().due);
            continue;
        }
        // top() is const; moving only the work out leaves due and order, which the heap compares,
        // intact.
        std::function<void()> work = std::move(const_cast<Job&>(m_jobs.top()).work);
        m_jobs.pop();
        m_running = true;
        // Unlocked so that the job can call post() itself without deadlocking.
        lock.unlock();
        work();
        lock.lock();
        m_running = false;
    }
    m_idle.notify_all();
}

}  // namespace platform
