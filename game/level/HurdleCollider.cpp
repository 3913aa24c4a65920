// game/level/HurdleCollider.cpp
#include "game/level/HurdleCollider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Application.h"
#include "game/camera/OrbitCameraMenu.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/fx/MaterialBlinkFx.h"
#include "game/fx/MaterialSwap.h"
#include "game/level/HudHooks.h"
#include "game/level/VehicleSpawner.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr float kGracePeriod = 3.0f;  // s of scaled time in which further hits do not count
constexpr float kWreckDelay = 2.0f;   // s of scaled time from the fatal hit to the level end
constexpr float kBlinkWait = 0.5f;    // s of scaled time per half of a blink
constexpr const char* kEmission = "_EMISSION";

}  // namespace

void HurdleCollider::onCollisionEnter(const engine::Collision& contact) {
    if (!contact.collider) {
        return;
    }
    // Any car the vehicle controller runs counts, whoever drives it; props and the computer
    // cars, which carry no controller on their root, do not.
    engine::SceneObject& root = contact.collider->transform().root().owner();
    if (!root.getComponent<platform::VehicleController>()) {
        return;
    }
    if (MConstants::isGameOver || !MConstants::allowCollision) {
        return;
    }
    DoOnCollision();
}

void HurdleCollider::DoOnCollision() {
    MConstants::allowCollision = false;

    HudHooks* hud = HudHooks::instance;
    if (hud) {
        hud->warnOfHit(transform());
    }
    engine::Application::vibrate();

    if (auto* renderer = getComponent<engine::MeshRenderer>()) {
        meshRenderer = renderer;
        if (!killedMat) {
            renderer->material();  // the emission blinks its own copy, not every hurdle's
        }
        mat = renderer->sharedMaterial();
    }
    if (killedMat) {
        if (MaterialBlinkFx) {
            MaterialBlinkFx->MaterialFx();
        }
        if (meshRenderer) {
            startRoutine(materialBlink());
        }
    } else if (meshRenderer && mat) {
        startRoutine(emissionBlink());
    }

    MConstants::collisionCount += 1;

    const bool countsDown =
        PlayerDataController::Instance && PlayerDataController::Instance->playerData.AllowDoubleHit;
    if (countsDown) {
        if (hud) {
            hud->showHitsLeft(std::max(MConstants::maxCollisions - MConstants::collisionCount, 0));
            hud->zoomHitPanel();
        }
        if (MConstants::collisionCount < MConstants::maxCollisions) {
            invoke("AllowNextCollision", kGracePeriod, [this] { AllowNextCollision(); });
            return;
        }
    } else {
        if (hud) {
            hud->zoomHitPanel();
        }
        if (MConstants::collisionCount != 1) {
            invoke("AllowNextCollision", kGracePeriod, [this] { AllowNextCollision(); });
            return;
        }
    }

    if (!MConstants::isGameOver) {
        VehicleSpawner* spawner = VehicleSpawner::instance;
        if (spawner && spawner->killedCam) {
            if (engine::SceneObject* mainCamera = engine::SceneObject::findWithTag("MainCamera")) {
                if (platform::ChaseCamera::instance) {
                    platform::ChaseCamera::instance->cameraMode = platform::CameraMode::TPS;
                }
                mainCamera->setActive(false);
            }
            if (auto* orbit = spawner->killedCam->getComponent<OrbitCameraMenu>()) {
                orbit->target = &owner();
            }
            spawner->killedCam->setActive(true);
        }
        invoke("gameOver", kWreckDelay, [this] { gameOver(); });
    }
    invoke("AllowNextCollision", kGracePeriod, [this] { AllowNextCollision(); });
}

void HurdleCollider::AllowNextCollision() {
    MConstants::allowCollision = true;
}

void HurdleCollider::gameOver() {
    MConstants::isPlayerWin = false;
    if (HudHooks* hud = HudHooks::instance) {
        hud->GameOver();
    }
}

// Both blinks run for as long as the hurdle stays active; every counted hit starts one more.
engine::Routine HurdleCollider::emissionBlink() {
    while (mat) {
        mat->enableKeyword(kEmission);
        co_await engine::WaitForSeconds{kBlinkWait};
        if (!mat) {
            break;
        }
        mat->disableKeyword(kEmission);
        co_await engine::WaitForSeconds{kBlinkWait};
    }
}

// Reads `mat` at every swap: a later hit taken while killedMat shows remembers killedMat.
engine::Routine HurdleCollider::materialBlink() {
    return swapMaterials(meshRenderer, killedMat, mat, kBlinkWait);
}

}  // namespace game
