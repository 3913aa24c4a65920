// engine/core/Transform.cpp
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Keeps a local position, rotation and scale per transform and derives the world pose from them on
// demand. Setters mark the transform and its descendants dirty, and the next world read rebuilds
// the cached matrix and rotation, parents first. World setters convert their argument into the
// parent's space and go through the local setters, so the cache is invalidated in one place.
// Hierarchy changes keep the parent link, the child and root lists, the scene and the active state
// in step.
constexpr float kEpsilon = 1e-6f;

// Maps an angle into [0, 360). fmod keeps the sign, so -30 stays -30 and becomes 330; values
// within about 1e-4 of a full turn snap to 0, so rounding noise does not show as 359.9999.
float wrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    return d >= 360.0f - 1e-4f ? 0.0f : d;
}

// Builds a rotation whose local +Z points along forward and +Y leans towards up. forward must not
// be zero, which lookAt checks before calling.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < kEpsilon) {
        // Looking along the up direction: any right-hand axis at a right angle will do.
        r = glm::cross(std::abs(f.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace

// Turns about Z first, then X, then Y. eulerFromQuat undoes exactly this order, so the two must
// change together.
glm::quat quatFromEuler(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
    // R = Ry * Rx * Rz; m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // With this order the entry is -sin(x). Rounding can push it just past 1, where asin would
    // give NaN, hence the clamp.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y;
    float z;
    // The limit lies at a pitch of about 89.74 degrees. Beyond it cos(x) is too small for the
    // atan2 arguments below to be reliable.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Pitched straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // Different inputs can describe the same pose here: (90, 30, 10) reads back as about (90,
        // 20, 0).
        z = 0.0f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

// [SECTION] Local pose

void Transform::setLocalPosition(const glm::vec3& p) {
    m_localPosition = p;
    markDirty();
}

void Transform::setLocalRotation(const glm::quat& q) {
    // Kept at unit length, since repeated products drift and the matrix conversion expects a unit
    // quaternion.
    m_localRotation = glm::normalize(q);
    markDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
    m_localScale = s;
    markDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return eulerFromQuat(m_localRotation);
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(quatFromEuler(degrees));
}

void Transform::markDirty() {
    // Relies on a dirty transform having no clean descendant. That holds because refreshing a
    // child in localToWorldMatrix refreshes its ancestors first.
    if (m_dirty) {
        return;  // its descendants are dirty already
    }
    m_dirty = true;
    // Counts changes from clean to dirty, not setter calls: three writes with no world read
    // between them add one.
    ++m_poseChanges;
    for (Transform* child : m_children) {
        child->markDirty();
    }
}

// [SECTION] World pose

const glm::mat4& Transform::localToWorldMatrix() const {
    if (m_dirty) {
        // Applied right to left: scale, then rotation, then translation.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) *
                                glm::mat4_cast(m_localRotation) *
                                glm::scale(glm::mat4(1.0f), m_localScale);
        if (m_parent) {
            m_localToWorld = m_parent->localToWorldMatrix() * local;
            // Reads the parent's cached rotation directly, which is current only because the line
            // above has just refreshed the parent.
            m_rotation = glm::normalize(m_parent->m_rotation * m_localRotation);
        } else {
            m_localToWorld = local;
            m_rotation = m_localRotation;
        }
        m_dirty = false;
    }
    return m_localToWorld;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    localToWorldMatrix();  // brings the world rotation up to date with it
    return m_rotation;
}

glm::vec3 Transform::eulerAngles() const {
    return eulerFromQuat(rotation());
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies scales axis by axis and ignores rotation, so it is an approximation when a
    // rotated child sits under an unevenly scaled parent.
    return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale;
}

void Transform::setPosition(const glm::vec3& p) {
    if (m_parent) {
        setLocalPosition(glm::vec3(m_parent->worldToLocalMatrix() * glm::vec4(p, 1.0f)));
    } else {
        setLocalPosition(p);
    }
}

void Transform::setRotation(const glm::quat& q) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * q : q);
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(quatFromEuler(degrees));
}

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

// [SECTION] Movement

void Transform::translate(const glm::vec3& offset, Space relativeTo) {
    // A SELF offset is rotated but not scaled, so its length is in world units whatever the
    // object's scale.
    setPosition(position() + (relativeTo == Space::SELF ? rotation() * offset : offset));
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat turn = quatFromEuler(eulerDegrees);
    if (relativeTo == Space::SELF) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        setLocalRotation(m_localRotation * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    // A zero axis has no direction, and normalizing it would put NaN into the pose.
    if (glm::length(axis) < kEpsilon) {
        return;
    }
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point: 90 degrees about +Y around the origin takes (1, 0, 0) to
    // (0, 0, -1).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    // With the target at this position there is no direction to face, so the rotation is kept.
    if (glm::length(direction) < kEpsilon) {
        return;
    }
    setRotation(lookRotation(direction, worldUp));
}

// [SECTION] Point and direction transforms

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::transformVector(const glm::vec3& local) const {
    // The 3x3 part drops translation but keeps scale, unlike transformDirection, which only
    // rotates.
    return glm::mat3(localToWorldMatrix()) * local;
}

glm::vec3 Transform::inverseTransformVector(const glm::vec3& world) const {
    // Needs a nonzero world scale on all three axes, otherwise the matrix has no inverse.
    return glm::inverse(glm::mat3(localToWorldMatrix())) * world;
}

// [SECTION] Hierarchy

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) {
        t = t->m_parent;
    }
    return *t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself; setParent relies on that to
    // refuse self-parenting.
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::siblingIndex() const {
    if (m_parent) {
        const auto& list = m_parent->m_children;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    const auto& roots = m_owner->m_scene->m_roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), m_owner) - roots.begin());
}

