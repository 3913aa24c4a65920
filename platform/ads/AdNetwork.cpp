// platform/ads/AdNetwork.cpp
#include "platform/ads/AdNetwork.h"

#include <random>
#include <utility>

#include "platform/ads/AdWorker.h"

namespace platform {

namespace {

// The network's own draws, under its lock: loads may be asked from any thread, and the engine's
// generator belongs to the main thread.
std::minstd_rand& generator() {
    // Seeded once, on the first draw. The language guards that initialisation, but not the draws
    // after it, so callers hold the network's mutex.
    static std::minstd_rand s_generator{std::random_device{}()};
    return s_generator;
}

}  // namespace

// Defined here rather than in the header because the unique_ptr member needs the complete AdWorker
// type to destroy it.
AdNetwork::AdNetwork() = default;
AdNetwork::~AdNetwork() = default;

AdNetwork& AdNetwork::shared() {
    static AdNetwork s_network;
    return s_network;
}

void AdNetwork::initialize(InitializationCompletion completion) {
    // The copy fixes latency and adapters at the time of the call; later setConditions() calls do
    // not alter this completion. Its lock is released before post() takes the same non-recursive
    // mutex.
    const AdNetworkConditions now = conditions();
    post(now.startUpLatency,
         [adapters = now.adapters, done = std::move(completion)] { done(adapters); });
}

void AdNetwork::setConditions(const AdNetworkConditions& conditions) {
    std::lock_guard lock(m_mutex);
    m_conditions = conditions;
}

AdNetworkConditions AdNetwork::conditions() const {
    std::lock_guard lock(m_mutex);
    return m_conditions;
}

void AdNetwork::setCreatives(std::vector<AdCreative> creatives) {
    m_creatives = std::move(creatives);
}

AdCreative AdNetwork::pickCreative() {
    // The distribution's upper bound is inclusive, and size() - 1 would wrap round on an empty
    // list.
    if (m_creatives.empty()) {
        return {};
    }
    std::lock_guard lock(m_mutex);
    std::uniform_int_distribution<std::size_t> pick(0, m_creatives.size() - 1);
    return m_creatives[pick(generator())];
}

void AdNetwork::post(double delay, std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    if (m_closed) {
        return;  // shut down: dropped with the rest
    }
    if (!m_worker) {
        m_worker = std::make_unique<AdWorker>();
    }
    m_worker->post(delay, std::move(work));
}

AdNetwork::LoadOutcome AdNetwork::nextLoad() {
    std::lock_guard lock(m_mutex);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    LoadOutcome outcome;
    const double span = m_conditions.maxLatency - m_conditions.minLatency;
    // With latencies 0.5 and 2.5, a draw of 0.25 gives 1.0 s. A maximum at or below the minimum
    // gives the minimum.
    outcome.latency = m_conditions.minLatency + (span > 0.0 ? span * unit(generator()) : 0.0);
    // Draws lie from 0 up to but excluding 1, so a rate of 1 fills every load and 0 none.
    outcome.filled = unit(generator()) < m_conditions.fillRate;
    return outcome;
}

std::string AdNetwork::servingAdapter() const {
    std::lock_guard lock(m_mutex);
    for (const AdapterStatus& adapter : m_conditions.adapters) {
        if (adapter.state == AdapterState::READY) {
            return adapter.className;
        }
    }
    return {};
}

void AdNetwork::settle() {
    AdWorker* worker = nullptr;
    {
        std::lock_guard lock(m_mutex);
        worker = m_worker.get();
    }
    // Waits with the mutex released, since a job being waited for may itself call post().
    if (worker) {
        worker->settle();
    }
}

void AdNetwork::shutdown() {
    std::unique_ptr<AdWorker> worker;
    {
        std::lock_guard lock(m_mutex);
        // Taken and closed under one lock, so no post can start a fresh worker in between.
        worker = std::move(m_worker);
        m_closed = true;
    }
    worker.reset();  // joined outside the lock: a job still running may post
}

void AdNetwork::reset() {
    shutdown();
    std::lock_guard lock(m_mutex);
    // Reopened only after the old worker is joined; the next post() starts a new one.
    m_closed = false;
    m_answerWithinFrame = false;
    m_conditions = AdNetworkConditions{};
    m_creatives.clear();
}

}  // namespace platform
