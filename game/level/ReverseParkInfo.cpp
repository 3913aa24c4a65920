// game/level/ReverseParkInfo.cpp
#include "game/level/ReverseParkInfo.h"

#include "game/level/HudHooks.h"
#include "platform/vehicle/ChaseCamera.h"

namespace game {

namespace {
constexpr float kShowDelay = 0.2f;      // s of scaled time after the hint is enabled
constexpr float kHideDelay = 5.0f;      // s of scaled time after the hint is enabled
constexpr float kFacingFront = 180.0f;  // degrees of camera orbit: looking at the car's front
}  // namespace

void ReverseParkInfo::onEnable() {
    invoke("ShowReverseInfo", kShowDelay, [this] { ShowReverseInfo(); });
    invoke("HideReverseInfo", kHideDelay, [this] { HideReverseInfo(); });
}

void ReverseParkInfo::ShowReverseInfo() {
    if (HudHooks* hud = HudHooks::instance) {
        hud->showReverseHint(true);
    }
    if (platform::ChaseCamera* camera = platform::ChaseCamera::instance) {
        camera->orbitX = kFacingFront;
    }
}

void ReverseParkInfo::HideReverseInfo() {
    if (HudHooks* hud = HudHooks::instance) {
        hud->showReverseHint(false);
    }
}

}  // namespace game
