// engine/core/Transform.h
// Position, rotation and scale of a scene object within its parent, and the hierarchy itself.
// Axes follow the game's level data: +X right, +Y up, +Z forward; Euler angles are degrees applied
// about Z, then X, then Y, and read back in [0, 360).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

enum class Space { WORLD, SELF };

class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& owner() const { return *m_owner; }

    // [SECTION] Local pose
    const glm::vec3& localPosition() const { return m_localPosition; }
    const glm::quat& localRotation() const { return m_localRotation; }
    const glm::vec3& localScale() const { return m_localScale; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;  ///< degrees
    void setLocalEulerAngles(const glm::vec3& degrees);

    // [SECTION] World pose
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;  ///< degrees
    /// Scale relative to the world; exact only without skew from rotated non-uniform parents.
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    void setEulerAngles(const glm::vec3& degrees);
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& localToWorldMatrix() const;
    /// Grows whenever the world pose may have changed since it was last read (this transform or
    /// an ancestor moved, or it was reparented). A reader that keeps a copy of the pose notes it
    /// as it reads the pose, and need not read the pose again while it stays the same.
    std::uint32_t poseChanges() const { return m_poseChanges; }
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    // [SECTION] Movement
    void translate(const glm::vec3& offset, Space relativeTo = Space::SELF);
    void rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::SELF);
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    /// Turns so that forward points at `target` and up leans towards `worldUp`.
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // [SECTION] Point and direction transforms
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;  ///< rotation only
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 transformVector(const glm::vec3& local) const;  ///< rotation and scale
    glm::vec3 inverseTransformVector(const glm::vec3& world) const;

    // [SECTION] Hierarchy
    Transform* parent() const { return m_parent; }
    Transform& root();
    /// Moves under `parent` (nullptr: a root of the current scene). With worldPositionStays the
    /// world pose is kept, otherwise the local pose. Refuses (and logs) a cycle.
    bool setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    bool isChildOf(const Transform& ancestor) const;
    /// Position among its siblings (roots: among the scene's roots).
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    /// Descendant by a '/'-separated path of names, inactive ones included; nullptr if none.
    Transform* find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class World;

    void markDirty();

    SceneObject* m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable glm::mat4 m_localToWorld{1.0f};
    mutable glm::quat m_rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world, made with m_localToWorld
    mutable bool m_dirty = true;      // invariant: a dirty transform has only dirty descendants
    std::uint32_t m_poseChanges = 0;  // bumped as the transform turns dirty
};

/// Euler helpers shared by transforms and level data (degrees, Z then X then Y).
glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);

}  // namespace engine
