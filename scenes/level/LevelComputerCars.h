// scenes/level/LevelComputerCars.h
// A level's computer cars from its data, under the level's root: the route they drive (a
// "Waypoints" object whose WaypointsContainer lists one point object each), an EnemySelfCreater
// at the start pose of each racer and chaser, a HurdleCreator at each car of the traffic, and in
// a chase the ChaseCatch the chasers are handed to. The race's pace comes from the level's drive
// line and its "computerPace".
#pragma once

#include "game/level/RacePace.h"
#include "scenes/level/LevelData.h"

namespace engine {
class SceneObject;
}

namespace scenes {

/// The pace of `level`'s computer cars: its drive line's fastest and slowest forward speeds,
/// in the computer car's speed unit, and the level's shares of them.
game::RacePace racePaceOf(const LevelData& level);

/// Builds every computer car of `level` (none: nothing) under `levelRoot`.
void buildLevelComputerCars(const LevelData& level, engine::SceneObject& levelRoot);

}  // namespace scenes
