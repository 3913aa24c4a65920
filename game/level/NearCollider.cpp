// game/level/NearCollider.cpp
#include "game/level/NearCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/MConstants.h"
#include "game/level/CheckPoint.h"
#include "game/level/HudHooks.h"
#include "game/level/HurdleCollider.h"

namespace game {

namespace {
// Turns trigger contacts around the vehicle into two extra views, the top camera and the HUD's
// render camera. An entry sets isEnter and shows them; an exit clears it and schedules
// HideCameraView, which reads the flag again when it fires. While the rear view is on, both
// trigger handlers return early through ignoring().
constexpr float kMirrorScale = 1.0f;  // the picture-in-picture is not mirrored for this view
}

void NearCollider::onEnable() {
    if (rearViewCamera) {
        rearViewCamera->setActive(false);
    }
    if (topCamera) {
        topCamera->setActive(false);
    }
    if (HudHooks* hud = HudHooks::instance) {
        hud->registerNearCollider(*this);
    }
}

bool NearCollider::ignoring() const {
    return isRearCamera || MConstants::CurrentLevelNumber > kLastSensedLevel;
}

void NearCollider::onTriggerEnter(engine::Collider& other) {
    if (ignoring() || other.owner().getComponent<CheckPoint>()) {
        return;
    }
    // Set before the views are shown, so a hide still pending from an earlier exit finds it true
    // and leaves them on.
    isEnter = true;
    if (topCamera) {
        topCamera->setActive(true);
    }
    // Amusement parks are full of props: there only obstacles are worth the extra view.
    const bool obstacle = other.owner().getComponent<HurdleCollider>() ||
                          other.transform().root().owner().getComponent<HurdleCollider>();
    // The top view has no such filter: in AMUSEMENTPARKING a prop with no HurdleCollider on itself
    // or its root still switches it on.
    if (MConstants::CurrentGameMode != MConstants::GAME_MODES::AMUSEMENTPARKING || obstacle) {
        if (HudHooks* hud = HudHooks::instance) {
            hud->ShowRenderCamera(kMirrorScale);
        }
    }
}

void NearCollider::onTriggerExit(engine::Collider& /*other*/) {
    if (ignoring()) {
        return;
    }
    isEnter = false;
    // Bridges short gaps: out at 2.0 s and in again at 2.3 s, the call due at 2.5 s hides nothing.
    invoke("HideCameraView", kHideDelay, [this] { HideCameraView(); });
}

void NearCollider::HideCameraView() {
    if (isEnter) {
        return;
    }
    if (HudHooks* hud = HudHooks::instance) {
        hud->HideRenderCamera();
    }
    if (topCamera) {
        topCamera->setActive(false);
    }
}

void NearCollider::ActiveRearViewCamera(bool isActive) {
    if (topCamera) {
        topCamera->setActive(false);
    }
    if (rearViewCamera) {
        rearViewCamera->setActive(isActive);
    }
    isRearCamera = isActive;
}

}  // namespace game
