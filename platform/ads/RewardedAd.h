// platform/ads/RewardedAd.h
// A full-screen ad that pays the player once watched to its end: onUserEarnedReward is raised as
// its countdown runs out, before onAdClosed. Closed earlier (its close button, Escape, the window
// closing), it pays nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace platform {

class RewardedAd final : public FullScreenAd {
public:
    static std::shared_ptr<RewardedAd> create(std::string adUnitId);

    AdEvent<const Reward&> onUserEarnedReward;

private:
    explicit RewardedAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId)) {}
    bool paysReward() const override { return true; }
    void earned() override;
    void destroyed() override;
};

}  // namespace platform
