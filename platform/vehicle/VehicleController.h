// platform/vehicle/VehicleController.h
// A car on four wheel colliders: an engine with a torque curve, a gearbox (automatic or
// semi-automatic, with reverse and neutral), brakes and handbrake, and steering whose lock
// narrows with speed. It reads the driver every frame (while it may be controlled) and drives
// its wheels every physics step, before the step.
//
// Gears: -1 is reverse, 0 first gear, upwards from there. Forward gears change by themselves
// in both modes, and in both the pedals pick the direction as in an arcade game: the backward
// pedal brakes, and held on at a standstill engages reverse, in which it drives and the forward
// pedal brakes; the forward pedal held on at a standstill in reverse engages first gear again.
// SEMI_AUTOMATIC also obeys the driver's gear requests (keys, pad shoulders, the dashboard
// toggle); AUTOMATIC ignores them and chooses every gear itself.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/VehicleCatalog.h"

namespace engine {
class BoxCollider;
class RigidBody;
class WheelCollider;
}  // namespace engine

namespace platform {

enum class GearMode : int { AUTOMATIC = 0, SEMI_AUTOMATIC = 1 };

class VehicleController final : public engine::Component {
public:
    // [SECTION] Settings, filled by the vehicle template
    VehicleData vehicleData;  ///< engine, gearbox, brakes, steering as loaded
    engine::Ref<engine::WheelCollider> frontLeft, frontRight, rearLeft, rearRight;
    engine::Ref<engine::BoxCollider> bodyCollider;     ///< tagged "PlayerCollider" for the player
    engine::Ref<engine::BoxCollider> triggerCollider;  ///< tagged "PlayerTrigger" for the player
    float brakeTorque = 0.0f;      ///< N·m per front wheel at full brake (rear: 0.7 of it)
    float handbrakeTorque = 0.0f;  ///< N·m per rear wheel
    float antiRoll = 6000.0f;      ///< N per unit of travel difference across an axle
    float shiftTime = 0.25f;       ///< s of scaled time without drive while changing gear
    /// 1/s: the wheels follow the steering asked for this fast; under the driver's own input,
    /// times the steering sensitivity, so a calmer setting also turns the keyboard's steering in
    /// more slowly.
    float steerSpeed = 4.0f;

    // [SECTION] Control
    bool canControl = true;  ///< false: the driver's input is ignored (pedals and steering 0)
    /// 0 to 1: brake applied while canControl is false, whatever the gear; a finish holds the
    /// car with it. Ignored while the driver has control.
    float brakeHold = 0.0f;
    /// Read the keyboard, pad and on-screen controls; false: `commands` is set from outside
    /// (tests, a computer driver), still subject to `canControl`.
    bool useDriverInput = true;
    DriveCommands commands;  ///< the driver's wishes as of this frame
    GearMode gearMode = GearMode::AUTOMATIC;
    bool neutralGear = false;  ///< no drive at all while set

    // [SECTION] What others read
    float brakeInput() const { return m_brake; }        ///< 0 to 1, as applied this step
    float throttleInput() const { return m_throttle; }  ///< 0 to 1, as applied this step
    float steerInput() const { return m_steer; }        ///< -1 to 1, as applied this step
    float handbrakeInput() const { return m_handbrake; }
    float speed() const;  ///< km/h along the car's forward
    float engineRpm() const { return m_rpm; }
    int currentGear() const { return m_gear; }  ///< -1 reverse, 0 first, ...
    /// The gear being changed to, else currentGear(): the direction the car is headed for.
    int targetGear() const { return m_targetGear; }
    int gearCount() const { return static_cast<int>(vehicleData.gearbox.ratios.size()); }
    bool changingGear() const { return m_shiftLeft > 0.0f; }
    bool engineRunning() const { return m_engineRunning; }
    /// Degrees of the front wheels at full lock at the current speed.
    float currentSteerLock() const;
    engine::RigidBody* body() const;

    // [SECTION] Commands
    void startEngine() { m_engineRunning = true; }
    void stopEngine() { m_engineRunning = false; }
    /// Asks for `gear` (-1 to gearCount()-1); the change takes shiftTime.
    void changeGear(int gear);
    void gearUp() { changeGear(m_gear + 1); }
    void gearDown() { changeGear(m_gear - 1); }

private:
    void awake() override;
    void update() override;
    void fixedUpdate() override;

    void chooseDirection(float forwardSpeed, float dt);
    void shiftAutomatically(float wheelRpm);
    /// N·m per wheel that slows a car left to roll at `forwardSpeed` (m/s).
    float coastBrakeTorque(float forwardSpeed) const;
    bool obeysDriverGears() const { return canControl && gearMode == GearMode::SEMI_AUTOMATIC; }
    void applyAntiRoll(engine::WheelCollider* left, engine::WheelCollider* right);

    bool m_engineRunning = true;
    int m_gear = 0;
    int m_targetGear = 0;
    float m_shiftLeft = 0.0f;   // s
    float m_sinceShift = 0.0f;  // s since the last change ended
    float m_pedalHeld = 0.0f;   // s the pedal of the other direction has been held, standing
    float m_rpm = 0.0f;
    float m_throttle = 0.0f;
    float m_brake = 0.0f;
    float m_steer = 0.0f;
    float m_handbrake = 0.0f;
    bool m_lastGearToggle = false;
};

}  // namespace platform
