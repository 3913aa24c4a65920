// game/level/ModernHurdles.cpp
#include "game/level/ModernHurdles.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr const char* kEmission = "_EMISSION";
}

void ModernHurdles::start() {
    for (const engine::Ref<engine::MeshRenderer>& renderer : MeshRenderer) {
        if (!renderer) {
            engine::Log::warn("ModernHurdles: a renderer of " + owner().path() + " is not set");
            continue;
        }
        // Its own copy: the flash must not light every obstacle that shares the material.
        if (renderer->material()) {
            materials.push_back(renderer->sharedMaterial());
        }
    }
    allMaterials = static_cast<std::int32_t>(materials.size());
}

void ModernHurdles::onCollisionEnter(const engine::Collision& contact) {
    if (contact.collider && contact.collider->hasTag("PlayerCollider")) {
        startRoutine(flashPass());  // every touch starts a pass; passes may overlap
    }
}

engine::Routine ModernHurdles::flashPass() {
    // Indexed, not iterated: the list may be changed by the scene while a pass waits.
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const std::shared_ptr<engine::Material> material = materials[i];
        material->enableKeyword(kEmission);
        co_await engine::WaitForSeconds{kFlashWait};
        material->disableKeyword(kEmission);
        co_await engine::WaitForSeconds{kFlashWait};
    }
}

}  // namespace game
