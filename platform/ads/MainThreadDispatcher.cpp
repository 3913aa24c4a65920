// platform/ads/MainThreadDispatcher.cpp
#include "platform/ads/MainThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/ads/AdNetwork.h"

namespace platform {

namespace {

using Work = std::function<void()>;

struct Queue {
    std::mutex mutex;
    std::deque<Work> work;
};

Queue& queue() {
    static Queue s_queue;
    return s_queue;
}

std::atomic<std::thread::id> s_mainThread{};  // the drainer's; unset before the first awake

void push(Work work) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.work.push_back(std::move(work));
}

}  // namespace

void MainThreadDispatcher::post(std::function<void()> work) {
    push(std::move(work));
}

bool MainThreadDispatcher::onMainThread() {
    const std::thread::id main = s_mainThread.load();
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

std::size_t MainThreadDispatcher::pending() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.work.size();
}

void MainThreadDispatcher::clear() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.work.clear();
}

void MainThreadDispatcher::awake() {
    instance = this;
    s_mainThread = std::this_thread::get_id();
}

void MainThreadDispatcher::onDestroy() {
    if (instance == this) {
        instance = nullptr;
        clear();  // what was queued for this object's routines has nobody to run it
    }
}

// Takes the frame's work in one go: what it posts in turn waits for the next frame.
void MainThreadDispatcher::update() {
    if (AdNetwork::shared().answersWithinFrame()) {
        AdNetwork::shared().settle();
    }
    std::deque<Work> due;
    {
        Queue& q = queue();
        std::lock_guard lock(q.mutex);
        due.swap(q.work);
    }
    for (Work& work : due) {
        work();
    }
}

}  // namespace platform
