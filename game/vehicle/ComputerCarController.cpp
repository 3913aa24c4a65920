// game/vehicle/ComputerCarController.cpp
//
// [SECTION] Set-up  [SECTION] Physics step  [SECTION] Driver  [SECTION] Frame effects
// [SECTION] Contacts
#include "game/vehicle/ComputerCarController.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/vehicle/BrakeZone.h"
#include "game/vehicle/DriverPedals.h"
#include "game/vehicle/WaypointsContainer.h"
#include "platform/vehicle/AntiRollBar.h"

namespace game {

namespace {

constexpr float kUnitsPerMetrePerSecond = 3.0f;  // the car's speed unit
constexpr float kMaxAngularVelocity = 3.0f;      // rad/s: a hard knock does not spin it wildly
constexpr float kShiftTime = 0.25f;              // s of scaled time without drive
constexpr float kRightingSpeed = 5.0f;           // at most this slow a tipped car is righted
constexpr float kTippedUp = 0.5f;    // cos 60 degrees: its up this far from the world's is tipped
constexpr float kCrashSpeed = 5.0f;  // m/s of impact under which nothing crunches
constexpr float kSoundMinDistance = 5.0f;  // m
constexpr float kOverLimitBrake = 4.0f;    // full brake a quarter over its limit
constexpr float kPathSteerGain = 2.0f;
constexpr float kMostTurnAhead = 2.0f;  // turning round starts at most two radii before

// m the driver aims outside each corner of its path until it is past the corner: the car's
// middle passes it wide enough for its front to clear what the corner turns round.
constexpr float kCornerClearance = 1.5f;

glm::vec2 flat(const glm::vec3& v) {
    return {v.x, v.z};
}

/// Where to aim instead of `corner`, relative to it: out of the turn that the way from `from`
/// through `corner` to `next` makes, nothing where it runs straight on.
glm::vec3 wideOfCorner(const glm::vec3& from, const glm::vec3& corner, const glm::vec3& next) {
    const glm::vec2 in = flat(corner) - flat(from);
    const glm::vec2 out = flat(next) - flat(corner);
    if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) {
        return glm::vec3(0.0f);
    }
    const glm::vec2 inside = glm::normalize(out) - glm::normalize(in);
    // 0 straight on, 2 turning right back. Even a slight turn wraps the corner of something the
    // path passes close by.
    const float turn = glm::length(inside);
    if (turn < 0.02f) {
        return glm::vec3(0.0f);
    }
    const glm::vec2 wide = -inside / turn * kCornerClearance;
    return {wide.x, 0.0f, wide.y};
}

/// Whether `position` has gone past `corner` of the way from `from` to `next`: beyond the line
/// through the corner that halves the turn.
bool pastCorner(const glm::vec3& position, const glm::vec3& from, const glm::vec3& corner,
                const glm::vec3& next) {
    const glm::vec2 in = flat(corner) - flat(from);
    const glm::vec2 out = flat(next) - flat(corner);
    glm::vec2 onwards = glm::length(out) > 1e-3f ? glm::normalize(out) : glm::vec2(0.0f);
    if (glm::length(in) > 1e-3f && glm::length(onwards + glm::normalize(in)) > 0.1f) {
        onwards = glm::normalize(onwards + glm::normalize(in));
    }
    return glm::dot(flat(position) - flat(corner), onwards) > 0.0f;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float towards(float from, float to, float factor) {
    return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

engine::AudioSource& soundObject(engine::SceneObject& car, const char* name,
                                 std::shared_ptr<const engine::AudioClip> clip, float volume,
                                 bool loop) {
    engine::SceneObject& object = engine::SceneObject::create(name, &car);
    return object.addComponent<engine::AudioSource>([&](engine::AudioSource& a) {
        a.clip = std::move(clip);
        a.volume = volume;
        a.loop = loop;
        a.playOnAwake = true;
        a.spatialBlend = 1.0f;
        a.minDistance = kSoundMinDistance;
    });
}

}  // namespace

// [SECTION] Set-up

std::array<engine::WheelCollider*, 4> ComputerCarController::fourWheels() const {
    return {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(),
            RearLeftWheelCollider.get(), RearRightWheelCollider.get()};
}

void ComputerCarController::start() {
    if (!rigid) {
        rigid = getComponent<engine::RigidBody>();
    }
    allWheelColliders.clear();
    for (engine::WheelCollider* w : owner().getComponentsInChildren<engine::WheelCollider>(true)) {
        allWheelColliders.emplace_back(w);
    }
    if (!waypointsContainer) {
        waypointsContainer = engine::findObjectOfType<WaypointsContainer>();
    }
    makeSounds();
    makeSmoke();
    makeNavigator();
    if (rigid) {
        applyCentreOfMass();
        rigid->maxAngularVelocity = kMaxAngularVelocity;
    }
    defsteerAngle = steerAngle;
    if (FrontLeftWheelCollider && RearLeftWheelCollider) {
        m_wheelbase = std::fabs(
            transform().inverseTransformPoint(FrontLeftWheelCollider->transform().position()).z -
            transform().inverseTransformPoint(RearLeftWheelCollider->transform().position()).z);
    }
}

void ComputerCarController::onEnable() {
    startTime = static_cast<float>(engine::Time::time());
    endTime = startTime + static_cast<float>(engine::Random::range(800, 1000));
}

void ComputerCarController::makeSounds() {
    if (engineClip) {
        engineAudio = soundObject(owner(), "engineSound", engineClip, 1.0f, true);
    }
    if (skidClip) {
        skidAudio = soundObject(owner(), "skidSound", skidClip, 0.0f, true);
    }
}

void ComputerCarController::makeSmoke() {
    if (!wheelSmoke) {
        return;
    }
    for (const engine::Ref<engine::WheelCollider>& wheel : allWheelColliders) {
        engine::SceneObject& smoke =
            engine::World::current().instantiate(*wheelSmoke, &wheel->owner());
        // The wheel hangs below its object by the suspension's travel left at rest.
        smoke.transform().setLocalPosition(
            {0.0f, -wheel->suspensionDistance * (1.0f - wheel->targetPosition), 0.0f});
        if (auto* particles = smoke.getComponentInChildren<engine::ParticleSystem>(true)) {
            particles->emissionEnabled = false;
            wheelParticles.emplace_back(particles);
        }
    }
}

void ComputerCarController::makeNavigator() {
    engine::SceneObject& object = engine::SceneObject::create("Navigator", &owner());
    navigatorObject = object;
    navigator = object.addComponent<engine::NavAgent>([](engine::NavAgent& a) { a.speed = 1.0f; });
}

void ComputerCarController::applyCentreOfMass() {
    if (COM && rigid) {
        rigid->setCenterOfMass(COM->transform().localPosition() * transform().localScale());
    }
}

std::optional<glm::vec3> ComputerCarController::target() const {
    if (playerMain) {
        return playerMain->transform().position();
    }
    const WaypointsContainer* route = waypointsContainer.get();
    if (!route || route->waypoints.empty()) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(currentWaypoint) % route->waypoints.size();
    const engine::Ref<engine::SceneObject>& point = route->waypoints[index];
    return point ? std::optional(point->transform().position()) : std::nullopt;
}

// [SECTION] Physics step

void ComputerCarController::fixedUpdate() {
    const auto wheels = fourWheels();
    if (!rigid || std::find(wheels.begin(), wheels.end(), nullptr) != wheels.end()) {
        return;  // without its body and four wheels there is nothing to drive
    }
    const float dt = engine::Time::fixedDeltaTime();
    engineStep(dt);
    navigationStep();
    feelerRays();
    stuckCheck(dt);
    antiRollBars();
}

void ComputerCarController::engineStep(float dt) {
    engine::RigidBody& body = *rigid;
    const glm::vec3 velocity = body.velocity();
    speed = glm::length(velocity) * kUnitsPerMetrePerSecond;
    const float forward = transform().inverseTransformDirection(velocity).z;
    acceleration = (forward - lastVelocity) / dt;
    lastVelocity = forward;
    body.drag = std::clamp(acceleration / 50.0f, 0.0f, 1.0f);

    steerAngle = lerp(defsteerAngle, highSpeedSteerAngle, speed / highSpeedSteerAngleAtSpeed);
    const float lock = std::clamp(steerAngle * steerInput, -steerAngle, steerAngle);
    const auto wheels = fourWheels();  // all there: fixedUpdate makes sure
    wheels[0]->steerAngle = lock;
    wheels[1]->steerAngle = lock;

    const std::size_t gear = static_cast<std::size_t>(std::max(0, currentGear));
    if (gear < gearSpeed.size() && gearSpeed[gear] > 0.0f) {
        const float rolled =
            std::fabs(wheels[0]->rpm() * wheels[0]->radius + wheels[1]->rpm() * wheels[1]->radius) *
            0.5f / 3.25f;
        engineRPM = std::clamp(lerp(-(minimumEngineRPM * static_cast<float>(currentGear + 1)),
                                    maximumEngineRPM, rolled / (gearSpeed[gear] * 1.25f)) +
                                   minimumEngineRPM,
                               minimumEngineRPM, maximumEngineRPM);
    }

    const float curve =
        gear < engineTorqueCurve.size() ? engineTorqueCurve[gear].evaluate(speed) : 1.0f;
    const float forwardDrive = std::clamp(motorInput - brakeInput / 1.5f, 0.0f, 1.0f);
    const float backwardDrive = -std::clamp(motorInput, 0.0f, 1.0f);
    const float motor =
        changingGear ? 0.0f : engineTorque * curve * (reversing ? backwardDrive : forwardDrive);
    const bool front = _wheelTypeChoise != WheelType::RWD;
    const bool rear = _wheelTypeChoise != WheelType::FWD;
    for (int i = 0; i < 4; ++i) {
        const bool driven = i < 2 ? front : rear;
        wheels[i]->motorTorque = driven ? motor : 0.0f;
        wheels[i]->brakeTorque = reversing ? 0.0f : brakeTorque * brakeInput;
    }
}

void ComputerCarController::stuckCheck(float dt) {
    StuckState state{resetTime, reversing};
    checkStuck(state, speed, lastVelocity, dt);
    resetTime = state.resetTime;
    reversing = state.reversing;

    // On its side, on its roof or on its nose, and nearly still: back on its wheels, facing the
    // way it faced.
    engine::RigidBody& body = *rigid;
    const glm::vec3 up = transform().up();
    if (glm::dot(up, glm::vec3(0, 1, 0)) >= kTippedUp || speed > kRightingSpeed) {
        return;
    }
    glm::vec3 heading = transform().forward();
    heading.y = 0.0f;
    if (glm::length(heading) < 0.1f) {  // standing on its nose or tail: its roof shows the way
        heading = glm::vec3(-up.x, 0.0f, -up.z) * (transform().forward().y > 0.0f ? 1.0f : -1.0f);
    }
    const float yaw = std::atan2(heading.x, heading.z);
    body.setPositionAndRotation(body.position(), glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    body.setAngularVelocity(glm::vec3(0.0f));
}

void ComputerCarController::antiRollBars() {
    const auto wheels = fourWheels();
    platform::applyAntiRollBar(*rigid, *wheels[0], *wheels[1], antiRoll);
    platform::applyAntiRollBar(*rigid, *wheels[2], *wheels[3], antiRoll);
}

// [SECTION] Driver

void ComputerCarController::navigationStep() {
    const WaypointsContainer* route = waypointsContainer.get();
    const bool hasRoute = route && !route->waypoints.empty();
    if (!hasRoute && !playerMain) {
        if (!m_routeFaultLogged) {  // once: the same fault every step would drown the log
            m_routeFaultLogged = true;
            engine::Log::error(route ? "Waypoints Container Doesn't Have Any Waypoints!"
                                     : "Waypoints Container Couldn't Found!");
        }
        return;
    }
    const std::optional<glm::vec3> goal = target();
    if (!goal || !navigator) {
        return;
    }
    navigator->setDestination(*goal);
    const glm::vec3 d = transform().inverseTransformDirection(wayToGo(*goal));

    // The path's steering: twice the sine of the angle to the way to go, full lock towards it
    // when it lies behind. The sine alone turns in too late to keep to a road round a corner.
    const float path = d.z < 0.0f ? (d.x < 0.0f ? -1.0f : 1.0f) : kPathSteerGain * d.x;
    float steer = 0.0f;
    if (reversing) {
        steer = newInputSteer - path;
    } else if (ignoreWaypointNow) {
        steer = newInputSteer;
    } else {
        steer = path + newInputSteer;
    }
    steerInput = std::clamp(steer, -1.0f, 1.0f);

    const Pedals pedals = driverPedals(
        {speed, steerInput, {d.x, d.z}, newInputSteer, inBrakeZone, maximumSpeedInBrakeZone});
    brakeInput = pedals.brakeInput;
    motorInput = pedals.motorInput;
    // Over the speed its settings, the turns ahead and what it follows allow, it lets go of the
    // throttle and brakes harder the further over it is. Backing up, it minds none of them.
    float limit = speedForCorners(transform().position(), transform().forward(), pathAhead(),
                                  cornerPlan, topSpeed);
    limit = std::min(limit, m_speedBehind.value_or(limit));  // as of the last step's rays
    if (speed > limit && !reversing) {
        motorInput = 0.0f;
        const float over = (speed - limit) / std::max(limit, 1.0f);
        brakeInput = std::max(brakeInput, std::clamp(over * kOverLimitBrake, 0.0f, 1.0f));
    }

    if (hasRoute) {
        passWaypoint();
    }
}

glm::vec3 ComputerCarController::wayToGo(const glm::vec3& goal) {
    const glm::vec3 position = transform().position();
    const std::vector<glm::vec3>& whole = navigator->path().corners;
    const std::span<const glm::vec3> ahead = navigator->corners();
    // The corner before the first one ahead: where the way into it comes from.
    glm::vec3 from =
        whole.size() > ahead.size() ? whole[whole.size() - ahead.size() - 1] : position;
    glm::vec3 aim = ahead.empty() ? goal : ahead.back();  // no path: straight to the goal
    for (std::size_t i = 0; i + 1 < ahead.size(); ++i) {
        if (!pastCorner(position, from, ahead[i], ahead[i + 1])) {
            aim = ahead[i] + wideOfCorner(from, ahead[i], ahead[i + 1]);
            break;
        }
        from = ahead[i];
    }
    glm::vec3 way = aim - position;
    way.y = 0.0f;
    return glm::length(way) > 1e-3f ? glm::normalize(way) : glm::vec3(0.0f);
}

void ComputerCarController::passWaypoint() {
    const auto& points = waypointsContainer->waypoints;
    const auto index = static_cast<std::size_t>(currentWaypoint) % points.size();
    if (!points[index]) {
        return;
    }
    const glm::vec3 r = transform().inverseTransformPoint(points[index]->transform().position());
    if (glm::length(r) >= passReach(index)) {
        return;
    }
    ++currentWaypoint;
    ++totalWaypointPassed;
    if (static_cast<std::size_t>(currentWaypoint) >= points.size()) {
        currentWaypoint = 0;
        ++lap;
    }
}

float ComputerCarController::passReach(std::size_t index) const {
    const auto& points = waypointsContainer->waypoints;
    const float least = static_cast<float>(nextWaypointPassRadius);
    const engine::Ref<engine::SceneObject>& next = points[(index + 1) % points.size()];
    const glm::vec3 at = points[index]->transform().position();
    if (!next || steerAngle <= 0.0f) {
        return least;
    }
    // A car turning at full lock on a circle of radius R starts a turn of angle t a distance
    // R tan(t / 2) before its corner: a sharp turn is begun that much before the waypoint.
    const glm::vec2 in = flat(at) - flat(transform().position());
    const glm::vec2 out = flat(next->transform().position()) - flat(at);
    if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) {
        return least;
    }
    const float turn =
        std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f));
    const float radius = m_wheelbase / std::tan(glm::radians(steerAngle));
    return std::max(least, radius * std::min(std::tan(turn * 0.5f), kMostTurnAhead));
}

