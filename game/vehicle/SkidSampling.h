// game/vehicle/SkidSampling.h
// What every skid-marking wheel shares, whichever car it belongs to: each physics step it reads
// its wheel's slip and, while the tyre slides and the car moves, adds a section to the scene's
// Skidmarks, chaining it to the one before; when either stops, its strip ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/Skidmarks.h"

namespace engine {
class Component;
}

namespace game {

class SkidSampling {
public:
    static constexpr float kStartForwardSlip = 0.5f;  ///< forward slip ratio that starts a mark
    static constexpr float kMinSpeed = 1.0f;          ///< m/s the car must be above

    float startSlipValue = 0.25f;      ///< rad of sideways slip that starts a mark
    engine::Ref<Skidmarks> skidmarks;  ///< the scene's, found before the first frame
    std::int32_t lastSkidmark = -1;    ///< absolute index of the open strip's last section, or -1
    float wheelSlipAmountSideways = 0.0f;  ///< last measured, absolute
    float wheelSlipAmountForward = 0.0f;   ///< last measured, absolute

    /// One physics step of the wheel: its ground contact (none in the air), the car body's
    /// velocity (m/s, world) and the step time (s).
    void sample(const std::optional<engine::WheelHit>& hit, const glm::vec3& velocity,
                float stepTime);

protected:
    /// Finds the scene's Skidmarks; without one, says so once in the debug log for `who`.
    void findSkidmarks(std::string_view who);
};

}  // namespace game
