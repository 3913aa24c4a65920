// platform/ads/AppOpenAd.h
// A full-screen ad shown as the player comes back to the game: loaded through load() with a
// completion that gets the ad or an error, shown once, with its own four events (presented,
// impression recorded, dismissed, failed to present), each raised on the network's worker.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace platform {

class AppOpenAd final : public std::enable_shared_from_this<AppOpenAd> {
public:
    using LoadCompletion =
        std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

    /// Any thread; `completion` runs on the worker with the ad, or with none and an error.
    static void load(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCompletion completion);

    AdEvent<> onAdDidDismissFullScreenContent;
    AdEvent<const AdError&> onAdFailedToPresentFullScreenContent;
    AdEvent<> onAdDidPresentFullScreenContent;
    AdEvent<> onAdDidRecordImpression;

    /// Main thread. Shown once; a second show, or one while another full-screen ad shows, fails
    /// to present.
    void show();
    void destroy();
    const std::string& adUnitId() const { return m_adUnitId; }

private:
    explicit AppOpenAd(std::string adUnitId) : m_adUnitId(std::move(adUnitId)) {}

    const std::string m_adUnitId;
    bool m_shown = false;
    bool m_destroyed = false;
};

}  // namespace platform
