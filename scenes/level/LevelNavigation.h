// scenes/level/LevelNavigation.h
// The navigation mesh of the level in play, built with its scene (when the level has computer
// cars) from the environment's and the level's static colliders, and the check that every
// computer car of the level starts on it.
#pragma once

#include <string>

namespace engine {
class NavMeshSurface;
class SceneObject;
}  // namespace engine

namespace scenes {

struct LevelData;
struct LevelFile;

/// m the mesh reaches past the paved ground on each side: the verge a car may run onto.
inline constexpr float kNavMeshVerge = 10.0f;

/// Builds the "NavMesh" object with its surface from `environment` and `levelRoot` (the level in
/// play's root, or nullptr when none is). A mesh that cannot be built or a computer car off it
/// is logged as an error naming the scene and level, and kept as the surface's `problem`.
engine::NavMeshSurface& buildLevelNavigation(const LevelFile& file, int levelNumber,
                                             const engine::SceneObject& environment,
                                             const engine::SceneObject* levelRoot);

}  // namespace scenes
