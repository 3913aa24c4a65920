// game/fx/MaterialBlinkFx.cpp
#include "game/fx/MaterialBlinkFx.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void MaterialBlinkFx::start() {
    takeRenderer();
}

void MaterialBlinkFx::takeRenderer() {
    if (!meshRenderer) {
        meshRenderer = getComponent<engine::MeshRenderer>();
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
    while (meshRenderer) {
        meshRenderer->setMaterial(killedMat);
        co_await engine::WaitForSeconds{kBlinkWait};
        if (!meshRenderer) {
            break;
        }
        meshRenderer->setMaterial(mat);
        co_await engine::WaitForSeconds{kBlinkWait};
    }
}

}  // namespace game