std::vector<glm::vec3> ComputerCarController::pathAhead() {
    std::vector<glm::vec3> ahead;
    if (navigator) {
        const std::span<const glm::vec3> corners = navigator->corners();
        ahead.assign(corners.begin(), corners.end());
    }
    const WaypointsContainer* route = waypointsContainer.get();
    if (playerMain || !route || route->waypoints.empty()) {
        return ahead;
    }
    // The turn at the waypoint itself, towards the one after it.
    const auto& points = route->waypoints;
    const auto next = (static_cast<std::size_t>(currentWaypoint) + 1) % points.size();
    if (ahead.empty()) {
        if (const std::optional<glm::vec3> goal = target()) {
            ahead.push_back(*goal);
        }
    }
    if (points[next]) {
        ahead.push_back(points[next]->transform().position());
    }
    return ahead;
}

void ComputerCarController::feelerRays() {
    const glm::vec3 position = transform().position();
    const float height = FrontLeftWheelCollider ? FrontLeftWheelCollider->transform().position().y
                                                : position.y + 0.5f;
    const glm::vec3 origin(position.x, height, position.z);
    const glm::vec3 up = transform().up();
    const float lengths[6] = {
        static_cast<float>(wideRayLength),  static_cast<float>(wideRayLength),
        static_cast<float>(tightRayLength), static_cast<float>(tightRayLength),
        static_cast<float>(sideRayLength),  static_cast<float>(sideRayLength)};
    std::array<std::optional<float>, 6> shares;
    m_speedBehind.reset();
    const auto follow = [&](const FeelerTouch& touch) {
        const float behind =
            speedBehind(touch.distance, glm::dot(touch.velocity, transform().forward()),
                        cornerPlan.deceleration);
        m_speedBehind = std::min(m_speedBehind.value_or(behind), behind);
    };
    for (std::size_t i = 0; i < kFeelerAngles.size(); ++i) {
        const glm::vec3 direction =
            glm::angleAxis(glm::radians(kFeelerAngles[i]), up) * transform().forward();
        if (const std::optional<FeelerTouch> touch = feelerHit(origin, direction, lengths[i])) {
            shares[i] = touch->distance / lengths[i];
            if (i == 2 || i == 3) {  // the tight rays: something in the car's way
                follow(*touch);
            }
        }
    }
    // A car dead ahead slips between the tight rays until it is a few metres off: one more ray,
    // straight on, only for the speed to keep behind it.
    if (const std::optional<FeelerTouch> touch =
            feelerHit(origin, transform().forward(), lengths[2])) {
        follow(*touch);
    }
    const FeelerSteering steering = feelerSteering(shares);
    newInputSteer = steering.newInputSteer;
    ignoreWaypointNow = steering.ignoreWaypointNow;
    raycasting = steering.raycasting;
}

