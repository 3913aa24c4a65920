// engine/render/Mesh.cpp
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Derives normals, tangents and bounds from a mesh's public vertex streams, and merges meshes
// together. Each newly built mesh draws its id from one shared atomic counter. clear() and
// append() finish through markChanged(), which refreshes the bounds and moves the version;
// recalculateNormals() and recalculateTangents() do not, so their caller has to. Normals must be
// current before tangents are computed, since the tangent step reads them.
std::atomic<std::uint64_t> s_nextMeshId{1};
}

Mesh::Mesh() : Mesh("Mesh") {}

Mesh::Mesh(std::string meshName) : name(std::move(meshName)), m_id(s_nextMeshId++) {}

void Mesh::markChanged() {
    recalculateBounds();
    ++m_version;
}

void Mesh::clear() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    colors.clear();
    uvs.clear();
    triangles.clear();
    markChanged();
}

void Mesh::recalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Left unnormalised on purpose: its length is twice the triangle's area, so legs of 2 and
        // 2 weigh 4 against 1 for legs of 1 and 1.
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Clockwise front faces in a left-handed world: (b - a) x (c - a) points out of the front.
        const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex used by no triangle, or whose sum cancels out, gets up instead of a division by
        // zero.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
}

void Mesh::recalculateTangents() {
    if (uvs.size() != vertices.size() || normals.size() != vertices.size()) {
        tangents.assign(vertices.size(), glm::vec4(1, 0, 0, 1));
        return;
    }
    std::vector<glm::vec3> tan(vertices.size(), glm::vec3(0.0f));
    std::vector<glm::vec3> bitan(vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        const glm::vec3 e1 = vertices[ib] - vertices[ia], e2 = vertices[ic] - vertices[ia];
        const glm::vec2 d1 = uvs[ib] - uvs[ia], d2 = uvs[ic] - uvs[ia];
        const float det = d1.x * d2.y - d2.x * d1.y;
        // Zero uv area gives no texture direction, and 1 / det would blow up.
        if (std::abs(det) < 1e-12f) {
            continue;
        }
        const float r = 1.0f / det;
        // Solves e1 = t * d1.x + bt * d1.y and the same for e2. With d1 = (2, 0) and d2 = (0, 1),
        // det is 2 and t is e1 / 2.
        const glm::vec3 t = (e1 * d2.y - e2 * d1.y) * r;
        const glm::vec3 bt = (e2 * d1.x - e1 * d2.x) * r;
        for (std::uint32_t v : {ia, ib, ic}) {
            tan[v] += t;
            bitan[v] += bt;
        }
    }
    tangents.resize(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const glm::vec3& n = normals[v];
        glm::vec3 t = tan[v] - n * glm::dot(n, tan[v]);  // Gram-Schmidt against the normal
        const float len = glm::length(t);
        if (len < 1e-12f) {
            // No usable tangent, so any perpendicular will do; the axis switches to y when the
            // normal is nearly along x, where the cross product would vanish.
            const glm::vec3 axis = std::abs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
            t = glm::normalize(glm::cross(axis, n));
        } else {
            t /= len;
        }
        // Mirrored uvs make the accumulated bitangent oppose cross(n, t), which w records as -1.
        const float w = glm::dot(glm::cross(n, t), bitan[v]) < 0.0f ? -1.0f : 1.0f;
        tangents[v] = glm::vec4(t, w);
    }
}

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        m_bounds = Bounds{};
        return;
    }
    // Starts from a real vertex, because a zero box would wrongly take in the origin.
    m_bounds.min = m_bounds.max = vertices.front();
    for (const glm::vec3& v : vertices) {
        m_bounds.min = glm::min(m_bounds.min, v);
        m_bounds.max = glm::max(m_bounds.max, v);
    }
}

bool Mesh::isValid() const {
    const std::size_t n = vertices.size();
    const auto fits = [n](std::size_t size) { return size == 0 || size == n; };
    if (!fits(normals.size()) || !fits(tangents.size()) || !fits(colors.size()) ||
        !fits(uvs.size()) || triangles.size() % 3 != 0) {
        return false;
    }
    for (std::uint32_t index : triangles) {
        if (index >= n) {
            return false;
        }
    }
    return true;
}

void Mesh::append(const Mesh& other, const glm::mat4& transform) {
    // Taken before anything is added: it is the offset for the appended indices, so with 4
    // existing vertices index 2 becomes 6.
    const std::size_t base = vertices.size();
    const std::size_t count = other.vertices.size();
    // Keep every stream one per vertex: fill what either side lacks.
    const auto pad = [base](auto& stream, const auto& fill) {
        if (stream.size() < base) {
            stream.resize(base, fill);
        }
    };
    pad(normals, glm::vec3(0, 1, 0));
    pad(colors, glm::vec4(1.0f));
    pad(uvs, glm::vec2(0.0f));
    pad(tangents, glm::vec4(1, 0, 0, 1));
    // The inverse transpose keeps normals perpendicular under uneven scaling; the transform must
    // be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < count; ++i) {
        vertices.push_back(glm::vec3(transform * glm::vec4(other.vertices[i], 1.0f)));
        normals.push_back(i < other.normals.size() ? glm::normalize(normalMatrix * other.normals[i])
                                                   : glm::vec3(0, 1, 0));
        colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f));
        if (i < other.tangents.size()) {
            const glm::vec3 t = glm::normalize(glm::mat3(transform) * glm::vec3(other.tangents[i]));
            tangents.push_back(glm::vec4(t, other.tangents[i].w));
        } else {
            tangents.push_back(glm::vec4(1, 0, 0, 1));
        }
    }
    for (std::uint32_t index : other.triangles) {
        triangles.push_back(static_cast<std::uint32_t>(base + index));
    }
    // A mirroring transform turns the winding inside out: swap two corners to keep fronts front.
    if (glm::determinant(glm::mat3(transform)) < 0.0f) {
        // Begins at the first appended index, so with 6 old and 3 new indices i starts at 6 and
        // old triangles keep their winding.
        for (std::size_t i = triangles.size() - other.triangles.size(); i + 2 < triangles.size();
             i += 3) {
            std::swap(triangles[i + 1], triangles[i + 2]);
        }
    }
    markChanged();
}

}  // namespace engine
