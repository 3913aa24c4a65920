// platform/camera/FramingCamera.cpp
#include "platform/camera/FramingCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace platform {

// Turns the targets' positions into one standing point and eases the camera towards it in each
// late update. The box round the live targets gives a middle and a half diagonal, and the camera
// backs away from that middle against its unchanged forward direction. The velocity kept between
// frames makes the motion continuous when the goal jumps.
glm::vec3 FramingCamera::framedPosition(float aspect) const {
    glm::vec3 low(0.0f);
    glm::vec3 high(0.0f);
    bool any = false;
    for (const auto& target : targets) {
        if (!target) {
            continue;
        }
        const glm::vec3 p = target->transform().position();
        // The first live target seeds both corners, so the zero they start from never stretches
        // the bounds.
        low = any ? glm::min(low, p) : p;
        high = any ? glm::max(high, p) : p;
        any = true;
    }
    if (!any) {
        return transform().position();
    }
    const glm::vec3 middle = (low + high) * 0.5f;
    const float radius = (glm::length(high - low) * 0.5f + extraRadius) * padding;
    const auto* camera = getComponent<engine::Camera>();
    const float vertical = glm::radians(camera ? camera->fieldOfView : 60.0f);
    const float horizontal = 2.0f * std::atan(std::tan(vertical * 0.5f) * aspect);
    const float narrower = std::min(vertical, horizontal);
    // One target: radius 12 * 1.15 = 13.8, and at 60 degrees 13.8 / sin(30) = 27.6 m, beyond the
    // 20 m minimum.
    const float distance = std::max(radius / std::sin(narrower * 0.5f), minDistance);
    return middle - transform().forward() * distance;
}

void FramingCamera::lateUpdate() {
    const auto* camera = getComponent<engine::Camera>();
    const glm::vec3 goal = framedPosition(camera ? camera->aspect() : 16.0f / 9.0f);
    const float dt = engine::Time::deltaTime();
    // A critically damped spring: fast at first, settling without overshoot.
    const float omega = 2.0f / std::max(smoothTime, 0.01f);
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = transform().position() - goal;
    const glm::vec3 temp = (m_velocity + omega * change) * dt;
    // Uses the step taken from the old velocity, so it must follow temp.
    m_velocity = (m_velocity - omega * temp) * decay;
    transform().setPosition(goal + (change + temp) * decay);
}

}  // namespace platform
