// game/camera/ChangeCameraTargetSmoothly.cpp
#include "game/camera/ChangeCameraTargetSmoothly.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

void ChangeCameraTargetSmoothly::start() {
    if (target) {
        targetOffset = transform().position() - target->transform().position();
        m_offsetTaken = true;
    }
    // The camera keeps the place it was given from the start; a zero offset would put it inside
    // its first target until the first SetTarget.
    currentOffSet = targetOffset;
}

void ChangeCameraTargetSmoothly::onDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ChangeCameraTargetSmoothly::update() {
    if (target) {
        transform().setPosition(target->transform().position() + currentOffSet);
    }
}

void ChangeCameraTargetSmoothly::SetTarget(engine::SceneObject& Target) {
    currentOffSet = transform().position() - Target.transform().position();
    if (!m_offsetTaken) {
        // No first target to measure the standard offset from: the present one is it, so the
        // camera does not glide into the target itself.
        targetOffset = currentOffSet;
        m_offsetTaken = true;
    }
    target = Target;
    stopAllRoutines();
    startRoutine(glide());
}

glm::vec3 ChangeCameraTargetSmoothly::offsetAt(const glm::vec3& from, float progress) const {
    return from + (targetOffset - from) * reframeCurve.evaluate(progress);
}

engine::Routine ChangeCameraTargetSmoothly::glide() {
    // Frame times that add up to the glide's length in exact arithmetic may fall short of it by
    // a rounding step; the glide has arrived then.
    constexpr double kArrived = 1.0 - 1e-6;
    const glm::vec3 from = currentOffSet;
    double elapsed = 0.0;  // s of scaled time
    currentOffSet = offsetAt(from, 0.0f);
    co_await engine::NextFrame{};
    while (true) {
        elapsed += engine::Time::deltaTime();
        // A glide of no length arrives at once: 0 / 0 would never reach 1.
        const double t = reframeTime > 0.0f ? elapsed / reframeTime : 1.0;
        if (t >= kArrived) {
            currentOffSet = targetOffset;
            co_return;
        }
        currentOffSet = offsetAt(from, static_cast<float>(t));
        co_await engine::NextFrame{};
    }
}

}  // namespace game
