// platform/ads/FullScreenAd.h
// What the network's interstitial and rewarded ads share: one ad unit, loaded once with a request
// (a second load while loading or loaded is ignored), shown once over the game, then spent. Its
// events are raised on the network's worker. Made through InterstitialAd or RewardedAd, always
// owned by a shared pointer, since the worker keeps a loading or showing ad alive.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace platform {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdEvent<> onAdLoaded;
    AdEvent<const AdError&> onAdFailedToLoad;
    AdEvent<> onAdOpening;
    AdEvent<> onAdClosed;
    AdEvent<const AdValue&> onPaidEvent;

    const std::string& adUnitId() const { return m_adUnitId; }
    /// Any thread. The answer comes later, on the worker: loaded, or failed to load.
    void loadAd(const AdRequest& request);
    /// Any thread.
    bool isLoaded() const { return m_state.load() == State::LOADED; }
    /// Main thread. Shows the ad over the game; opening, paid, (reward,) closed follow on the
    /// worker. An ad not loaded, spent, or shown while another full-screen ad shows is not shown
    /// (logged, false).
    bool show();
    /// Clears every handler; nothing is raised to this ad's owner afterwards. Main thread.
    void destroy();
    /// Which mediation adapter filled it ("" until loaded).
    ResponseInfo getResponseInfo() const;

protected:
    enum class State : std::uint8_t { NEW, LOADING, LOADED, SHOWING, SPENT, DESTROYED };

    explicit FullScreenAd(std::string adUnitId) : m_adUnitId(std::move(adUnitId)) {}

    /// Rewarded ads only: true. Decides the countdown and whether watching it through pays.
    virtual bool paysReward() const { return false; }
    /// On the worker, once the countdown of a rewarded ad ran out, before its close.
    virtual void earned() {}
    /// Clears the handlers of the kind's own events.
    virtual void destroyed() {}
    bool isShowing() const { return m_state.load() == State::SHOWING; }

private:
    void answerLoad(bool filled, const std::string& adapter);
    void presented();
    void dismissed();

    const std::string m_adUnitId;
    std::atomic<State> m_state{State::NEW};
    mutable std::mutex m_infoMutex;
    ResponseInfo m_responseInfo;
};

}  // namespace platform
