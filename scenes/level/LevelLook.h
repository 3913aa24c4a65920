// scenes/level/LevelLook.h
// What the level scenes are made of to the eye and to the car: painted and textured materials,
// the ground, walls, roads and decoration of an environment, and the visible models of hurdles
// and props (cones, barriers, parked cars, coins, barrels). Shared by the environment and the
// level builders so the same cone looks the same everywhere.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "scenes/level/LevelData.h"

namespace engine {
class Material;
class Mesh;
class SceneObject;
class Texture;
}  // namespace engine

namespace scenes::look {

std::shared_ptr<engine::Material> paint(const glm::vec3& color, float smoothness = 0.2f,
                                        float specular = 0.15f);
std::shared_ptr<engine::Material> textured(std::shared_ptr<engine::Texture> texture,
                                           const glm::vec2& tiles = glm::vec2(1.0f));
/// A see-through colour, drawn after the solid objects (checkpoint beacons, glass).
std::shared_ptr<engine::Material> glow(const glm::vec3& color, float alpha);

/// An object with a mesh renderer, at a local position under `parent`.
engine::SceneObject& shape(std::string name, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material, const glm::vec3& position,
                           engine::SceneObject* parent = nullptr);

/// The floor material whose texture the spawner swaps per level, tiled over the ground.
std::shared_ptr<engine::Material> floorMaterial(const EnvironmentData& environment);

/// Grass, the floor under `floorMat` with its collider (tagged "Land"), walls, roads and
/// decoration, all under `parent`.
void buildEnvironment(const EnvironmentData& environment,
                      const std::shared_ptr<engine::Material>& floorMat,
                      engine::SceneObject& parent);

/// The model of a hurdle as children (or the renderer) of `object`, facing +Z, standing on y = 0;
/// returns the size of the box that collides.
glm::vec3 buildHurdleModel(const HurdleData& hurdle, engine::SceneObject& object);

/// A small object for the dashboard: dice, air freshener, bobble head, flower, cube, compass.
void buildDashboardProp(const DashboardPropData& prop, engine::SceneObject& object);

/// Local pose from a Pose: position and heading about +Y.
void place(engine::SceneObject& object, const Pose& pose);

}  // namespace scenes::look
