// engine/render/Mesh.h
// Triangle geometry kept on the CPU: positions, normals, tangents, colours, texture coordinates
// and triangles. Anything may rebuild it at run time (skid marks, drawn paths); each edit bumps
// the version and the renderer uploads the new data in beforeRender of the frame it is drawn.
// Triangles are wound clockwise seen from their front, the game's left-handed convention.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
};

class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);
    static std::shared_ptr<Mesh> create(std::string name = "Mesh") {
        return std::make_shared<Mesh>(std::move(name));
    }

    std::string name;

    // Vertex streams. Normals, tangents, colours and uvs are either empty or one per vertex.
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;  ///< xyz along +u, w = handedness (+1 or -1)
    std::vector<glm::vec4> colors;    ///< linear 0..1 RGBA, multiplied into the material colour
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> triangles;  ///< three vertex indices per triangle

    std::uint64_t id() const { return m_id; }
    /// Changes with every markChanged(); the renderer re-uploads a mesh whose version moved.
    std::uint64_t version() const { return m_version; }
    /// Call after editing the streams: recomputes the bounds and flags the upload.
    void markChanged();
    void clear();

    /// Smooth normals from the triangles, area-weighted.
    void recalculateNormals();
    /// Tangents from normals and uvs, for lighting that follows the texture direction.
    void recalculateTangents();
    void recalculateBounds();
    const Bounds& bounds() const { return m_bounds; }  ///< local space

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    /// Streams agree in length and every index is in range.
    [[nodiscard]] bool isValid() const;

    /// Appends another mesh's geometry, moved by `transform` (streams missing on either side are
    /// filled with white colours, up normals, zero uvs).
    void append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));

private:
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    Bounds m_bounds;
};

}  // namespace engine
