// game/fx/MaterialSwap.cpp
#include "game/fx/MaterialSwap.h"

#include "engine/render/MeshRenderer.h"

namespace game {

// Alternates two materials on a renderer, first one first, until the renderer is gone; a wait of
// 0.5 gives one full cycle per second.
engine::Routine swapMaterials(const engine::Ref<engine::MeshRenderer>& renderer,
                              const std::shared_ptr<engine::Material>& first,
                              const std::shared_ptr<engine::Material>& second, float wait) {
    while (renderer) {
        renderer->setMaterial(first);
        co_await engine::WaitForSeconds{wait};
        // The renderer can go during the wait, so it is tested before being used again.
        if (!renderer) {
            break;
        }
        renderer->setMaterial(second);
        co_await engine::WaitForSeconds{wait};
    }
}

}  // namespace game
