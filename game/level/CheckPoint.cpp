// game/level/CheckPoint.cpp
// [SECTION] Chain set-up
// [SECTION] The player drives in and out
// [SECTION] Finish
// [SECTION] Routines
#include "game/level/CheckPoint.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/FinishCamera.h"
#include "game/core/MConstants.h"
#include "game/level/CheckPointController.h"
#include "game/level/HudHooks.h"
#include "game/level/Timer.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

using Mode = MConstants::GAME_MODES;

constexpr float kAmuCompleteDelay = 1.5f;  // s of scaled time from the finish to the HUD
constexpr float kCompleteDelay = 0.5f;     // s, every other mode
constexpr float kPickedDelay = 0.2f;       // s of scaled time the pickup effect shows
constexpr float kFinishCamDelay = 0.2f;    // s before the draw-and-play finish camera
constexpr float kFinishCamTail = 0.5f;     // s held after the finish camera's clip ends
constexpr const char* kPlayerCollider = "PlayerCollider";

bool amusementParking() {
    return MConstants::CurrentGameMode == Mode::AMUSEMENTPARKING;
}

/// Particles on a child: the first child glows on the checkpoint showing the way, the second
/// bursts when it is picked up.
engine::ParticleSystem* childParticles(const engine::SceneObject& object, int childIndex) {
    engine::Transform* child = object.transform().child(childIndex);
    return child ? child->owner().getComponent<engine::ParticleSystem>() : nullptr;
}

/// A checkpoint's volume is a sphere, or else a box.
void enableVolume(engine::SceneObject& object) {
    if (auto* sphere = object.getComponent<engine::SphereCollider>()) {
        sphere->setEnabled(true);
    } else if (auto* box = object.getComponent<engine::BoxCollider>()) {
        box->setEnabled(true);
    }
}

}  // namespace

// [SECTION] Chain set-up

void CheckPoint::start() {
    if (amusementParking()) {
        SetNextPoint();
        if (isStartPoint && nextMaterial) {
            if (auto* mesh = getComponent<engine::MeshRenderer>()) {
                mesh->setMaterial(nextMaterial);
            }
        }
    }
    if (nextPoint && !isFinishPoint) {
        enableVolume(*nextPoint);
    }
    if (isStartPoint) {
        // The arrow leads through the chain: to this first checkpoint, then on from each one
        // reached, and to the announced goal once the chain is done.
        if (auto* controller = CheckPointController::instance) {
            controller->levelTarget = target;
            controller->targetCheckPoint = owner();
        }
    }
}

void CheckPoint::SetNextPoint() {
    if (isFinishPoint) {
        return;  // the finish keeps the links the scene gave it
    }
    engine::Transform* parent = transform().parent();
    if (!parent) {
        engine::Log::warn("CheckPoint: " + owner().path() + " has no parent to chain it in order");
        return;
    }
    const int index = transform().siblingIndex();
    if (index == 0) {
        isStartPoint = true;
        if (auto* mesh = getComponent<engine::MeshRenderer>()) {
            mesh->setEnabled(true);
            if (auto* glow = childParticles(owner(), 0)) {
                glow->play();
            }
        }
        if (auto* box = getComponent<engine::BoxCollider>()) {
            box->setEnabled(true);
        }
    }
    if (index + 1 < parent->childCount()) {
        engine::SceneObject& next = parent->child(index + 1)->owner();
        nextPoint = next;
        if (auto* mesh = next.getComponent<engine::MeshRenderer>()) {
            mesh->setEnabled(false);
        }
        if (next.getComponent<CheckPoint>()) {
            if (auto* box = next.getComponent<engine::BoxCollider>()) {
                box->setEnabled(false);
            }
        }
    } else {
        // The last one links to the chain's end, which has nothing to reveal.
        CheckPointController* controller = CheckPointController::instance;
        nextPoint = controller ? &controller->owner() : nullptr;
    }
    target = owner();
}

// [SECTION] The player drives in and out

