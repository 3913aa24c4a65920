// platform/vehicle/AntiRollBar.h
// An anti-roll bar across one axle: the wheel whose spring is more compressed is pushed down and
// its partner lifted, in proportion to the difference of their travels, so the body leans less
// in a corner. Shared by every car that runs on wheel colliders.
#pragma once

namespace engine {
class RigidBody;
class WheelCollider;
}  // namespace engine

namespace platform {

/// Applies the bar's forces to `body` for this physics step. `stiffness`: N per unit of travel
/// difference (a wheel in the air counts as fully extended).
void applyAntiRollBar(engine::RigidBody& body, const engine::WheelCollider& left,
                      const engine::WheelCollider& right, float stiffness);

}  // namespace platform
