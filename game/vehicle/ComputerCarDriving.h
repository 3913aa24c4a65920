// game/vehicle/ComputerCarDriving.h
// The arithmetic of a computer car that needs no scene: which gear its automatic box wants, when
// it counts as stuck and backs up, how its six feeler rays steer it away from what they touch,
// and how fast it may go now so it can take the corners ahead of it. Speeds are in the computer
// car's speed unit: the body's speed in m/s times 3.
#pragma once

#include <array>
#include <optional>
#include <span>

#include <glm/glm.hpp>

namespace game {

/// [SECTION] Gearbox

/// The gear the box changes to from `currentGear` (0 is first), or `currentGear` to stay. It
/// goes up past 1.1 times the current gear's `gearSpeed` while the wheels roll forwards, and
/// down below 0.9 times the lower gear's; one step at a time.
int chosenGear(int currentGear, int totalGears, float speed, std::span<const float> gearSpeed,
               bool rollingForward);

/// [SECTION] Stuck check

struct StuckState {
    float resetTime = 0.0f;  ///< s spent stuck
    bool reversing = false;
};

inline constexpr float kStuckSpeed = 15.0f;        ///< at most this slow, and
inline constexpr float kStuckForwardSpeed = 1.0f;  ///< m/s at most forwards, counts as stuck
inline constexpr float kReverseAfter = 4.0f;       ///< s stuck before backing up
inline constexpr float kReverseUntil = 6.0f;       ///< s stuck at which it drives forwards again
inline constexpr float kFreeSpeed = 25.0f;         ///< this fast, it is free at once

/// One physics step of the check: `speed` in the car's unit, `forwardVelocity` in m/s along the
/// car's forward, `stepTime` in s. Stuck for kReverseAfter, the car backs up until it has been
/// stuck for kReverseUntil or reaches kFreeSpeed, whichever comes first.
void checkStuck(StuckState& state, float speed, float forwardVelocity, float stepTime);

/// [SECTION] Feeler rays

/// The six rays, in this order: turned from the car's forward about its up axis by +25 and -25
/// degrees (wide), +7 and -7 (tight), +90 and -90 (side). Positive angles look right.
inline constexpr std::array<float, 6> kFeelerAngles{25.0f, -25.0f, 7.0f, -7.0f, 90.0f, -90.0f};

struct FeelerSteering {
    float newInputSteer = 0.0f;      ///< -1 left to 1 right, added to the path's steering
    bool ignoreWaypointNow = false;  ///< the rays' steering is strong enough to take over
    bool raycasting = false;         ///< some ray touched something
};

/// From each ray's hit as a share of its length (0 touching, 1 at its tip), none where it hit
/// nothing: a nearer hit steers harder away from its side, the tight and side rays twice as hard
/// as the wide ones.
FeelerSteering feelerSteering(const std::array<std::optional<float>, 6>& hitShares);

/// [SECTION] Speed behind another car

inline constexpr float kFollowGap = 5.0f;  ///< m from the car's middle to what it follows

/// The fastest the car may go with something `gap` m ahead of its middle moving away at
/// `aheadSpeed` m/s (negative: coming closer) so that, braking at `deceleration` m/s², it stays
/// kFollowGap behind it: speed unit.
float speedBehind(float gap, float aheadSpeed, float deceleration);

/// [SECTION] Speed for the corners ahead

struct CornerPlan {
    float cornerSpeed = 24.0f;  ///< at a right-angle corner; gentler corners allow more
    float deceleration = 4.0f;  ///< m/s² the car counts on braking with
};

/// The fastest the car may go at `position`, heading along `heading` (flat), so that, braking
/// at the plan's deceleration, it takes each turn ahead at that turn's speed: the turn from its
/// heading onto the way to the first point of `path` (the points still ahead, in order), and the
/// turn at each point. At most `topSpeed`. A turn's speed grows the less the way turns there.
float speedForCorners(const glm::vec3& position, const glm::vec3& heading,
                      std::span<const glm::vec3> path, const CornerPlan& plan, float topSpeed);

}  // namespace game
