// platform/ads/AdNetwork.h
// The local ad network: a stand-in that behaves towards the game as an ad SDK does. It starts its
// mediation adapters, fills loads after a latency at a fill rate, shows full-screen ads over the
// game and banners on a canvas above it, and raises every event of an ad on its own worker
// thread, never on the caller's. One per process, as an SDK is.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdNetworkConditions.h"
#include "platform/ads/AdTypes.h"

namespace platform {

class AdWorker;

class AdNetwork final {
public:
    using InitializationCompletion = std::function<void(const std::vector<AdapterStatus>&)>;

    /// The process's network. Its worker starts with the first thing that needs it.
    static AdNetwork& shared();

    /// Starts the adapters; `completion` gets every adapter's name and state, on the worker,
    /// after the start-up latency. Any thread.
    void initialize(InitializationCompletion completion);

    /// Any thread; applied to loads asked from then on.
    void setConditions(const AdNetworkConditions& conditions);
    AdNetworkConditions conditions() const;
    /// The games a full-screen ad or banner may show. Main thread.
    void setCreatives(std::vector<AdCreative> creatives);
    /// One of the creatives at random; an untitled one when there are none. Main thread.
    AdCreative pickCreative();

    /// Runs `work` on the worker after `delay` s of real time. Any thread.
    void post(double delay, std::function<void()> work);
    /// A random load latency and whether the load fills, by the current conditions.
    struct LoadOutcome {
        double latency = 0.0;
        bool filled = true;
    };
    LoadOutcome nextLoad();
    /// The adapter that serves a filled load: the first ready one ("" with none ready).
    std::string servingAdapter() const;

    /// Blocks until the worker has raised everything due by now (tests: latency 0).
    void settle();
    /// A headless run, whose frames do not follow the wall clock: each frame's dispatch first
    /// waits for what the worker has due, so a run repeats whatever the machine's load.
    void setAnswerWithinFrame(bool within) { m_answerWithinFrame = within; }
    bool answersWithinFrame() const { return m_answerWithinFrame; }
    /// Stops and joins the worker; what it had queued, and whatever is posted later, is dropped
    /// (the game's end: an ad closed by the window closing answers nobody).
    void shutdown();
    /// Back to program start: default conditions, no creatives, open for posts (tests).
    void reset();

private:
    AdNetwork();
    ~AdNetwork();

    mutable std::mutex m_mutex;
    AdNetworkConditions m_conditions;
    std::vector<AdCreative> m_creatives;
    std::unique_ptr<AdWorker> m_worker;
    bool m_closed = false;
    bool m_answerWithinFrame = false;  ///< main thread  ///< shut down: posts are dropped
};

}  // namespace platform