std::optional<ComputerCarController::FeelerTouch> ComputerCarController::feelerHit(
    const glm::vec3& origin, const glm::vec3& direction, float length) const {
    if (length <= 0.0f) {
        return std::nullopt;
    }
    // The ray starts inside the car: past each of the car's own colliders it looks on. What
    // stands still (walls, kerbs, posts) is the path's business: only what is on a body, moving
    // or able to, counts.
    const engine::Transform* self = &owner().transform().root();
    float travelled = 0.0f;
    for (int i = 0; i < 4 && travelled < length; ++i) {
        const auto hit =
            engine::Physics::raycast(origin + direction * travelled, direction, length - travelled,
                                     obstacleLayers, engine::QueryTriggerInteraction::IGNORE);
        if (!hit) {
            return std::nullopt;
        }
        travelled += hit->distance;
        if (&hit->collider->transform().root() != self) {
            if (!hit->rigidbody) {
                return std::nullopt;
            }
            return FeelerTouch{travelled, hit->rigidbody->velocity()};
        }
        travelled += 0.05f;
    }
    return std::nullopt;
}

// [SECTION] Frame effects

void ComputerCarController::update() {
    const float dt = engine::Time::deltaTime();
    alignWheels();
    skidSound(dt);
    shiftGears();
    if (chassis) {
        leanBody(dt);
    }
    if (wheelSmoke) {
        smokeWheels();
    }
    engineSound(dt);
}

