// engine/navigation/NavGeometry.cpp
#include "engine/navigation/NavGeometry.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

/// The box that holds a collider's shape, in its object's frame.
struct ShapeBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
};

ShapeBox boxOf(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::SPHERE:
            return {s.center, glm::vec3(2.0f * s.radius)};
        case ColliderShape::Kind::CAPSULE: {
            glm::vec3 size(2.0f * s.radius);
            // `direction` is the index of the long axis, and the height includes the round caps,
            // so it cannot be less than the diameter. Radius 0.5 and height 2 along y give (1, 2,
            // 1); height 0.5 gives (1, 1, 1).
            size[s.direction] = glm::max(s.height, 2.0f * s.radius);
            return {s.center, size};
        }
        case ColliderShape::Kind::BOX:
        case ColliderShape::Kind::MESH:
            break;
    }
    return {s.center, s.size};
}

}  // namespace

void NavGeometry::addBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 h = 0.5f * size;
    std::vector<glm::vec3> corners;
    // Bit 0 of i picks the side on x, bit 1 on y and bit 2 on z, so corner 5 is +x, -y, +z. The
    // face table below depends on this numbering.
    for (int i = 0; i < 8; ++i) {
        corners.push_back(
            center + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    }
    // Counter-clockwise seen from outside, so the top faces up: -x, +x, -y, +y, -z, +z.
    static const std::vector<int> kFaces = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                            2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    addTriangles(toWorld, corners, kFaces);
}

void NavGeometry::addTriangles(const glm::mat4& toWorld, const std::vector<glm::vec3>& vertices,
                               const std::vector<int>& indices) {
    // Taken before the vertices are added, because the incoming indices count from this call's
    // first vertex: with 8 vertices already stored, index 3 becomes 11.
    const int first = static_cast<int>(m_vertices.size());
    for (const glm::vec3& v : vertices) {
        m_vertices.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
    }
    for (int i : indices) {
        m_indices.push_back(first + i);
    }
}

void NavGeometry::addStaticColliders(const SceneObject& object) {
    for (const Collider* collider : object.getComponents<Collider>()) {
        // The body is looked for up the parents too, so a collider on a child of a moving object
        // is left out.
        if (collider->isTrigger || !collider->enabled() ||
            object.getComponentInParent<RigidBody>(true)) {
            continue;
        }
        const ColliderShape shape = collider->shape();
        const glm::mat4& toWorld = object.transform().localToWorldMatrix();
        if (shape.kind == ColliderShape::Kind::MESH) {
            addTriangles(toWorld, *shape.vertices, *shape.indices);
        } else {
            const ShapeBox box = boxOf(shape);
            addBox(toWorld, box.center, box.size);
        }
    }
    for (const Transform* child : object.transform().children()) {
        // Tests the child's own switch alone. A test of the whole parent chain would reject
        // everything under a sleeping root. A child that is off takes its whole subtree with it.
        if (child->owner().activeSelf()) {
            addStaticColliders(child->owner());
        }
    }
}

}  // namespace engine
