// game/ui/UISteeringWheelController.cpp
#include "game/ui/UISteeringWheelController.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/TutorialManagerSc.h"
#include "platform/vehicle/MobileDriveInput.h"

namespace game {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr glm::vec2 kScreenUp{0.0f, 1.0f};

}  // namespace

float UISteeringWheelController::touchAngle(glm::vec2 position, glm::vec2 centre) {
    const glm::vec2 v = position - centre;
    const float lengths = std::sqrt(glm::dot(kScreenUp, kScreenUp) * glm::dot(v, v));
    if (lengths < 1e-15f) {
        return 0.0f;  // on the centre: no direction, and no division by zero
    }
    return std::acos(std::clamp(glm::dot(kScreenUp, v) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

void UISteeringWheelController::onPointerDown(const engine::PointerEvent& event) {
    Wheelbeingheld = true;
    if (const engine::RectTransform* wheel = Wheel.get()) {
        center = wheel->screenPivot();
    }
    LastWheelAngle = touchAngle(event.screenPosition, center);
    // The first touch on the wheel ends the tutorial's driving and steering steps.
    const HudMenuManager* hud = HudMenuManager::instance;
    TutorialManagerSc* tutorial = hud ? hud->tutorialManagerSc.get() : nullptr;
    if (tutorial && (tutorial->currentTutorialState == TutorialState::DRIVE ||
                     tutorial->currentTutorialState == TutorialState::STEERING)) {
        tutorial->SetSate(TutorialState::NONE);
    }
}

void UISteeringWheelController::onPointerDrag(const engine::PointerEvent& event) {
    turnTowards(event.screenPosition);
}

void UISteeringWheelController::onPointerUp(const engine::PointerEvent& event) {
    turnTowards(event.screenPosition);
    Wheelbeingheld = false;
}

// The angle from screen-up has no sign: turning clockwise raises it on the right of the centre
// and lowers it on the left, so the side decides which way the difference turns the wheel.
void UISteeringWheelController::turnTowards(glm::vec2 position) {
    const float angle = touchAngle(position, center);
    const glm::vec2 offset = position - center;
    if (glm::dot(offset, offset) >= kDeadRadius * kDeadRadius) {
        const float delta = angle - LastWheelAngle;
        WheelAngle += position.x > center.x ? delta : -delta;
    }
    WheelAngle = std::clamp(WheelAngle, -MaxSteerAngle, MaxSteerAngle);
    LastWheelAngle = angle;  // inside the dead circle too: leaving it later makes no jump
}

void UISteeringWheelController::update() {
    if (!Wheelbeingheld && WheelAngle != 0.0f) {
        const float step = ReleaseSpeed * engine::Time::deltaTime();
        WheelAngle = std::fabs(step) > std::fabs(WheelAngle)
                         ? 0.0f
                         : WheelAngle - std::copysign(step, WheelAngle);
    }
    // The picture shows last frame's value: it trails the steering by one frame.
    if (engine::RectTransform* wheel = Wheel.get()) {
        wheel->transform().setLocalEulerAngles({0.0f, 0.0f, -(MaxSteerAngle * steerOutput)});
    }
    steerOutput = WheelAngle / MaxSteerAngle;
    if (platform::MobileDriveInput* input = mobileButtons.get()) {
        input->steeringWheelInput = steerOutput;
    }
}

}  // namespace game
