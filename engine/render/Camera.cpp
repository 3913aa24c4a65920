// engine/render/Camera.cpp
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/system/Screen.h"

namespace engine {

// Takes the first match in the registry's order, so with two tagged cameras enabled the earlier
// one in the list wins. With no current world, `world` is null, which no owner's world address
// equals, and the result is nullptr.
Camera* Camera::main() {
    World* world = World::currentOrNull();
    for (Camera* camera : RenderRegistry::cameras()) {
        if (&camera->owner().world() == world && camera->isActiveAndEnabled() &&
            camera->compareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::aspect() const {
    const float w = static_cast<float>(Screen::width()) * rect.width;
    const float h = static_cast<float>(Screen::height()) * rect.height;
    return h > 0.0f ? w / h : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) *
                           glm::mat4_cast(t.rotation());  // scale never reaches the view
    // The pose is undone first, then z is negated: a point 5 m ahead of an unrotated camera at the
    // origin goes from z = 5 to z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspectRatio) const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspectRatio;
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspectRatio, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // A perspective w is the distance ahead, so it is 0 in the camera's own plane. Behind the
    // camera w stays negative and x and y come out mirrored; callers can tell such points by a
    // negative z.
    const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = worldToViewportPoint(world);
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    return {(rect.x + v.x * rect.width) * sw, (rect.y + v.y * rect.height) * sh, v.z};
}

Ray Camera::screenPointToRay(const glm::vec2& pixel) const {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    // Undoes worldToScreenPoint: on an 800 px wide screen with rect.x = 0.5 and rect.width = 0.5,
    // pixel 400 gives (0.5 - 0.5) / 0.5 * 2 - 1 = -1, the rectangle's left edge.
    const glm::vec2 ndc((pixel.x / sw - rect.x) / rect.width * 2.0f - 1.0f,
                        (pixel.y / sh - rect.y) / rect.height * 2.0f - 1.0f);
    const glm::mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

bool Camera::isDrawnAt(int layer, float distance) const {
    // The range test comes first because shifting by 32 or more is undefined and
    // layerCullDistances has just kLayerCount entries.
    if (layer < 0 || layer >= kLayerCount || !(cullingMask & (1u << layer))) {
        return false;
    }
    const float limit = layerCullDistances[static_cast<std::size_t>(layer)];
    return distance <= (limit > 0.0f ? limit : farClipPlane);
}

void Camera::onEnable() {
    RenderRegistry::add(RenderRegistry::cameras(), this);
}

void Camera::onDisable() {
    RenderRegistry::remove(RenderRegistry::cameras(), this);
}

}  // namespace engine
