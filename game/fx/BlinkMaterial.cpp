// game/fx/BlinkMaterial.cpp
#include "game/fx/BlinkMaterial.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

constexpr const char* kEmission = "_EMISSION";

}  // namespace

void BlinkMaterial::start() {
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!mat && renderer && renderer->material()) {
        mat = renderer->sharedMaterial();  // its own copy now: the others stay unlit
    }
}

void BlinkMaterial::onTriggerEnter(engine::Collider& other) {
    engine::Log::debug("Trigger");
    touchedBy(other.owner());
}

void BlinkMaterial::onCollisionEnter(const engine::Collision& contact) {
    if (contact.gameObject) {
        touchedBy(*contact.gameObject);
    }
}

void BlinkMaterial::touchedBy(const engine::SceneObject& object) {
    if (mat && object.compareTag("PlayerCollider")) {
        startRoutine(blink());
    }
}

// `mat` is read at every step: a scene that takes it away meanwhile ends the loop.
engine::Routine BlinkMaterial::blink() {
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

}  // namespace game
