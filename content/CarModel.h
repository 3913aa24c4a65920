// content/CarModel.h
// The game's car body, built from a car's dimensions out of the engine's mesh primitives as
// separate objects, so the game can move the parts: the body with its bumpers and wheel arches, the
// cabin frame, the windows, four wheels (a pivot that steers about Y holding a spoked wheel that
// spins about X), head lights that glow, the brake lights' lenses whose dim glow is switched by
// the "_EMISSION" keyword of their material, and over them the bright brake glow, an object of
// its own that is shown while braking. The car's frame: origin on the ground midway between the
// axles, +Z forward, +Y up; metres.
#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace content {

struct CarShape {
    float length = 4.2f, width = 1.8f, height = 0.75f, groundClearance = 0.16f;  ///< body, m
    /// Cabin on the body's top: bottom length, height, centre along Z, top length / bottom.
    float cabinLength = 2.4f, cabinHeight = 0.62f, cabinOffset = -0.2f, cabinTopTaper = 0.7f;
    float wheelbase = 2.6f, track = 1.55f, wheelRadius = 0.31f, wheelWidth = 0.2f;  ///< m
    glm::vec3 bodyColor{0.8f, 0.2f, 0.2f};                                          ///< sRGB
    glm::vec3 cabinColor{0.15f, 0.2f, 0.25f};  ///< sRGB, the glass
    glm::vec3 trimColor{0.1f, 0.1f, 0.1f};     ///< sRGB, bumpers and rims
};

enum WheelIndex { FRONT_LEFT = 0, FRONT_RIGHT = 1, REAR_LEFT = 2, REAR_RIGHT = 3 };

struct CarModel {
    engine::SceneObject* body = nullptr;
    engine::SceneObject* cabin = nullptr;
    engine::SceneObject* windows = nullptr;
    std::array<engine::SceneObject*, 4> wheelPivots{};  ///< steer these about Y (front ones)
    std::array<engine::SceneObject*, 4> wheels{};       ///< spin these about X
    engine::SceneObject* headLights = nullptr;
    engine::SceneObject* brakeLights = nullptr;  ///< the lenses
    /// The lenses' material: enableKeyword("_EMISSION") for the dim glow of lit tail lights.
    std::shared_ptr<engine::Material> brakeLightMaterial;
    /// Bright red over the lenses, a child of `brakeLights`; inactive: not braking.
    engine::SceneObject* brakeGlow = nullptr;
};

/// Builds the parts as children of `root`.
CarModel buildCarModel(engine::SceneObject& root, const CarShape& shape);

}  // namespace content
