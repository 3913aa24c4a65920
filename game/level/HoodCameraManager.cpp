// game/level/HoodCameraManager.cpp
#include "game/level/HoodCameraManager.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/HudHooks.h"
#include "platform/vehicle/ChaseCamera.h"

namespace game {

// Polls the driving camera's mode each update and reapplies the whole matching look without
// remembering the last one, so both switches must stay harmless to repeat. showBody is their
// shared step and sets body and cockpit to opposite states. Only the manager currently registered
// clears the instance, so one destroyed late cannot unregister its successor.
void HoodCameraManager::onDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void HoodCameraManager::update() {
    const platform::ChaseCamera* chase = platform::ChaseCamera::instance;
    if (!chase) {
        return;
    }
    if (chase->cameraMode == platform::CameraMode::FPS) {
        showHoodCamera();
    } else {
        HideHoodCamera();
    }
}

void HoodCameraManager::showHoodCamera() {
    if (HudHooks* hud = HudHooks::instance) {
        hud->HideRenderCamera();
    }
    if (platform::ChaseCamera* chase = platform::ChaseCamera::instance) {
        chase->hoodCamera = true;
    }
    showBody(false);
}

void HoodCameraManager::HideHoodCamera() {
    if (platform::ChaseCamera* chase = platform::ChaseCamera::instance) {
        chase->hoodCamera = false;
    }
    showBody(true);
}

void HoodCameraManager::showBody(bool shown) {
    for (const engine::Ref<engine::MeshRenderer>& renderer : VehicleMain) {
        if (renderer) {
            // Only the drawing is switched: the body's objects stay active, so their other
            // components keep running.
            renderer->setEnabled(shown);
        }
    }
    for (const engine::Ref<engine::SceneObject>& entity : hoodCameraEntities) {
        if (entity) {
            entity->setActive(!shown);
        }
    }
}

}  // namespace game