void Transform::setSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) {
            return;
        }
        list.erase(it);
        // Clamped after the removal, against the shortened list: moving A in {A, B, C} to 2 or 3
        // gives {B, C, A}.
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    m_owner->m_world->noteHierarchyChange();
    if (m_parent) {
        move(m_parent->m_children, this);
    } else {
        move(m_owner->m_scene->m_roots, m_owner);
    }
}

void Transform::setAsLastSibling() {
    setSiblingIndex(m_parent ? m_parent->childCount()
                             : static_cast<int>(m_owner->m_scene->m_roots.size()));
}

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) {
        return true;
    }
    if (parent && parent->isChildOf(*this)) {
        Log::error("Transform: cannot make \"" + m_owner->name() + "\" a child of \"" +
                   parent->owner().name() + "\", which lies below it");
        return false;
    }
    SceneObject& object = *m_owner;
    // The world pose and active state must be read before relinking, while the old parent chain
    // still defines them.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = object.activeInHierarchy();

    if (m_parent) {
        std::erase(m_parent->m_children, this);
    } else {
        std::erase(object.m_scene->m_roots, &object);
    }
    m_parent = parent;
    object.m_world->noteHierarchyChange();
    if (parent) {
        parent->m_children.push_back(this);
        if (&parent->owner().scene() != object.m_scene) {
            object.world().moveToScene(object, parent->owner().scene());
        }
    } else {
        // A detached object becomes the last root of the scene it is already in.
        object.m_scene->m_roots.push_back(&object);
    }
    // Needed even when the local pose is kept, because the new parent changes the world pose of
    // the whole subtree.
    markDirty();
    if (worldPositionStays) {
        setPositionAndRotation(worldPosition, worldRotation);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent is almost zero, the world value is used as it is.
        auto safeDivide = [](float a, float b) { return std::abs(b) < kEpsilon ? a : a / b; };
        setLocalScale({safeDivide(worldScale.x, parentScale.x),
                       safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    // Compared last, so propagateActivation runs with the links, scene and pose already settled.
    const bool nowActive = object.activeSelf() && (!parent || parent->owner().activeInHierarchy());
    if (nowActive != wasActive) {
        object.world().propagateActivation(object, nowActive);
    }
    return true;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    std::size_t start = 0;
    while (start <= path.size() && t) {
        // With no slash left, npos is cut to the path's length, so the rest is the last name and
        // the loop then ends.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, slash - start);
        start = slash + 1;
        // Empty names are skipped, so "/Hud//Clock" searches like "Hud/Clock".
        if (name.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        for (const Transform* child : t->m_children) {
            // Takes the first child of that name, active or not, and does not go back to try a
            // later namesake if the rest of the path fails.
            if (child->m_owner->name() == name) {
                next = child;
                break;
            }
        }
        t = next;
    }
    // Still being at the start means the path held no names, which counts as not found.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

}  // namespace engine
