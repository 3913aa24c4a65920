// game/camera/CarFraming.cpp
#include "game/camera/CarFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/OrbitCameraMenu.h"

namespace game {

namespace {

constexpr int kAroundTheCar = 16;    // points on each of the two circles round the car
constexpr float kFarthest = 200.0f;  // m: a space too small for the car ends here
constexpr int kRefinements = 40;     // halvings of the distance range

// The car's points relative to a reference, in the camera's axes.
struct Seen {
    std::vector<glm::vec3> points;  ///< x right, y up, z forward, m
};

// The range of sideways (or upward) aim offsets at distance `d` that keep every point between
// `low` and `high` of the view along that axis (`axis` 0 or 1); empty when there is none.
struct Range {
    float from = 0.0f;
    float to = 0.0f;
    bool empty() const { return from > to; }
};

Range aimRange(const Seen& seen, int axis, float halfTan, float low, float high, float d) {
    Range r{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (const glm::vec3& p : seen.points) {
        const float depth = p.z + d;
        if (depth <= 0.0f) {
            return {1.0f, 0.0f};
        }
        r.from = std::max(r.from, p[axis] - high * halfTan * depth);
        r.to = std::min(r.to, p[axis] - low * halfTan * depth);
    }
    return r;
}

}  // namespace

CarFraming::Shot CarFraming::frame(const std::vector<glm::vec3>& points, const glm::quat& rotation,
                                   float fieldOfView, float aspect, glm::vec2 low, glm::vec2 high,
                                   float nearest) {
    glm::vec3 centre(0.0f);
    for (const glm::vec3& p : points) {
        centre += p / static_cast<float>(points.size());
    }
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    Seen seen;
    for (const glm::vec3& p : points) {
        const glm::vec3 rel = p - centre;
        seen.points.emplace_back(glm::dot(rel, right), glm::dot(rel, up), glm::dot(rel, forward));
    }
    const float tanY = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float tanX = tanY * aspect;
    const auto fits = [&](float d) {
        return !aimRange(seen, 0, tanX, low.x, high.x, d).empty() &&
               !aimRange(seen, 1, tanY, low.y, high.y, d).empty();
    };
    float d = nearest;
    if (!fits(d)) {
        float near = nearest;
        float far = kFarthest;
        for (int i = 0; i < kRefinements; ++i) {
            const float mid = 0.5f * (near + far);
            (fits(mid) ? far : near) = mid;
        }
        d = far;
    }
    const Range across = aimRange(seen, 0, tanX, low.x, high.x, d);
    const Range upward = aimRange(seen, 1, tanY, low.y, high.y, d);
    const float a = across.empty() ? 0.0f : 0.5f * (across.from + across.to);
    const float b = upward.empty() ? 0.0f : 0.5f * (upward.from + upward.to);
    return {d, centre + right * a + up * b};
}

void CarFraming::onEnable() {
    m_holding = false;  // taken in the first update, once the camera has settled
}

void CarFraming::update() {
    const auto* space = getComponent<engine::RectTransform>();
    engine::SceneObject* aim = orbit ? orbit->target.get() : nullptr;
    const auto* camera = orbit ? orbit->getComponent<engine::Camera>() : nullptr;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (!space || !space->isLaidOut() || !aim || !camera || width <= 0.0f || height <= 0.0f) {
        return;
    }
    if (!m_holding) {
        m_restAim = aim->transform().position();
        m_restDistance = orbit->distance;
        m_holding = true;
    }
    std::vector<glm::vec3> points;
    for (int i = 0; i < kAroundTheCar; ++i) {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / kAroundTheCar);
        const glm::vec3 rim =
            carBase + carRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
        points.push_back(rim);
        points.push_back(rim + glm::vec3(0.0f, carHeight, 0.0f));
    }
    const engine::UiRect r = space->rect();  // window px, y down
    const glm::vec2 low{2.0f * r.x / width - 1.0f, 1.0f - 2.0f * (r.y + r.height) / height};
    const glm::vec2 high{2.0f * (r.x + r.width) / width - 1.0f, 1.0f - 2.0f * r.y / height};
    const glm::quat rotation =
        engine::quatFromEuler({orbit->rotationXAxis, orbit->rotationYAxis, 0.0f});
    const Shot shot =
        frame(points, rotation, camera->fieldOfView, camera->aspect(), low, high, m_restDistance);
    aim->transform().setPosition(shot.aim);
    orbit->distance = shot.distance;
}

void CarFraming::onDisable() {
    engine::SceneObject* aim = orbit ? orbit->target.get() : nullptr;
    if (m_holding && aim) {
        aim->transform().setPosition(m_restAim);
        orbit->distance = m_restDistance;
    }
    m_holding = false;
}

}  // namespace game
