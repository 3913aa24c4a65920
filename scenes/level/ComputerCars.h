// scenes/level/ComputerCars.h
// Builds one computer car: a body on four wheel colliders carrying its ComputerCarController,
// with its painted model (the chassis that leans), engine, skid and crash sounds, smoke and skid
// marks on each wheel, and its path agent. The race sets its pace through the settings.
//   <root>       RigidBody, ComputerCarController
//     Body       the lower body's box, tagged "AICarCollider"
//     Cabin      the cabin's box
//     COM        the centre-of-mass marker
//     Wheels/FrontLeft, FrontRight, RearLeft, RearRight   WheelCollider and SkidWheel each
//     Model      the painted car
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "scenes/level/LevelData.h"

namespace engine {
class SceneObject;
}

namespace game {
class ComputerCarController;
class WaypointsContainer;
}  // namespace game

namespace scenes {

/// What the race tunes of a computer car. Speeds in the car's speed unit: m/s times 3.
struct ComputerCarSettings {
    float topSpeed = 75.0f;       ///< it never drives faster on its own (25 m/s, 90 km/h)
    float cornerSpeed = 24.0f;    ///< at a right-angle corner of its path; gentler ones faster
    float torqueScale = 1.0f;     ///< times 750 N·m per driven wheel
    float brakeScale = 1.0f;      ///< times 1000 N·m per wheel
    float grip = 1.0f;            ///< tyre grip, 1 an ordinary road tyre
    float steerAngle = 25.0f;     ///< degrees of lock standing, narrowing to 10 at speed 80
    std::int32_t passRadius = 5;  ///< m from a waypoint at which it heads for the next
};

/// A computer car standing at `start`, painted `bodyColor` (sRGB), following `route` (the
/// scene's one when nullptr), under `parent` (a root when nullptr).
game::ComputerCarController& buildComputerCar(const Pose& start, const glm::vec3& bodyColor,
                                              const ComputerCarSettings& settings,
                                              game::WaypointsContainer* route,
                                              engine::SceneObject* parent = nullptr);

}  // namespace scenes
