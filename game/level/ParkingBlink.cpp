// game/level/ParkingBlink.cpp
#include "game/level/ParkingBlink.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/fx/MaterialSwap.h"

namespace game {

namespace {
constexpr float kBlinkHalfPeriod = 0.5f;  // s of scaled time per colour
}

void ParkingBlink::start() {
    meshRenderer = getComponent<engine::MeshRenderer>();
    if (!meshRenderer) {
        engine::Log::warn("ParkingBlink " + owner().path() + ": no outline renderer");
        return;
    }
    mat = meshRenderer->sharedMaterial();
}

void ParkingBlink::onTriggerEnter(engine::Collider& /*other*/) {
    if (!meshRenderer || !greenMat) {  // nothing to flash with: warned at start or unset
        return;
    }
    startRoutine(BlinkMaterial());
}

engine::Routine ParkingBlink::BlinkMaterial() {
    return swapMaterials(meshRenderer, greenMat, mat, kBlinkHalfPeriod);
}

}  // namespace game
