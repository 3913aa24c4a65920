// game/camera/LayerCullingScript.cpp
#include "game/camera/LayerCullingScript.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game {

// Sets the draw distances once, on the camera of the same object; without one it warns and changes
// nothing.
void LayerCullingScript::start() {
    auto* camera = getComponent<engine::Camera>();
    if (!camera) {
        engine::Log::warn("LayerCullingScript on " + owner().name() + ": no camera on it");
        return;
    }
    // Has to come before the two layer distances, since fill overwrites every entry.
    camera->layerCullDistances.fill(0.0f);  // 0: the far plane
    camera->layerCullDistances[kSmallPropsLayer] = kSmallPropsDistance;
    camera->layerCullDistances[kTreesLayer] = kTreesDistance;
}

}  // namespace game
