// game/camera/FinishCamera.cpp
#include "game/camera/FinishCamera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

namespace {

constexpr float kLookHeight = 0.8f;  // m above the car's origin: the middle of its body

}  // namespace

void FinishCamera::showFinish(const engine::Transform* from, engine::SceneObject& car) {
    m_car = car;
    m_elapsed = 0.0f;
    const engine::Transform& start = from ? *from : transform();
    m_startPosition = start.position();
    m_startRotation = start.rotation();
    transform().setPositionAndRotation(m_startPosition, m_startRotation);
    owner().setActive(true);
}

FinishCamera::View FinishCamera::view() {
    const engine::Transform& car = m_car->transform();
    const glm::vec3 back = -car.forward();
    const float circled = sideAngle + orbitSpeed * std::max(0.0f, m_elapsed - glideTime);
    const glm::vec3 across =
        glm::angleAxis(glm::radians(circled), glm::vec3(0.0f, 1.0f, 0.0f)) *
        glm::normalize(glm::vec3(back.x, 0.0f, back.z) + glm::vec3(0.0f, 0.0f, 1e-4f));
    const glm::vec3 focus = car.position() + glm::vec3(0.0f, kLookHeight, 0.0f);
    const glm::vec3 position = car.position() + across * distance + glm::vec3(0.0f, height, 0.0f);
    transform().setPosition(position);  // the transform works out the turn that looks at it
    transform().lookAt(focus);
    return {position, transform().rotation()};
}

void FinishCamera::lateUpdate() {
    if (!m_car) {
        return;  // nothing to frame: stays where it is
    }
    m_elapsed += engine::Time::deltaTime();
    const View goal = view();
    const float t = glideTime > 0.0f ? std::min(m_elapsed / glideTime, 1.0f) : 1.0f;
    const float eased = t * t * (3.0f - 2.0f * t);  // starts and arrives without a jolt
    transform().setPositionAndRotation(glm::mix(m_startPosition, goal.position, eased),
                                       glm::slerp(m_startRotation, goal.rotation, eased));
}

}  // namespace game
