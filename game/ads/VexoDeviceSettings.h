// game/ads/VexoDeviceSettings.h
// Marks a low-end machine as the component is created, which limits ads for the whole process:
// no video interstitial, no rewarded loading, no app-open requests from the show path.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

class VexoDeviceSettings final : public engine::Component {
public:
    /// Below this much system memory a machine is low end.
    static constexpr int kLowEndMemory = 1024;  ///< MB

    /// The low-end rule: the system described as "Android OS 8.1", or less than kLowEndMemory
    /// of memory. A memory of 0 is one that could not be read, and counts as not low end.
    [[nodiscard]] static bool isLowEndDevice(std::string_view operatingSystem, int memory);

    /// Applies the rule to this machine; a low-end one sets AdConstants::limitAds for good.
    void LowDeviceCheck();

private:
    void awake() override;
};

}  // namespace game
