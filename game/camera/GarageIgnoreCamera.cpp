// game/camera/GarageIgnoreCamera.cpp
#include "game/camera/GarageIgnoreCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

// Casts one ray each physics step from `from`'s position along this object's forward and moves the
// object it meets into IgnoreLayerIndex. Without an origin, start warns once and the steps do
// nothing.
void GarageIgnoreCamera::start() {
    if (!from) {
        engine::Log::warn("GarageIgnoreCamera: no ray origin set on " + owner().path());
    }
}

void GarageIgnoreCamera::fixedUpdate() {
    if (!from) {
        return;
    }
    // Clears bit 8 of the mask, so the ray passes through that layer to what lies behind.
    constexpr std::uint32_t kMask = engine::Physics::kAllLayers & ~(1u << kNeverMovedLayer);
    const auto hit = engine::Physics::raycast(from->transform().position(), transform().forward(),
                                              distance, kMask);
    if (hit && hit->collider) {
        hit->collider->owner().setLayer(IgnoreLayerIndex);
        engine::Log::debug("Did Hit");
    } else {
        engine::Log::debug("Did not Hit");
    }
}

}  // namespace game
