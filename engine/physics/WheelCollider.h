// engine/physics/WheelCollider.h
// A wheel on a sprung suspension, simulated at every physics step on the RigidBody above it. The
// wheel's object marks the top of the suspension (the wheel centre when fully compressed); the
// wheel hangs `suspensionDistance` m below it along the object's -Y and rolls about its X axis,
// forward being its +Z turned by `steerAngle`. The ground is found with a ray of the suspension
// travel plus the radius. Tyre forces follow two friction curves; slow or standing, the tyre
// grips outright up to its peak, so a parked car stays put.
#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class PhysicsSystem;
class RigidBody;
namespace physics_detail {
struct Access;
}

/// Friction as a function of slip: rises from 0 to (extremumSlip, extremumValue), falls to
/// (asymptoteSlip, asymptoteValue) and stays there; `stiffness` scales the whole curve.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    /// Friction coefficient at `slip` (its magnitude), stiffness included.
    float evaluate(float slip) const;
};

struct WheelHit {
    glm::vec3 point{0.0f};   ///< world, m: where the tyre touches
    glm::vec3 normal{0.0f};  ///< world, unit
    /// Longitudinal slip ratio: (rim speed - ground speed) / max(|ground speed|, 1 m/s);
    /// positive when the wheel spins faster than the car moves (traction), negative braking.
    float forwardSlip = 0.0f;
    /// Slip angle, rad: positive when the tyre slides towards its right.
    float sidewaysSlip = 0.0f;
    float force = 0.0f;  ///< N, the suspension's push along the normal
    Collider* collider = nullptr;
};

class WheelCollider final : public Component {
public:
    float radius = 0.35f;             ///< m
    float mass = 20.0f;               ///< kg, for the wheel's spin inertia
    float suspensionDistance = 0.2f;  ///< m of travel; may change at any time
    float spring = 35000.0f;          ///< N/m about the rest position
    float damper = 4500.0f;           ///< N·s/m
    float targetPosition = 0.5f;      ///< fraction of travel compressed at rest
    /// m above the tyre's contact patch at which tyre forces act; higher leans the car less.
    float forceAppPointDistance = 0.0f;
    /// 0 to 1: share of the body's weight carried by this wheel at rest; 0 shares it equally
    /// among the body's wheels.
    float sprungMassShare = 0.0f;
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.75f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    /// kg·m² of engine and gearbox turning with this wheel (through its gear), added to the
    /// wheel's own spin inertia; 0 with the clutch open.
    float drivetrainInertia = 0.0f;

    float motorTorque = 0.0f;  ///< N·m, positive drives forward
    float brakeTorque = 0.0f;  ///< N·m, >= 0
    float steerAngle = 0.0f;   ///< degrees about the wheel object's Y, positive to the right

    float rpm() const { return m_rpm; }
    bool isGrounded() const { return m_grounded; }
    /// The last step's contact, if the wheel touched the ground.
    std::optional<WheelHit> getGroundHit() const;
    /// World centre of the wheel as of the last step, m.
    glm::vec3 wheelCenter() const;
    /// Where to draw the wheel: its centre, and its turn by steering and by rolling (about the
    /// wheel object's X axis), as of the last step.
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    Pose getWorldPose() const;
    RigidBody* attachedRigidbody() const { return m_body.get(); }

private:
    friend struct physics_detail::Access;
    void onEnable() override;
    void onDisable() override;

    /// Runs every wheel of one body for one step; called by the physics system before the body
    /// is integrated.
    static void simulate(WheelCollider* const* wheels, int count, RigidBody& body, float dt);

    Ref<RigidBody> m_body;
    float m_rpm = 0.0f;
    float m_spin = 0.0f;         // rad/s
    float m_spinAngle = 0.0f;    // rad rolled, kept within one turn
    float m_compression = 0.0f;  // m of travel used, 0 fully extended
    bool m_grounded = false;
    WheelHit m_hit;
    glm::vec3 m_center{0.0f};
    bool m_registered = false;
};

}  // namespace engine
