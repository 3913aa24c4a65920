// game/vehicle/ComputerCarController.h
// A computer-driven car on four wheel colliders. The car: an engine whose torque follows a curve
// per gear, an automatic gearbox, steering that narrows with speed, brakes, anti-roll bars, a
// body that leans, engine, skid and crash sounds, smoke from sliding wheels. The driver: follows
// the navigation path to its target (the player's car when it chases one, else the next waypoint
// of its route), keeps off what its six feeler rays touch, slows for the corners ahead and in
// brake zones, backs up when stuck, rights the car when it lies tipped over, and counts the
// waypoints and laps of its route. The lap race reads `currentLap`, sets `inBrakeZone` once the
// car has finished and stamps `endTime`.
//
// Speeds ("speed unit") are the body's speed in m/s times 3, as the brake zones give them.
//
// [SECTION] Settings  [SECTION] Driver state  [SECTION] Car state  [SECTION] Race
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/time/Routine.h"
#include "game/vehicle/ComputerCarDriving.h"
#include "game/vehicle/TorqueCurve.h"

namespace engine {
class AudioClip;
class AudioSource;
class NavAgent;
class ParticleSystem;
class RigidBody;
class WheelCollider;
}  // namespace engine

namespace game {

class WaypointsContainer;

/// The driven wheels.
enum class WheelType : int { FWD = 0, RWD = 1, AWD = 2 };

class ComputerCarController final : public engine::Component {
public:
    // [SECTION] Settings (filled by the scene builder)
    engine::Ref<engine::RigidBody> rigid;  ///< the car body; its own when unset
    engine::Ref<engine::SceneObject> FrontLeftWheelTransform, FrontRightWheelTransform,
        RearLeftWheelTransform, RearRightWheelTransform;  ///< wheel meshes, optional
    engine::Ref<engine::WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider,
        RearLeftWheelCollider, RearRightWheelCollider;
    /// Every wheel collider below the car, taken before the first frame.
    std::vector<engine::Ref<engine::WheelCollider>> allWheelColliders;
    float antiRoll = 10000.0f;                           ///< N per unit of travel difference
    engine::Ref<WaypointsContainer> waypointsContainer;  ///< the scene's one when unset
    /// What the feeler rays may touch; of that they feel only colliders on a body (cars, crates,
    /// moving hurdles): the path keeps the car off everything static.
    std::uint32_t obstacleLayers = engine::Physics::kDefaultRaycastLayers;
    std::int32_t wideRayLength = 20;           ///< m
    std::int32_t tightRayLength = 20;          ///< m
    std::int32_t sideRayLength = 3;            ///< m
    engine::Ref<engine::SceneObject> COM;      ///< centre-of-mass marker, in the car's frame
    std::int32_t nextWaypointPassRadius = 20;  ///< m from a waypoint at which it counts passed
    WheelType _wheelTypeChoise = WheelType::FWD;
    std::vector<TorqueCurve> engineTorqueCurve;  ///< one per gear, factor over `speed`
    float engineTorque = 750.0f;                 ///< N·m per driven wheel at full throttle
    float brakeTorque = 1000.0f;                 ///< N·m per wheel at full brake
    float minimumEngineRPM = 1000.0f;
    float maximumEngineRPM = 6000.0f;
    float steerAngle = 20.0f;                  ///< degrees of lock, narrowed with speed
    float highSpeedSteerAngle = 10.0f;         ///< degrees of lock at and past the next speed
    float highSpeedSteerAngleAtSpeed = 80.0f;  ///< speed unit
    std::int32_t totalGears = 6;
    std::vector<float> gearSpeed;  ///< speed unit at which each gear is left upwards
    /// The car never drives faster than this on its own (speed unit): the race sets its pace.
    float topSpeed = 90.0f;
    CornerPlan cornerPlan;  ///< how fast it takes the corners of its path
    std::shared_ptr<const engine::AudioClip> engineClip, skidClip;     ///< optional each
    std::vector<std::shared_ptr<const engine::AudioClip>> crashClips;  ///< one is picked a crash
    std::optional<engine::Template> wheelSmoke;  ///< smoke effect put on each wheel, optional
    engine::Ref<engine::SceneObject> chassis;    ///< the body mesh that leans, optional
    /// The player's car: the target of the path while set (a chase); else the next waypoint.
    engine::Ref<engine::SceneObject> playerMain;

