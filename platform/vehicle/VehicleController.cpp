// platform/vehicle/VehicleController.cpp
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/Time.h"
#include "platform/vehicle/AntiRollBar.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "platform/vehicle/VehicleSettings.h"

namespace platform {

namespace {

constexpr float kDriveEfficiency = 0.9f;
constexpr float kAirDrag = 0.42f;     // N per (m/s)², ½ ρ Cd A of an ordinary car
constexpr float kStandstill = 0.15f;  // m/s under which the car counts as standing
constexpr float kPedalDeadZone = 0.1f;
constexpr float kEngineInertia = 0.18f;    // kg·m² of crankshaft, flywheel and clutch
constexpr float kReverseTopSpeed = 20.0f;  // km/h
constexpr float kMinTimeInGear = 1.0f;     // s before the box changes again by itself
constexpr float kDirectionHold = 0.2f;     // s a pedal is held at a standstill to change direction
// m/s² of rolling resistance and drag in the drivetrain with both pedals up, at parking speeds
// (up to kCoastFullUntil, fading out by kCoastFadeOut): a car let go at 15 km/h stops in about
// 1.3 to 1.9 s instead of rolling across the lot.
constexpr float kCoastDeceleration = 3.4f;
constexpr float kCoastFullUntil = 20.0f;  // km/h
constexpr float kCoastFadeOut = 50.0f;    // km/h

float towards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

}  // namespace

engine::RigidBody* VehicleController::body() const {
    return getComponent<engine::RigidBody>();
}

float VehicleController::speed() const {
    const engine::RigidBody* rb = body();
    return rb ? glm::dot(rb->velocity(), transform().forward()) * 3.6f : 0.0f;
}

float VehicleController::currentSteerLock() const {
    const float t = std::clamp(std::fabs(speed()) / vehicleData.steering.highSpeedAt, 0.0f, 1.0f);
    return vehicleData.steering.lock +
           (vehicleData.steering.highSpeedLock - vehicleData.steering.lock) * t;
}

void VehicleController::changeGear(int gear) {
    const int target = std::clamp(gear, -1, std::max(0, gearCount() - 1));
    if (target == m_targetGear && (target == m_gear || changingGear())) {
        return;
    }
    m_targetGear = target;
    m_shiftLeft = shiftTime;
}

void VehicleController::awake() {
    if (brakeTorque <= 0.0f) {
        brakeTorque = vehicleData.brakes.torque;
    }
    if (handbrakeTorque <= 0.0f) {
        handbrakeTorque = vehicleData.brakes.handbrakeTorque;
    }
    m_rpm = vehicleData.engine.idleRpm;
}

void VehicleController::update() {
    if (useDriverInput) {
        commands =
            DriverInput::read(VehicleSettings::mobileController(), MobileDriveInput::instance);
        if (const MobileDriveInput* m = MobileDriveInput::instance) {
            if (m->gearToggleOn != m_lastGearToggle) {
                m_lastGearToggle = m->gearToggleOn;
                if (obeysDriverGears()) {
                    changeGear(m->gearToggleOn ? std::max(0, m_gear) : -1);
                }
            }
        }
    }
    if (obeysDriverGears() && commands.gearUp) {
        gearUp();
    }
    if (obeysDriverGears() && commands.gearDown) {
        gearDown();
    }
    commands.gearUp = false;
    commands.gearDown = false;
}

// The pedal of the other direction, held on while the car stands for kDirectionHold, engages
// that direction: a short stab of the brake at a stop only brakes.
void VehicleController::chooseDirection(float forwardSpeed, float dt) {
    const bool forwardPedal = commands.throttle > kPedalDeadZone;
    const bool backwardPedal = commands.brake > kPedalDeadZone;
    const bool standing = std::fabs(forwardSpeed) < kStandstill;
    const bool wantsReverse = m_gear >= 0 && backwardPedal && !forwardPedal;
    const bool wantsForward = m_gear < 0 && forwardPedal && !backwardPedal;
    if (changingGear() || !standing || !(wantsReverse || wantsForward)) {
        m_pedalHeld = 0.0f;
        return;
    }
    m_pedalHeld += dt;
    if (m_pedalHeld >= kDirectionHold) {
        m_pedalHeld = 0.0f;
        changeGear(wantsReverse ? -1 : 0);
    }
}

void VehicleController::shiftAutomatically(float wheelRpm) {
    if (m_gear < 0 || changingGear() || neutralGear || m_sinceShift < kMinTimeInGear) {
        return;
    }
    const auto& ratios = vehicleData.gearbox.ratios;
    const float rpm =
        wheelRpm * ratios[static_cast<std::size_t>(m_gear)] * vehicleData.gearbox.finalDrive;
    if (rpm > vehicleData.engine.maxRpm * 0.9f && m_gear + 1 < gearCount()) {
        changeGear(m_gear + 1);
    } else if (m_gear > 0 && rpm < vehicleData.engine.maxRpm * 0.4f) {
        changeGear(m_gear - 1);
    }
}

float VehicleController::coastBrakeTorque(float forwardSpeed) const {
    const float kmh = std::fabs(forwardSpeed) * 3.6f;
    const float share =
        std::clamp((kCoastFadeOut - kmh) / (kCoastFadeOut - kCoastFullUntil), 0.0f, 1.0f);
    return vehicleData.mass * kCoastDeceleration * vehicleData.wheels.radius * 0.25f * share;
}

void VehicleController::applyAntiRoll(engine::WheelCollider* left, engine::WheelCollider* right) {
    if (engine::RigidBody* rb = body(); rb && left && right) {
        applyAntiRollBar(*rb, *left, *right, antiRoll);
    }
}

void VehicleController::fixedUpdate() {
    engine::RigidBody* rb = body();
    engine::WheelCollider* wheels[4] = {frontLeft.get(), frontRight.get(), rearLeft.get(),
                                        rearRight.get()};
    if (!rb || !wheels[0] || !wheels[1] || !wheels[2] || !wheels[3] || gearCount() == 0) {
        return;
    }
    const float dt = engine::Time::fixedDeltaTime();
    const glm::vec3 velocity = rb->velocity();
    const float forwardSpeed = glm::dot(velocity, transform().forward());  // m/s

    // The driver, unless the car is not ours to drive.
    const float throttlePedal = canControl ? commands.throttle : 0.0f;
    const float brakePedal = canControl ? commands.brake : 0.0f;
    const float steerWish = canControl ? commands.steer : 0.0f;
    m_handbrake = canControl ? commands.handbrake : 0.0f;
    if (canControl) {
        chooseDirection(forwardSpeed, dt);
    }

    // Gear changes in progress.
    m_sinceShift += dt;
    if (m_shiftLeft > 0.0f) {
        m_sinceShift = 0.0f;
        m_shiftLeft -= dt;
        if (m_shiftLeft <= 0.0f) {
            m_shiftLeft = 0.0f;
            m_gear = m_targetGear;
        }
    }

    // Pedals: in reverse the backward pedal drives and the forward one brakes; otherwise the
    // forward pedal drives and the backward one brakes.
    const bool pedalsSwapped = m_gear < 0;
    m_throttle = pedalsSwapped ? brakePedal : throttlePedal;
    m_brake = pedalsSwapped ? throttlePedal : brakePedal;
    const bool coasting = canControl && m_throttle < kPedalDeadZone && m_brake < kPedalDeadZone;
    if (!canControl) {
        m_brake = std::clamp(brakeHold, 0.0f, 1.0f);  // after the swap: holds in reverse too
    }

    // Engine speed from the driven wheels.
    const bool front = vehicleData.drive != DriveType::RWD;
    const bool rear = vehicleData.drive != DriveType::FWD;
    float wheelSpin = 0.0f;  // rpm, average of the driven wheels, forward positive
    int driven = 0;
    for (int i = 0; i < 4; ++i) {
        if ((i < 2 && front) || (i >= 2 && rear)) {
            wheelSpin += wheels[i]->rpm();
            ++driven;
        }
    }
    wheelSpin /= static_cast<float>(std::max(1, driven));
    // The box shifts on road speed: spinning wheels would make it hunt between gears.
    const float roadRpm =
        std::fabs(forwardSpeed) / std::max(0.05f, vehicleData.wheels.radius) * 60.0f / 6.2831853f;
    shiftAutomatically(roadRpm);
    const float ratio =
        (m_gear < 0 ? -vehicleData.gearbox.reverse
                    : vehicleData.gearbox.ratios[static_cast<std::size_t>(m_gear)]) *
        vehicleData.gearbox.finalDrive;
    const bool inGear = m_engineRunning && !neutralGear && !changingGear();
    const float idle = vehicleData.engine.idleRpm;
    if (!m_engineRunning) {
        m_rpm = towards(m_rpm, 0.0f, 3000.0f * dt);
    } else if (inGear) {
        m_rpm = std::max(idle, wheelSpin * ratio);
    } else {
        const float free = idle + m_throttle * (vehicleData.engine.maxRpm - idle) * 0.8f;
        m_rpm = towards(m_rpm, free, 6000.0f * dt);
    }

    // Drive torque, split over the driven wheels.
    float wheelTorque = 0.0f;
    const bool reverseLimited = m_gear < 0 && -forwardSpeed * 3.6f > kReverseTopSpeed;
    if (inGear && m_rpm < vehicleData.engine.maxRpm && !reverseLimited) {
        wheelTorque = vehicleData.engine.torqueAt(m_rpm) * m_throttle * ratio * kDriveEfficiency /
                      static_cast<float>(std::max(1, driven));
    }
    for (int i = 0; i < 4; ++i) {
        const bool isDriven = (i < 2 && front) || (i >= 2 && rear);
        wheels[i]->motorTorque = isDriven ? wheelTorque : 0.0f;
        wheels[i]->drivetrainInertia =
            isDriven && inGear
                ? kEngineInertia * ratio * ratio / static_cast<float>(std::max(1, driven))
                : 0.0f;
    }

    // Brakes and handbrake; engine braking when coasting in gear.
    float engineBrake = 0.0f;
    if (inGear && m_throttle < kPedalDeadZone) {
        engineBrake = 0.04f * vehicleData.engine.peakTorque() * std::fabs(ratio) *
                      std::clamp(m_rpm / vehicleData.engine.maxRpm, 0.0f, 1.0f) /
                      static_cast<float>(std::max(1, driven));
    }
    const float coastBrake = coasting ? coastBrakeTorque(forwardSpeed) : 0.0f;
    for (int i = 0; i < 4; ++i) {
        const bool isRear = i >= 2;
        const bool isDriven = (i < 2 && front) || (isRear && rear);
        float torque = brakeTorque * m_brake * (isRear ? 0.7f : 1.0f) + coastBrake;
        if (isRear) {
            torque += handbrakeTorque * m_handbrake;
        }
        if (isDriven) {
            torque += engineBrake;
        }
        wheels[i]->brakeTorque = torque;
    }
    const float rearGrip = 1.0f - 0.5f * m_handbrake;
    wheels[2]->sidewaysFriction.stiffness = vehicleData.grip * rearGrip;
    wheels[3]->sidewaysFriction.stiffness = vehicleData.grip * rearGrip;

    // Steering follows the driver at a finite rate and narrows with speed.
    const float sensitivity = useDriverInput ? VehicleSettings::steeringSensitivity() : 1.0f;
    m_steer = towards(m_steer, steerWish, steerSpeed * sensitivity * dt);
    const float angle = m_steer * currentSteerLock();
    wheels[0]->steerAngle = angle;
    wheels[1]->steerAngle = angle;

    // Air drag and anti-roll bars.
    const float v = glm::length(velocity);
    if (v > 0.01f) {
        rb->addForce(-velocity * (kAirDrag * v));
    }
    applyAntiRoll(wheels[0], wheels[1]);
    applyAntiRoll(wheels[2], wheels[3]);
}

}  // namespace platform
