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

void HurdleCollider::start() {
    // Built hurdles draw through the parts of their model, below the object with the collider.
    for (engine::MeshRenderer* r : owner().getComponentsInChildren<engine::MeshRenderer>(true)) {
        m_renderers.emplace_back(r);
    }
}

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

    blink();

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
                // The circle starts from the side the player was looking from.
                engine::Transform& wreckView = spawner->killedCam->transform();
                wreckView.setRotation(engine::quatFromEuler(
                    {wreckView.eulerAngles().x, mainCamera->transform().eulerAngles().y, 0.0f}));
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
        hud->noteLossCause(LossCause::TOO_MANY_HITS);
        hud->GameOver();
    }
}

// Every part of the model blinks; with killedMat the linked blink starts too.
void HurdleCollider::blink() {
    if (killedMat && MaterialBlinkFx) {
        MaterialBlinkFx->MaterialFx();
    }
    meshRenderer = nullptr;
    for (const engine::Ref<engine::MeshRenderer>& r : m_renderers) {
        if (!r) {
            continue;
        }
        if (!killedMat) {
            r->material();  // the emission blinks its own copy, not every hurdle's
        }
        Part& part = partFor(*r);
        part.mat = r->sharedMaterial();
        if (!meshRenderer) {
            meshRenderer = part.renderer;
            mat = part.mat;
        }
        if (killedMat) {
            startRoutine(materialBlink(part));
        } else if (part.mat) {
            startRoutine(emissionBlink(part));
        }
    }
}

HurdleCollider::Part& HurdleCollider::partFor(engine::MeshRenderer& renderer) {
    for (Part& part : m_parts) {
        if (part.renderer.get() == &renderer) {
            return part;
        }
    }
    return m_parts.emplace_back(Part{&renderer, nullptr});
}

// Both blinks run for as long as the hurdle stays active; every counted hit starts one more.
engine::Routine HurdleCollider::emissionBlink(const Part& part) {
    const std::shared_ptr<engine::Material> blinking = part.mat;
    while (true) {
        blinking->enableKeyword(kEmission);
        co_await engine::WaitForSeconds{kBlinkWait};
        blinking->disableKeyword(kEmission);
        co_await engine::WaitForSeconds{kBlinkWait};
    }
}

// Reads the part's material at every swap: a later hit taken while killedMat shows remembers
// killedMat.
engine::Routine HurdleCollider::materialBlink(const Part& part) {
    return swapMaterials(part.renderer, killedMat, part.mat, kBlinkWait);
}

}  // namespace game
