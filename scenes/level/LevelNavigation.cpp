// scenes/level/LevelNavigation.cpp
#include "scenes/level/LevelNavigation.h"

#include <cstddef>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "scenes/level/LevelData.h"

namespace scenes {

namespace {

/// How near the mesh a computer car's origin must stand: half a metre aside, and its origin
/// may sit up to a car's height over the ground.
constexpr glm::vec3 kOnMeshReach{0.5f, 1.5f, 0.5f};

/// m a computer car's middle keeps from walls, posts and kerbs: half its width and the swing of
/// its front corner as it turns past them.
constexpr float kCarClearance = 1.5f;

engine::NavMeshSettings settingsFor(const EnvironmentData& e) {
    engine::NavMeshSettings s;
    s.agentRadius = kCarClearance;
    const glm::vec2 half = 0.5f * e.groundSize + glm::vec2(kNavMeshVerge);
    // The grass runs on far past the lot: nobody drives there, and it would cost the most.
    s.area = engine::NavBounds{{-half.x, -5.0f, -half.y}, {half.x, 50.0f, half.y}};
    return s;
}

/// "<what> <n> <where> the navigation mesh at (x, y, z)".
std::string offMesh(const std::string& what, std::size_t index, const char* where,
                    const glm::vec3& p) {
    std::ostringstream said;
    said << what << " " << index + 1 << " " << where << " the navigation mesh at (" << p.x << ", "
         << p.y << ", " << p.z << ")";
    return said.str();
}

/// The first computer car of `level` that starts off `mesh`, or the first point of their route
/// off it, said in words; empty when none.
std::string carOffMesh(const engine::NavMesh& mesh, const LevelData& level) {
    for (std::size_t i = 0; i < level.computerCars.size(); ++i) {
        const glm::vec3& p = level.computerCars[i].position;
        if (!mesh.nearestPoint(p, kOnMeshReach)) {
            return offMesh("computer car", i, "starts off", p);
        }
    }
    for (std::size_t i = 0; i < level.waypoints.points.size(); ++i) {
        if (!mesh.nearestPoint(level.waypoints.points[i], kOnMeshReach)) {
            return offMesh("waypoint", i, "lies off", level.waypoints.points[i]);
        }
    }
    return {};
}

}  // namespace

engine::NavMeshSurface& buildLevelNavigation(const LevelFile& file, int levelNumber,
                                             const engine::SceneObject& environment,
                                             const engine::SceneObject* levelRoot) {
    engine::NavGeometry geometry;
    geometry.addStaticColliders(environment);
    if (levelRoot) {
        geometry.addStaticColliders(*levelRoot);
    }
    engine::NavMesh::Build build = engine::NavMesh::build(geometry, settingsFor(file.environment));
    std::string problem;
    if (!build.mesh) {
        problem = "the navigation mesh cannot be built: " + build.error;
    } else if (levelRoot) {
        problem =
            carOffMesh(*build.mesh, file.levels.at(static_cast<std::size_t>(levelNumber) - 1));
    }
    if (!problem.empty()) {
        problem = "scene " + file.scene + ", level " + std::to_string(levelNumber) + ": " + problem;
        engine::Log::error(problem);
    }
    engine::SceneObject& object = engine::SceneObject::create("NavMesh");
    return object.addComponent<engine::NavMeshSurface>([&](engine::NavMeshSurface& s) {
        s.mesh = std::move(build.mesh);
        s.problem = problem;
    });
}

}  // namespace scenes