void ComputerCarController::alignWheels() {
    const auto wheels = fourWheels();
    const engine::Ref<engine::SceneObject>* meshes[4] = {
        &FrontLeftWheelTransform, &FrontRightWheelTransform, &RearLeftWheelTransform,
        &RearRightWheelTransform};
    for (int i = 0; i < 4; ++i) {
        if (wheels[i] && *meshes[i]) {
            const engine::WheelCollider::Pose pose = wheels[i]->getWorldPose();
            (*meshes[i])->transform().setPositionAndRotation(pose.position, pose.rotation);
        }
    }
}

void ComputerCarController::skidSound(float dt) {
    engine::AudioSource* audio = skidAudio.get();
    if (!skidClip || !audio || !rigid) {
        return;
    }
    const auto slipOf = [](const engine::WheelCollider* w) {
        const auto hit = w ? w->getGroundHit() : std::nullopt;
        return hit ? glm::vec2(std::fabs(hit->sidewaysSlip), std::fabs(hit->forwardSlip))
                   : glm::vec2(0.0f);
    };
    const glm::vec2 frontRight = slipOf(FrontRightWheelCollider.get());
    const glm::vec2 rearRight = slipOf(RearRightWheelCollider.get());
    const bool sliding = frontRight.x > 0.25f || frontRight.y > 0.5f || rearRight.y > 0.5f;
    if (sliding && glm::length(rigid->velocity()) > 1.0f) {
        audio->volume = std::min(1.0f, frontRight.x + (frontRight.y + rearRight.y) * 0.25f);
    } else {
        audio->volume = std::max(0.0f, audio->volume - dt);
    }
}

