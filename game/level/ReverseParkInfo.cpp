// game/level/ReverseParkInfo.cpp
#include "game/level/ReverseParkInfo.h"

#include "game/ui/HudMenuManager.h"
#include "platform/vehicle/ChaseCamera.h"

namespace game {

namespace {
constexpr float kShowDelay = 0.2f;   // s of scaled time after the hint is enabled
constexpr float kHideDelay = 5.0f;   // s of scaled time after the hint is enabled
constexpr float kFacingFront = 180.0f;  // degrees of camera orbit: looking at the car's front
}  // namespace

void ReverseParkInfo::onEnable() {
    invoke("ShowReverseInfo", kShowDelay, [this] { ShowReverseInfo(); });
    invoke("HideReverseInfo", kHideDelay, [this] { HideReverseInfo(); });
}

void ReverseParkInfo::ShowReverseInfo() {
    if (HudMenuManager* hud = HudMenuManager::instance; hud && hud->ReverseText) {
        hud->ReverseText->setActive(true);
    }
    if (platform::ChaseCamera* camera = platform::ChaseCamera::instance) {
        camera->orbitX = kFacingFront;
    }
}

void ReverseParkInfo::HideReverseInfo() {
    if (HudMenuManager* hud = HudMenuManager::instance; hud && hud->ReverseText) {
        hud->ReverseText->setActive(false);
    }
}

}  // namespace game
