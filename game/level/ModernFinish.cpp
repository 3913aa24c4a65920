// game/level/ModernFinish.cpp
#include "game/level/ModernFinish.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/HudHooks.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {
// Completes the level once PlayerReached finds the right, left and front flags all set: it starts
// the outline's blink, holds the player's car still and then tells the HUD. _blink latches the
// first success, so further calls cannot complete the level again.
constexpr float kBlinkHalfPeriod = 0.5f;  // s of scaled time on, then off
}

void ModernFinish::start() {
    if (!MeshRenderer) {
        engine::Log::warn("ModernFinish " + owner().path() + ": no outline renderer set");
        return;
    }
    // Called for its side effect: on a shared material the emission switch would light everything
    // else drawn with it.
    MeshRenderer->material();  // the renderer's own copy from now on
    Material = MeshRenderer->sharedMaterial();
}

void ModernFinish::PlayerReached() {
    if (!rightTrigger || !leftTrigger || !frontTrigger || _blink) {
        return;
    }
    _blink = true;
    // With no material only the blink is left out; the level still completes.
    if (Material) {
        startRoutine(blinkOutline());
    }
    if (platform::VehicleController* vehicle = platform::PlayerVehicles::active()) {
        vehicle->canControl = false;
        if (engine::RigidBody* body = vehicle->body()) {
            // A kinematic body ignores forces, so the car cannot roll on out of the bay.
            body->isKinematic = true;
        }
    }
    if (HudHooks* hud = HudHooks::instance) {
        hud->GameComplete();
    }
}

// Ends with the bay's object, like every routine.
engine::Routine ModernFinish::blinkOutline() {
    while (true) {
        Material->enableKeyword("_EMISSION");
        co_await engine::WaitForSeconds{kBlinkHalfPeriod};
        Material->disableKeyword("_EMISSION");
        co_await engine::WaitForSeconds{kBlinkHalfPeriod};
    }
}

}  // namespace game