void ComputerCarController::shiftGears() {
    if (changingGear) {
        return;
    }
    const bool rollingForward = FrontLeftWheelCollider && FrontLeftWheelCollider->rpm() > 0.0f;
    const int gear = chosenGear(currentGear, totalGears, speed, gearSpeed, rollingForward);
    if (gear != currentGear) {
        startRoutine(ChangingGear(gear));
    }
}

engine::Routine ComputerCarController::ChangingGear(int gear) {
    changingGear = true;
    co_await engine::WaitForSeconds{kShiftTime};
    changingGear = false;
    currentGear = gear;
}

void ComputerCarController::leanBody(float dt) {
    if (!rigid) {
        return;
    }
    const glm::vec3 spin = transform().inverseTransformDirection(rigid->angularVelocity());
    verticalLean = std::clamp(towards(verticalLean, spin.x * 4.0f, dt * 3.0f), -3.0f, 3.0f);
    const auto hit =
        FrontRightWheelCollider ? FrontRightWheelCollider->getGroundHit() : std::nullopt;
    const float side = hit ? std::clamp(hit->sidewaysSlip, -1.0f, 1.0f) : 0.0f;
    const float sign = side > 0.0f ? -1.0f : 1.0f;
    horizontalLean = std::clamp(towards(horizontalLean, sign * std::fabs(spin.y) * 4.0f, dt * 3.0f),
                                -3.0f, 3.0f);
    chassis->transform().setLocalEulerAngles({verticalLean, 0.0f, horizontalLean});
    applyCentreOfMass();
}

