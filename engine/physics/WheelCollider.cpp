// engine/physics/WheelCollider.cpp
// The wheel model, per step and body: every wheel first finds the ground and pushes with its
// spring and damper; then a few rounds of impulses settle tyre grip along and across each wheel
// together with brakes and rolling resistance. An impulse that keeps the tyre from slipping at
// all is allowed up to the curve's peak, so a standing car holds still instead of creeping on
// the small slips that a force-from-slip model needs before it pushes back.
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

constexpr int kSolverRounds = 8;
constexpr float kRollingResistance = 0.012f;  // share of the load, as a braking force
constexpr float kMinSlipSpeed = 1.0f;         // m/s: slips are relative to at least this

float hermite(float t) {
    return t * t * (3.0f - 2.0f * t);
}

struct WheelStep {
    WheelCollider* wheel;
    glm::vec3 point;    // where tyre forces act
    glm::vec3 forward;  // along the ground
    glm::vec3 right;
    float load = 0.0f;       // N
    float longLimit = 0.0f;  // N·s this step
    float latLimit = 0.0f;
    float brakeLimit = 0.0f;  // N·m·s
    float longImpulse = 0.0f;
    float latImpulse = 0.0f;
    float brakeImpulse = 0.0f;
    float longMass = 0.0f;  // kg, effective at the point
    float latMass = 0.0f;
    float inertia = 1.0f;  // kg·m², of the wheel's spin
};

float effectiveMass(const RigidBody& body, const glm::mat3& invI, const glm::vec3& com,
                    const glm::vec3& point, const glm::vec3& dir) {
    const glm::vec3 r = point - com;
    const glm::vec3 rn = glm::cross(r, dir);
    const float k = body.inverseMass() + glm::dot(rn, invI * rn);
    return k > 0.0f ? 1.0f / k : 0.0f;
}

}  // namespace

float WheelFrictionCurve::evaluate(float slip) const {
    const float s = std::fabs(slip);
    float v;
    if (s <= extremumSlip) {
        v = extremumSlip > 0.0f ? extremumValue * hermite(s / extremumSlip) : extremumValue;
    } else if (s < asymptoteSlip) {
        const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        v = extremumValue + (asymptoteValue - extremumValue) * hermite(t);
    } else {
        v = asymptoteValue;
    }
    return v * stiffness;
}

std::optional<WheelHit> WheelCollider::getGroundHit() const {
    if (!m_grounded) {
        return std::nullopt;
    }
    return m_hit;
}

glm::vec3 WheelCollider::wheelCenter() const {
    return m_center;
}

WheelCollider::Pose WheelCollider::getWorldPose() const {
    const glm::quat steer = glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0));
    const glm::quat roll = glm::angleAxis(m_spinAngle, glm::vec3(1, 0, 0));
    return {m_center, transform().rotation() * steer * roll};
}

void WheelCollider::onEnable() {
    if (PhysicsSystem* system = PhysicsSystem::of(&owner().world())) {
        system->addWheel(*this);
    }
}

void WheelCollider::onDisable() {
    if (PhysicsSystem* system = PhysicsSystem::of(&owner().world())) {
        system->removeWheel(*this);
    }
    m_grounded = false;
}

