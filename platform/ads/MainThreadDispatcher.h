// platform/ads/MainThreadDispatcher.h
// Hands work from the ad network's worker (or any thread) to the main thread: timed routines
// queued under a lock, started once per frame in arrival order, each as a routine of the
// dispatcher's own object. The queue is process-wide and exists before any component does, so
// nothing posted is lost before the dispatcher's first frame; the component drains it.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace platform {

class MainThreadDispatcher final : public engine::Component {
public:
    using RoutineFactory = std::function<engine::Routine()>;

    /// The draining component; set in awake, cleared in onDestroy.
    static inline MainThreadDispatcher* instance = nullptr;

    /// Any thread. `make` is called on the main thread, and the routine it makes started there.
    static void enqueue(RoutineFactory make);
    /// Any thread: `work` runs on the main thread in the next frame's drain.
    static void post(std::function<void()> work);
    /// Whether the caller is on the thread that drains the queue (the main thread); true before
    /// any drain, when only the main thread has run game code.
    static bool onMainThread();
    /// Work queued and not yet started.
    static std::size_t pending();
    /// Drops what is queued (tests; the end of a run).
    static void clear();

private:
    void awake() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace platform