void ComputerCarController::smokeWheels() {
    const std::size_t count = std::min(wheelParticles.size(), allWheelColliders.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::ParticleSystem* smoke = wheelParticles[i].get();
        const engine::WheelCollider* wheel = allWheelColliders[i].get();
        if (!smoke || !wheel) {
            continue;
        }
        const auto hit = wheel->getGroundHit();
        const bool slipping =
            hit && (std::fabs(hit->sidewaysSlip) > 0.25f || std::fabs(hit->forwardSlip) > 0.5f);
        if (slipping && speed > 1.0f) {
            smoke->emissionEnabled = true;
        } else if (!slipping) {
            smoke->emissionEnabled = false;
        }
    }
}

void ComputerCarController::engineSound(float dt) {
    engine::AudioSource* audio = engineAudio.get();
    if (!audio) {
        return;
    }
    const float revs =
        (engineRPM - minimumEngineRPM / 1.5f) / (minimumEngineRPM + maximumEngineRPM);
    audio->pitch = towards(audio->pitch, lerp(1.0f, 2.0f, revs), dt * 5.0f);
    const float volume = changingGear ? 0.35f : std::clamp(motorInput - brakeInput, 0.35f, 0.85f);
    audio->volume = towards(audio->volume, volume, dt * 5.0f);
}

// [SECTION] Contacts

void ComputerCarController::onTriggerEnter(engine::Collider& other) {
    enterBrakeZone(*this, other);
}

void ComputerCarController::onTriggerExit(engine::Collider& other) {
    leaveBrakeZone(*this, other);
}

void ComputerCarController::onCollisionEnter(const engine::Collision& contact) {
    if (crashClips.empty() || glm::length(contact.relativeVelocity) <= kCrashSpeed) {
        return;
    }
    const auto pick =
        static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(crashClips.size())));
    const std::shared_ptr<const engine::AudioClip>& clip = crashClips[pick];
    if (!clip) {
        return;
    }
    engine::AudioSource& crash = soundObject(owner(), "crashSound", clip, 1.0f, false);
    crashAudio = crash;
    engine::World::current().destroy(crash.owner(), clip->length());
}

}  // namespace game
