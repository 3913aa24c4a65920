// platform/ads/InterstitialAd.h
// A full-screen ad between moments of play: static or video by its ad unit alone. Its close
// button shows once its countdown has run out.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace platform {

class InterstitialAd final : public FullScreenAd {
public:
    static std::shared_ptr<InterstitialAd> create(std::string adUnitId);

private:
    explicit InterstitialAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId)) {}
};

}  // namespace platform
