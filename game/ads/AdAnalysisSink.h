// game/ads/AdAnalysisSink.h
// Where the ads code reports to analytics: a shown ad by its label, a paid impression, and the
// connectivity probe's custom event. The analytics hub implements it and publishes itself; with
// none published nothing is reported (the probe then writes its event to the log).
#pragma once

#include <string>
#include <vector>

namespace game {

/// One parameter of an analytics event, in the order it is sent.
struct AdEventParameter {
    std::string key;
    std::string value;
    bool operator==(const AdEventParameter&) const = default;
};

class AdAnalysisSink {
public:
    /// The analytics hub while it lives; nullptr before and after.
    static inline AdAnalysisSink* instance = nullptr;

    /// A shown ad: "ADMOB_STATIC", "ADMOB_VIDEO", "ADMOB_REWARDED", "ADMOB_BANNER",
    /// "ADMOB_AppOpen". Main thread.
    virtual void AdAnalysis(const std::string& label) = 0;
    /// "paid_ad_impressions" with "valueMicros", "currency", "precision" and "network", straight
    /// to the analytics service whatever the hub's back-end. Main thread.
    virtual void paidAdImpression(const std::vector<AdEventParameter>& parameters) = 0;
    /// An engine analytics custom event ("Ads_Analysis"), whatever the hub's back-end. Main thread.
    virtual void customEvent(const std::string& name,
                             const std::vector<AdEventParameter>& parameters) = 0;

protected:
    ~AdAnalysisSink() = default;  // never deleted through this interface
};

}  // namespace game
