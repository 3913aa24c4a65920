// game/level/RacePace.h
// How fast a level's computer cars go, set from the player's side of the race: their top speed
// and their speed through corners as shares of the level's drive line (the racing line the
// autopilot proves the level on), their engine's pull as a share of the player's car's. So a
// level keeps its balance whichever of the cars the player drives.
#pragma once

namespace platform {
struct VehicleData;
}

namespace game {

class ComputerCarController;

struct RacePace {
    float lineTopSpeed = 0.0f;     ///< the drive line's fastest point, computer car speed unit
    float lineCornerSpeed = 0.0f;  ///< its slowest forward point, same unit
    float topSpeedShare = 0.9f;
    float cornerSpeedShare = 1.0f;
    float torqueShare = 1.0f;
};

/// N per kg of the car's mass that `car` pulls with in first gear at its engine's peak torque.
float firstGearPull(const platform::VehicleData& car);

/// Gives `car` its top speed and corner speed from `pace`, and an engine torque that pulls the
/// share of `player`'s pull (its own torque is kept when the player's car is unknown).
void applyPace(ComputerCarController& car, const RacePace& pace,
               const platform::VehicleData* player);

}  // namespace game
