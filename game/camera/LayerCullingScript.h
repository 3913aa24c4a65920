// game/camera/LayerCullingScript.h
// Gives the camera on its object shorter draw distances for the layers of small scenery, so a
// large lot does not draw every bench and tree to the horizon: layer 9 (kSmallPropsLayer) up to
// 100 m, layer 14 (kTreesLayer) up to 150 m, every other layer to the far plane.
#pragma once

#include "engine/core/Component.h"

namespace game {

class LayerCullingScript final : public engine::Component {
public:
    static constexpr int kSmallPropsLayer = 9;  ///< benches, planters, lamp posts
    static constexpr int kTreesLayer = 14;
    static constexpr float kSmallPropsDistance = 100.0f;  ///< m
    static constexpr float kTreesDistance = 150.0f;       ///< m

private:
    void start() override;
};

}  // namespace game
