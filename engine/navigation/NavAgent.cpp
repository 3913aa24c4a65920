// engine/navigation/NavAgent.cpp
#include "engine/navigation/NavAgent.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

namespace {

// Steers an object along the corners of a path found on a navigation mesh. Each query that reads
// the path first calls follow(), which drops, replaces or advances it for the object's present
// position; the query then works from m_next onwards. Corner switching and straying are judged on
// the ground plane, x and z, so a height difference does not hold them up.
glm::vec2 ground(const glm::vec3& p) {
    return {p.x, p.z};
}

/// Horizontal distance from `p` to the segment from `a` to `b`.
float distanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 ab = ground(b) - ground(a);
    const float lengthSquared = glm::dot(ab, ab);
    // Two corners above one another have no horizontal length; t = 0 then measures to `a` instead
    // of dividing by zero.
    const float t =
        lengthSquared > 0.0f
            ? glm::clamp(glm::dot(ground(p) - ground(a), ab) / lengthSquared, 0.0f, 1.0f)
            : 0.0f;
    return glm::distance(ground(p), ground(a) + t * ab);
}

}  // namespace

void NavAgent::setDestination(const glm::vec3& destination) {
    m_destination = destination;
}

glm::vec3 NavAgent::desiredVelocity() {
    follow();
    if (m_next >= m_path.corners.size()) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 position = transform().position();
    if (distanceAhead(position) <= stoppingDistance) {
        return glm::vec3(0.0f);
    }
    const glm::vec2 way = ground(m_path.corners[m_next]) - ground(position);
    const float length = glm::length(way);
    if (length <= 0.0f) {
        return glm::vec3(0.0f);
    }
    // way.y holds the world z. With way (3, 4), length 5 and speed 10 the result is (6, 0, 8).
    return glm::vec3(way.x, 0.0f, way.y) * (speed / length);
}

const NavPath& NavAgent::path() {
    follow();
    return m_path;
}

std::span<const glm::vec3> NavAgent::corners() {
    follow();
    if (m_next >= m_path.corners.size()) {
        return {};
    }
    return std::span<const glm::vec3>(m_path.corners).subspan(m_next);
}

float NavAgent::remainingDistance() {
    follow();
    if (m_path.corners.empty()) {
        return std::numeric_limits<float>::infinity();
    }
    return distanceAhead(transform().position());
}

void NavAgent::follow() {
    if (!surface) {
        surface = findObjectOfType<NavMeshSurface>();
    }
    const NavMesh* mesh = surface ? surface->mesh.get() : nullptr;
    if (!m_destination || !mesh) {
        m_path = {};
        m_next = 0;
        return;
    }
    const glm::vec3 position = transform().position();
    if (needsNewPath(position)) {
        m_path = mesh->findPath(position, *m_destination);
        m_pathDestination = *m_destination;
        m_next = 1;  // corner 0 is where the agent stands
    }
    // Stops at the last corner, which is never skipped however near it is; arriving there is left
    // to stoppingDistance.
    while (m_next + 1 < m_path.corners.size() &&
           glm::distance(ground(position), ground(m_path.corners[m_next])) <= cornerRadius) {
        ++m_next;
    }
}

bool NavAgent::needsNewPath(const glm::vec3& position) const {
    // While no path can be found the corners stay empty, so the search is repeated on every call.
    return m_path.corners.empty() ||
           glm::distance(m_pathDestination, *m_destination) > repathDistance ||
           offCorridor(position);
}

bool NavAgent::offCorridor(const glm::vec3& position) const {
    if (m_next == 0 || m_next >= m_path.corners.size()) {
        return false;
    }
    // Only the current leg counts, from the corner last passed to the one headed for.
    return distanceToSegment(position, m_path.corners[m_next - 1], m_path.corners[m_next]) >
           corridorWidth;
}

float NavAgent::distanceAhead(const glm::vec3& position) const {
    if (m_next >= m_path.corners.size()) {
        return 0.0f;
    }
    // The first leg is measured flat, the later ones in 3D: 3 m to the next corner and legs of 4
    // and 5 m beyond it give 12.
    float total = glm::distance(ground(position), ground(m_path.corners[m_next]));
    for (std::size_t i = m_next + 1; i < m_path.corners.size(); ++i) {
        total += glm::distance(m_path.corners[i - 1], m_path.corners[i]);
    }
    return total;
}

}  // namespace engine
