// game/vehicle/OverrideSuspension.h
// On a wheel of the player's car: in the parking lot mode (AMU) only, once the car has settled
// after its spawn, gives the wheel its own suspension travel; every other mode keeps the car's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class WheelCollider;
}

namespace game {

class OverrideSuspension final : public engine::Component {
public:
    float suspensionDistance = 0.2f;  ///< m of travel given to the wheel
    float overrideAfter = 1.0f;       ///< s of scaled time after the first frame

    void SetSuspensionDistance();

private:
    void start() override;

    engine::Ref<engine::WheelCollider> m_wheel;  // on the same object
};

}  // namespace game
