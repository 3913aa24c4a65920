// game/vehicle/SkidSampling.cpp
#include "game/vehicle/SkidSampling.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

// Looks the manager up and keeps the reference that sample tests on every step, so a scene without
// one loses only its marks.
void SkidSampling::findSkidmarks(std::string_view who) {
    skidmarks = engine::findObjectOfType<Skidmarks>();
    if (!skidmarks) {
        engine::Log::debug(std::string(who) +
                           ": no skid-mark manager found in the scene; marks will not be drawn");
    }
}

void SkidSampling::sample(const std::optional<engine::WheelHit>& hit, const glm::vec3& velocity,
                          float stepTime) {
    Skidmarks* marks = skidmarks.get();
    if (!marks) {
        return;
    }
    // Without ground contact a default WheelHit stands in, so both slip fields are rewritten, not
    // left at their last grounded values.
    const engine::WheelHit contact = hit.value_or(engine::WheelHit{});
    wheelSlipAmountSideways = std::abs(contact.sidewaysSlip);
    wheelSlipAmountForward = std::abs(contact.forwardSlip);
    const bool sliding =
        wheelSlipAmountForward > kStartForwardSlip || wheelSlipAmountSideways > startSlipValue;
    if (!sliding || glm::length(velocity) <= kMinSpeed) {
        // Forgetting the index makes the next slide start a strip of its own, not a quad stretched
        // across the gap.
        lastSkidmark = -1;
        return;
    }
    // The point is led by two steps of travel: 0.4 m at 10 m/s and 0.02 s. Forward slip 0.5 with
    // sideways slip 0.3 gives intensity 0.2 + 0.15 = 0.35.
    lastSkidmark = marks->AddSkidMark(
        contact.point + velocity * 2.0f * stepTime, contact.normal,
        wheelSlipAmountForward / 2.5f + wheelSlipAmountSideways * 0.5f, lastSkidmark);
}

}  // namespace game