void CheckPoint::onTriggerEnter(engine::Collider& other) {
    if (!other.hasTag(kPlayerCollider)) {
        return;  // traffic and the car's own trigger pass through
    }
    if (isFinishPoint) {
        if (m_finishing) {
            return;
        }
        m_finishing = true;
        if (Timer* clock = Timer::Instance) {
            clock->stop();  // the finish is reached now; the level ends a little later
        }
        if (MConstants::CurrentGameMode == Mode::DRAW_N_PLAY) {
            startRoutine(FinishCamDelay(other.owner()));
            return;
        }
        if (HudHooks* hud = HudHooks::instance) {
            hud->hideCustomizationButton();
        }
        engine::SceneObject& vehicle = other.transform().root().owner();
        BackOnTrack(vehicle);
        if (auto* body = vehicle.getComponent<engine::RigidBody>()) {
            body->isKinematic = true;
        }
        return;
    }

    if (m_consumed) {
        return;
    }
    m_consumed = true;
    if (HudHooks* hud = HudHooks::instance) {
        hud->HideRenderCamera();
    }
    if (amusementParking()) {
        startRoutine(Picked());
    } else {
        owner().setActive(false);
    }
    if (engine::SceneObject* next = nextPoint.get()) {
        if (auto* mesh = next->getComponent<engine::MeshRenderer>()) {
            mesh->setEnabled(true);
            if (nextMaterial) {
                mesh->setMaterial(nextMaterial);
            }
        }
        if (amusementParking()) {
            if (auto* glow = childParticles(*next, 0)) {
                glow->play();
            }
        }
        enableVolume(*next);
    }
    if (meshPick) {
        meshPick->setActive(false);
    }
    if (auto* controller = CheckPointController::instance) {
        controller->aimPast(*this);
    }
}

void CheckPoint::onTriggerExit(engine::Collider& other) {
    if (!other.hasTag(kPlayerCollider)) {
        return;
    }
    if (meshPick) {
        meshPick->setActive(true);
    }
    if (amusementParking()) {
        owner().setActive(false);
    }
}

// [SECTION] Finish

void CheckPoint::BackOnTrack(engine::SceneObject& player) {
    if (!isFinishPoint) {
        return;
    }
    if (nextPoint) {
        nextPoint->setActive(true);
    } else {
        // Bad level data; the player did reach the finish, so the level still completes.
        engine::Log::error("CheckPoint: finish " + owner().path() + " has no nextPoint");
    }
    platform::ChaseCamera* chase = platform::ChaseCamera::instance;
    if (chase) {
        chase->cameraMode = platform::CameraMode::TPS;
        if (auto* camera = chase->getComponent<engine::Camera>()) {
            camera->setEnabled(false);
        }
    }
    // The finish camera takes over from the chase camera, so the world never goes dark.
    if (auto* finish = finishCam ? finishCam->getComponent<FinishCamera>() : nullptr) {
        finish->showFinish(chase ? &chase->transform() : nullptr, player);
    } else if (finishCam) {
        finishCam->setActive(true);
    }
    auto* car = player.getComponent<platform::VehicleController>();
    if (!car) {
        car = player.getComponentInChildren<platform::VehicleController>();
    }
    if (car) {
        car->canControl = false;
        car->brakeHold = 1.0f;
    }
    const float delay =
        MConstants::CurrentGameMode == Mode::AMU ? kAmuCompleteDelay : kCompleteDelay;
    invoke("_GameComplete", delay, [this] { _GameComplete(); });
}

void CheckPoint::GameComplete() {
    if (HudHooks* hud = HudHooks::instance) {
        hud->GameComplete();
    }
}

void CheckPoint::_GameComplete() {
    GameComplete();
}

// [SECTION] Routines

engine::Routine CheckPoint::Picked() {
    if (auto* burst = childParticles(owner(), 1)) {
        burst->stop();
        burst->restart();
        if (auto* sound = getComponent<engine::AudioSource>()) {
            sound->play();
        }
    }
    co_await engine::WaitForSeconds{kPickedDelay};
    owner().setActive(false);
}

engine::Routine CheckPoint::FinishCamDelay(engine::Ref<engine::SceneObject> entering) {
    co_await engine::WaitForSeconds{kFinishCamDelay};
    if (engine::SceneObject* player = entering.get()) {
        if (auto* body = player->getComponentInParent<engine::RigidBody>()) {
            body->constraints = engine::FREEZE_POSITION_X | engine::FREEZE_POSITION_Z;
        }
    }
    if (platform::ChaseCamera* chase = platform::ChaseCamera::instance) {
        chase->owner().setActive(false);
    }
    float clipLength = 0.0f;
    if (finishCam) {
        finishCam->setActive(true);
        auto* animation = finishCam->getComponent<engine::Animation>();
        const engine::AnimationClip* clip = nullptr;
        if (animation) {
            clip = animation->clip(animation->defaultClip);
            if (!clip && !animation->clips.empty()) {
                clip = &animation->clips.front();
            }
        }
        if (clip) {
            clipLength = clip->length();
            animation->play(clip->name);
        } else {
            engine::Log::error("CheckPoint: finish camera " + finishCam->path() +
                               " has no animation clip");
        }
    } else {
        engine::Log::error("CheckPoint: draw-and-play finish " + owner().path() +
                           " has no finishCam");
    }
    co_await engine::WaitForSeconds{clipLength + kFinishCamTail};
    MConstants::isPlayerWin = true;
    if (successAudio) {
        successAudio->setActive(true);
    }
    GameComplete();
}

}  // namespace game
