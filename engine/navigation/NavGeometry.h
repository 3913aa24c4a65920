// engine/navigation/NavGeometry.h
// The triangles a navigation mesh is built from, in world metres: boxes and triangle meshes
// added by hand, or every static solid collider below a scene object.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;

class NavGeometry final {
public:
    /// A box of `size` edges centred at `center` in the frame `toWorld`.
    void addBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size);
    /// Triangles given in the frame `toWorld`, three indices each.
    void addTriangles(const glm::mat4& toWorld, const std::vector<glm::vec3>& vertices,
                      const std::vector<int>& indices);
    /// Every enabled, solid collider below `root` (itself included) that is part of no rigid
    /// body, on an object switched on up to `root`: `root` itself may be asleep, as a level's
    /// root is until the level holder wakes it. Spheres and capsules count as their boxes.
    void addStaticColliders(const SceneObject& root);

    const std::vector<glm::vec3>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }  ///< three per triangle
    bool empty() const { return m_indices.empty(); }

private:
    std::vector<glm::vec3> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace engine