    // [SECTION] Driver state (read by tests and the race; written by the car)
    std::int32_t currentWaypoint = 0;      ///< index of the waypoint headed for
    float newInputSteer = 0.0f;            ///< steering from the feeler rays, -1 to 1
    bool raycasting = false;               ///< a feeler ray touched something last step
    float resetTime = 0.0f;                ///< s spent stuck
    bool reversing = false;                ///< backing up to get free
    float steerInput = 0.0f;               ///< -1 to 1
    float motorInput = 0.0f;               ///< 0 to 1
    float brakeInput = 0.0f;               ///< 0 to 1
    float maximumSpeedInBrakeZone = 0.0f;  ///< the zone's target speed, 0 outside one
    /// In a brake zone's volume, or sent to the brake zone once the car has run more laps than
    /// the race has.
    bool inBrakeZone = false;
    std::int32_t lap = 0;                  ///< whole passes of the route
    std::int32_t totalWaypointPassed = 0;  ///< waypoints passed in all
    bool ignoreWaypointNow = false;        ///< the feeler rays steer alone
    engine::Ref<engine::NavAgent> navigator;
    engine::Ref<engine::SceneObject> navigatorObject;

    // [SECTION] Car state
    float speed = 0.0f;            ///< speed unit
    float engineRPM = 0.0f;        ///< rpm
    float defsteerAngle = 0.0f;    ///< `steerAngle` as set, before narrowing
    std::int32_t currentGear = 0;  ///< 0 is first
    bool changingGear = false;     ///< no drive for the 0.25 s of a change
    float acceleration = 0.0f;     ///< m/s² along the car's forward
    float lastVelocity = 0.0f;     ///< m/s along the car's forward, last step
    engine::Ref<engine::AudioSource> engineAudio, skidAudio, crashAudio;
    std::vector<engine::Ref<engine::ParticleSystem>> wheelParticles;  ///< one per wheel collider
    float horizontalLean = 0.0f;                                      ///< degrees
    float verticalLean = 0.0f;                                        ///< degrees

    // [SECTION] Race
    std::int32_t currentLap = 0;  ///< crossings of the race's line, counted by the line
    float startTime = 0.0f;       ///< s of scaled time when the car came into play
    float endTime = 0.0f;         ///< s of scaled time since start-up when it finished

    /// The point the path leads to now: the player chased, or the waypoint headed for.
    std::optional<glm::vec3> target() const;

private:
    void start() override;
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& contact) override;

    // Physics step, in this order.
    void engineStep(float dt);
    void navigationStep();
    void feelerRays();
    void stuckCheck(float dt);
    void antiRollBars();

    // Frame.
    void alignWheels();
    void skidSound(float dt);
    void shiftGears();
    void leanBody(float dt);
    void smokeWheels();
    void engineSound(float dt);

    engine::Routine ChangingGear(int gear);
    void applyCentreOfMass();
    /// The unit direction, flat, the driver steers along towards `goal` this step.
    glm::vec3 wayToGo(const glm::vec3& goal);
    void passWaypoint();
    /// m from waypoint `index` at which it counts as passed: the pass radius, or further when the
    /// turn there is too sharp to begin any later.
    float passReach(std::size_t index) const;
    std::vector<glm::vec3> pathAhead();
    struct FeelerTouch {
        float distance = 0.0f;     ///< m along the ray
        glm::vec3 velocity{0.0f};  ///< m/s of the body touched
    };
    std::optional<FeelerTouch> feelerHit(const glm::vec3& origin, const glm::vec3& direction,
                                         float length) const;
    void makeSounds();
    void makeSmoke();
    void makeNavigator();
    /// Front left, front right, rear left, rear right; any may be absent.
    std::array<engine::WheelCollider*, 4> fourWheels() const;

    bool m_routeFaultLogged = false;
    float m_wheelbase = 2.6f;            // m between the axles, measured before the first frame
    std::optional<float> m_speedBehind;  // speed unit it may go behind what its tight rays touch
};

}  // namespace game
