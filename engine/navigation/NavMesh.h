// engine/navigation/NavMesh.h
// The ground a computer car can drive on, built from a level's static geometry, and the queries
// its path agent asks of it: the nearest point on the mesh and a path of corners between two
// points. The path-finding library stays inside the .cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class NavGeometry;

/// A box of the world, in metres.
struct NavBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

/// What a car needs of the ground, and how finely the ground is sampled.
struct NavMeshSettings {
    /// m: a car is about 2 m wide, so its middle keeps 1 m from walls, kerbs and hurdles.
    float agentRadius = 1.0f;
    /// m: a car stands about 1.5 m high; a lower gap under something is no road.
    float agentHeight = 1.5f;
    /// m: a kerb is about 0.15 m; anything higher than 0.2 m stops a wheel.
    float agentClimb = 0.2f;
    /// degrees: the steepest ramp of a car park, with a margin.
    float agentSlope = 30.0f;
    /// m of ground per sample across: a fifth of a car's width keeps gaps between hurdles open
    /// and a 140 m lot at a fraction of a second.
    float cellSize = 0.3f;
    /// m per sample up: half the climb, so a kerb's height is seen.
    float cellHeight = 0.1f;
    /// The part of the world the mesh covers; none: all of the geometry.
    std::optional<NavBounds> area;
};

/// Corners from the start to the end of a path, both included, on the mesh.
struct NavPath {
    std::vector<glm::vec3> corners;
    /// The path reaches the end; otherwise it stops at the point nearest to it that can be
    /// reached (an enclosed area), or is empty when the start or end is off the mesh.
    bool complete = false;

    /// m along the corners.
    float length() const;
};

class NavMesh final {
public:
    /// A mesh, or why none could be built ("no ground a car can drive on", ...).
    struct Build {
        std::unique_ptr<NavMesh> mesh;
        std::string error;
    };
    /// How far around a point the mesh is searched for its nearest point (half extents, m).
    static constexpr glm::vec3 kSearchExtents{2.0f, 2.0f, 2.0f};

    [[nodiscard]] static Build build(const NavGeometry& geometry, const NavMeshSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The point of the mesh nearest to `point` within `halfExtents`; none when it is off the
    /// mesh.
    [[nodiscard]] std::optional<glm::vec3> nearestPoint(
        const glm::vec3& point, const glm::vec3& halfExtents = kSearchExtents) const;
    /// The shortest path from `from` to `to`, each first put on the mesh within kSearchExtents.
    [[nodiscard]] NavPath findPath(const glm::vec3& from, const glm::vec3& to) const;
    int polygonCount() const;
    const NavMeshSettings& settings() const { return m_settings; }

    struct Detour;  ///< the library's mesh and its query, known only to the .cpp

private:
    NavMesh(NavMeshSettings settings, std::unique_ptr<Detour> detour);

    NavMeshSettings m_settings;
    std::unique_ptr<Detour> m_detour;
};

}  // namespace engine
