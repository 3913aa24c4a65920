// platform/ads/RewardedAd.cpp
#include "platform/ads/RewardedAd.h"

namespace platform {

// Makes rewarded ads and raises their fixed reward of 1.0.
std::shared_ptr<RewardedAd> RewardedAd::create(std::string adUnitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
}

void RewardedAd::earned() {
    // A posted reward that runs after the close or destroy() pays nothing.
    if (isShowing()) {
        onUserEarnedReward.raise(Reward{"Reward", 1.0});
    }
}

void RewardedAd::destroyed() {
    onUserEarnedReward.clear();
}

}  // namespace platform
