// game/level/PlatformPiece.cpp
#include "game/level/PlatformPiece.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/DrawPlayController.h"

namespace game {

// Takes the road's material in awake, so that start can write the controller's road texture into
// it, and later switches off barriers and props that enter the piece's trigger. Without a
// controller the material keeps its texture.
void PlatformPiece::awake() {
    if (road) {
        _roadMat = road->sharedMaterial();
    }
}

void PlatformPiece::start() {
    DrawPlayController* controller = DrawPlayController::instance;
    if (controller && _roadMat) {
        _roadMat->texture = controller->roadTexture();
    }
}

void PlatformPiece::onTriggerEnter(engine::Collider& other) {
    if (other.hasTag("barrier") || other.hasTag("Props")) {
        other.owner().setActive(false);
    }
}

}  // namespace game
