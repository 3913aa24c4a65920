// game/vehicle/Skidmarks.h
// The scene's skid marks: every wheel's strips kept in one fixed ring of sections and drawn as one
// mesh with one material, in one draw call. A wheel adds a section with AddSkidMark and passes
// the index it got back with its next one, so the sections of a strip are chained; from the
// ring's size on, each new section overwrites the oldest and the quads reaching back to an
// overwritten section disappear. The mesh holds world coordinates and is rebuilt after the
// frame's updates, only in frames that added a section, and only where something draws it: a
// render system without a window (a headless run) leaves it unbuilt.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

/// One section of a skid strip, in world coordinates.
struct markSection {
    glm::vec3 pos{0.0f};      ///< centre, lifted off the ground
    glm::vec3 normal{0.0f};   ///< ground normal
    glm::vec4 tangent{0.0f};  ///< (side direction, 1)
    glm::vec3 posl{0.0f};     ///< left edge point
    glm::vec3 posr{0.0f};     ///< right edge point
    float intensity = 0.0f;   ///< 0 to 1: darkness, drawn as the vertex alpha
    /// Absolute index of the strip's previous section; -1 when this one starts a strip.
    std::int32_t lastIndex = 0;
};

class Skidmarks final : public engine::Component {
public:
    std::int32_t maxMarks = 1024;        ///< sections in the ring; read when the component wakes
    float markWidth = 0.275f;            ///< m, width of a strip
    float groundOffset = 0.02f;          ///< m the sections are lifted along the ground normal
    float minDistance = 0.1f;            ///< m between sections, for the wheels to keep
    std::int32_t numMarks = 0;           ///< sections added so far; the next one's absolute index
    std::vector<markSection> skidmarks;  ///< the ring: absolute index n in slot n % maxMarks
    bool updated = false;                ///< a section was added since the last mesh build

    /// Adds a section at `pos` (m, world) on ground of `normal`, darkness `intensity` (above 1
    /// counts as 1), chained to the strip's previous section `lastIndex` (-1 starts a strip).
    /// Returns the new section's absolute index, or -1 when a negative or not-a-number
    /// intensity added nothing.
    std::int32_t AddSkidMark(const glm::vec3& pos, const glm::vec3& normal, float intensity,
                             std::int32_t lastIndex);

    /// Refills `mesh` with one quad per section whose previous section is still in the ring.
    void buildMesh(engine::Mesh& mesh) const;

private:
    void awake() override;
    void start() override;
    void lateUpdate() override;

    markSection& slotOf(std::int32_t absoluteIndex);
    /// The object's renderer, given a mesh and the marks' material if it lacks them.
    engine::MeshRenderer* preparedRenderer();
};

}  // namespace game
