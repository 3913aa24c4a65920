// game/fx/MaterialBlinkFx.cpp
#include "game/fx/MaterialBlinkFx.h"

#include "engine/render/MeshRenderer.h"
#include "game/fx/MaterialSwap.h"

namespace game {

void MaterialBlinkFx::start() {
    takeRenderer();
}

void MaterialBlinkFx::takeRenderer() {
    if (!meshRenderer) {
        // Its own renderer, else the first part of the model it sits on.
        meshRenderer = getComponentInChildren<engine::MeshRenderer>(true);
    }
    if (!mat && meshRenderer) {
        mat = meshRenderer->sharedMaterial();
    }
}

void MaterialBlinkFx::MaterialFx() {
    if (!killedMat) {
        return;
    }
    takeRenderer();  // a hit in the very first frame comes before start
    if (meshRenderer) {
        startRoutine(blink());
    }
}

engine::Routine MaterialBlinkFx::blink() {
    return swapMaterials(meshRenderer, killedMat, mat, kBlinkWait);
}

}  // namespace game
