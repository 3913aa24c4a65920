// game/vehicle/OverrideSuspension.cpp
#include "game/vehicle/OverrideSuspension.h"

#include "engine/physics/WheelCollider.h"
#include "game/core/MConstants.h"

namespace game {

// Finds the wheel in every mode but leaves writing to it to the delayed call, which reads
// suspensionDistance when it fires, so a value changed during the wait still counts.
void OverrideSuspension::start() {
    m_wheel = getComponent<engine::WheelCollider>();
    if (MConstants::CurrentGameMode == MConstants::GAME_MODES::AMU) {
        invoke("SetSuspensionDistance", overrideAfter, [this] { SetSuspensionDistance(); });
    }
}

void OverrideSuspension::SetSuspensionDistance() {
    if (m_wheel) {
        m_wheel->suspensionDistance = suspensionDistance;
    }
}

}  // namespace game
