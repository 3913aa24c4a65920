// engine/navigation/NavAgent.h
// A path agent: given a destination, it finds a path of corners over the scene's navigation mesh
// from where its object stands and says which way to go (the desired velocity). Its object does
// not move by itself: the car carrying it drives and puts it back at its origin, and the agent
// follows. The path is found again when the destination moves or the agent strays from it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavMeshSurface;

class NavAgent final : public Component {
public:
    float speed = 1.0f;             ///< m/s: the length of the desired velocity
    float stoppingDistance = 0.0f;  ///< m left to the destination at which the agent stops
    float cornerRadius = 1.0f;      ///< m from a corner at which the agent heads for the next
    float corridorWidth = 3.0f;     ///< m off its path at which the agent finds a new one
    float repathDistance = 0.5f;    ///< m the destination may move before a new path is found
    Ref<NavMeshSurface> surface;    ///< the scene's one when unset

    void setDestination(const glm::vec3& destination);
    const std::optional<glm::vec3>& destination() const { return m_destination; }

    /// Horizontal, towards the next corner, `speed` long; zero without a path or within the
    /// stopping distance. Each of these follows the object's position first.
    glm::vec3 desiredVelocity();
    /// The whole path found last, from where it was found.
    const NavPath& path();
    /// The corners still ahead, the last one the end of the path: a view into the path, good
    /// until the agent next follows its object.
    std::span<const glm::vec3> corners();
    /// m along the path still ahead; infinite without a path.
    float remainingDistance();

private:
    void follow();
    bool needsNewPath(const glm::vec3& position) const;
    bool offCorridor(const glm::vec3& position) const;
    float distanceAhead(const glm::vec3& position) const;

    std::optional<glm::vec3> m_destination;
    glm::vec3 m_pathDestination{0.0f};  // the destination the path was found for
    NavPath m_path;
    std::size_t m_next = 0;  // index in m_path.corners of the corner headed for
};

}  // namespace engine
