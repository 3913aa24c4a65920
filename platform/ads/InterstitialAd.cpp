// platform/ads/InterstitialAd.cpp
#include "platform/ads/InterstitialAd.h"

namespace platform {

// Makes an interstitial owned by a shared pointer, which the base's shared_from_this() calls
// require.
std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

}  // namespace platform