void WheelCollider::simulate(WheelCollider* const* wheels, int count, RigidBody& body, float dt) {
    PhysicsSystem* system = PhysicsSystem::of(&body.owner().world());
    if (!system || count <= 0 || dt <= 0.0f) {
        return;
    }
    const glm::vec3 gravity = body.useGravity ? system->gravity : glm::vec3(0.0f);
    const float g = glm::length(gravity);
    const glm::mat3 invI = body.inverseInertiaWorld();
    const glm::vec3 com = body.worldCenterOfMass();
    int enabled = 0;
    for (int i = 0; i < count; ++i) {
        enabled += wheels[i]->isActiveAndEnabled() ? 1 : 0;
    }
    std::vector<WheelStep> steps;
    steps.reserve(static_cast<std::size_t>(count));

    // Suspension.
    for (int i = 0; i < count; ++i) {
        WheelCollider& w = *wheels[i];
        if (!w.isActiveAndEnabled()) {
            continue;
        }
        const Transform& t = w.transform();
        const glm::vec3 top = t.position();
        const glm::vec3 up = t.up();
        const glm::quat steer = glm::angleAxis(glm::radians(w.steerAngle), up);
        const glm::vec3 fwd = steer * t.forward();
        const float travel = std::max(0.0f, w.suspensionDistance);
        const float radius = std::max(0.01f, w.radius);
        const float inertia =
            std::max(0.05f, 0.5f * w.mass * radius * radius + std::max(0.0f, w.drivetrainInertia));
        const auto ray = system->raycast(top, -up, travel + radius, Physics::kDefaultRaycastLayers,
                                         QueryTriggerInteraction::IGNORE, &body);
        const float previous = w.m_compression;
        const bool wasGrounded = w.m_grounded;
        if (!ray) {
            w.m_grounded = false;
            w.m_compression = 0.0f;
            w.m_center = top - up * travel;
            w.m_spin += w.motorTorque * dt / inertia;
            const float stop = (w.brakeTorque + 0.5f) * dt / inertia;
            w.m_spin =
                std::fabs(w.m_spin) <= stop ? 0.0f : w.m_spin - std::copysign(stop, w.m_spin);
            w.m_rpm = w.m_spin * 60.0f / (2.0f * glm::pi<float>());
            continue;
        }
        const float compression = travel + radius - ray->distance;  // may exceed the travel
        w.m_grounded = true;
        w.m_compression = std::min(compression, travel);
        w.m_center = top - up * (travel - w.m_compression);
        const float share =
            w.sprungMassShare > 0.0f ? w.sprungMassShare : 1.0f / static_cast<float>(enabled);
        const float sprung = body.mass * share;
        const float speed = wasGrounded ? (w.m_compression - previous) / dt : 0.0f;
        const glm::vec3 n = ray->normal;
        float force = sprung * g * std::max(0.0f, glm::dot(up, -gravity) / std::max(g, 1e-6f)) +
                      w.spring * (w.m_compression - w.targetPosition * travel) + w.damper * speed;
        force = std::max(0.0f, force);
        const glm::vec3 point = ray->point + n * w.forceAppPointDistance;
        float impulse = force * dt;
        if (compression > travel) {
            // Bottomed out: stop the body sinking further at this corner and lift it back.
            const float mUp = effectiveMass(body, invI, com, point, up);
            const float sink = glm::dot(body.getPointVelocity(point) + gravity * dt, up);
            const float lift = (compression - travel) * 0.2f / dt;
            impulse = std::max(impulse, (lift - sink) * mUp);
        }
        body.addForceAtPosition(up * impulse, point, ForceMode::IMPULSE);

        WheelStep s{};
        s.wheel = &w;
        s.point = point;
        s.forward = glm::normalize(fwd - n * glm::dot(fwd, n));
        s.right = glm::normalize(glm::cross(n, s.forward));
        s.load = impulse / dt;
        s.inertia = inertia;
        s.longMass = effectiveMass(body, invI, com, point, s.forward);
        s.latMass = effectiveMass(body, invI, com, point, s.right);
        w.m_hit.point = ray->point;
        w.m_hit.normal = n;
        w.m_hit.force = s.load;
        w.m_hit.collider = ray->collider;
        steps.push_back(s);
    }

    // Slips as the step finds them, then the limits they allow.
    for (WheelStep& s : steps) {
        WheelCollider& w = *s.wheel;
        const float radius = std::max(0.01f, w.radius);
        const glm::vec3 v = body.getPointVelocity(s.point) + gravity * dt;
        const float vLong = glm::dot(v, s.forward);
        const float vLat = glm::dot(v, s.right);
        const float rim = w.m_spin * radius;
        w.m_hit.forwardSlip = (rim - vLong) / std::max(std::fabs(vLong), kMinSlipSpeed);
        w.m_hit.sidewaysSlip = std::atan2(vLat, std::max(std::fabs(vLong), kMinSlipSpeed));
        const float grip = w.m_hit.collider ? std::max(0.0f, w.m_hit.collider->surfaceGrip) : 1.0f;
        const auto limit = [](const WheelFrictionCurve& c, float slip) {
            return std::fabs(slip) <= c.extremumSlip ? c.extremumValue * c.stiffness
                                                     : c.evaluate(slip);
        };
        s.longLimit = limit(w.forwardFriction, w.m_hit.forwardSlip) * grip * s.load * dt;
        s.latLimit = limit(w.sidewaysFriction, w.m_hit.sidewaysSlip) * grip * s.load * dt;
        s.brakeLimit = (std::max(0.0f, w.brakeTorque) + kRollingResistance * s.load * radius) * dt;
        w.m_spin += w.motorTorque * dt / s.inertia;
    }

    // Grip, brakes and rolling resistance, settled together on a copy of the body's velocity
    // (written back once at the end).
    glm::vec3 v = body.velocity();
    glm::vec3 w = body.angularVelocity();
    const float invMass = body.inverseMass();
    const auto pointVelocity = [&](const glm::vec3& p) {
        return v + glm::cross(w, p - com) + gravity * dt;
    };
    const auto push = [&](const glm::vec3& impulse, const glm::vec3& p) {
        v += impulse * invMass;
        w += invI * glm::cross(p - com, impulse);
    };
    for (int round = 0; round < kSolverRounds; ++round) {
        for (WheelStep& s : steps) {
            WheelCollider& wheel = *s.wheel;
            const float radius = std::max(0.01f, wheel.radius);
            // Along the wheel: tyre and rim to one speed. If the brake can hold the wheel still
            // against what this takes, the tyre pushes the body alone (a held wheel); otherwise
            // the rim gives way too.
            {
                const float slip =
                    wheel.m_spin * radius - glm::dot(pointVelocity(s.point), s.forward);
                const float bodyK = s.longMass > 0.0f ? 1.0f / s.longMass : 0.0f;
                const float before = s.longImpulse;
                float want = bodyK > 0.0f ? slip / bodyK : 0.0f;
                float next = std::clamp(before + want, -s.longLimit, s.longLimit);
                const float holdBrake =
                    s.brakeImpulse + (next - before) * radius - wheel.m_spin * s.inertia;
                if (std::fabs(holdBrake) > s.brakeLimit) {
                    const float k = bodyK + radius * radius / s.inertia;
                    want = k > 0.0f ? slip / k : 0.0f;
                    next = std::clamp(before + want, -s.longLimit, s.longLimit);
                }
                s.longImpulse = next;
                const float d = next - before;
                push(s.forward * d, s.point);
                wheel.m_spin -= d * radius / s.inertia;
            }
            // Brake: hold the wheel still relative to the car.
            {
                const float want = -wheel.m_spin * s.inertia;
                const float before = s.brakeImpulse;
                s.brakeImpulse = std::clamp(before + want, -s.brakeLimit, s.brakeLimit);
                wheel.m_spin += (s.brakeImpulse - before) / s.inertia;
            }
            // Across the wheel, within what grip the wheel's pull leaves (friction ellipse).
            {
                const float used = s.longLimit > 0.0f ? s.longImpulse / s.longLimit : 0.0f;
                const float room = s.latLimit * std::sqrt(std::max(0.0f, 1.0f - used * used));
                const float want = -glm::dot(pointVelocity(s.point), s.right) * s.latMass;
                const float before = s.latImpulse;
                s.latImpulse = std::clamp(before + want, -room, room);
                push(s.right * (s.latImpulse - before), s.point);
            }
        }
    }
    if (!steps.empty()) {
        body.setVelocity(v);
        body.setAngularVelocity(w);
    }
    for (int i = 0; i < count; ++i) {
        WheelCollider& each = *wheels[i];
        each.m_rpm = each.m_spin * 60.0f / (2.0f * glm::pi<float>());
        each.m_spinAngle = std::fmod(each.m_spinAngle + each.m_spin * dt, 2.0f * glm::pi<float>());
    }
}

}  // namespace engine
