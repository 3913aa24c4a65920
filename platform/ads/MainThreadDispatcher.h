// platform/ads/MainThreadDispatcher.h
// Hands work from the ad network's worker (or any thread) to the main thread: queued under a
// lock, run once per frame in arrival order. The work that waits starts a timed routine of the
// component it belongs to, so the routine ends with that component. The queue is process-wide
// and exists before any component does, so nothing posted is lost before the dispatcher's first
// frame; the component drains it.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Component.h"

namespace platform {

class MainThreadDispatcher final : public engine::Component {
public:
    /// The draining component; set in awake, cleared in onDestroy.
    static inline MainThreadDispatcher* instance = nullptr;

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
