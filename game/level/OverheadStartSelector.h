// game/level/OverheadStartSelector.h
// What stands over a drawn track's start: none, a gantry, arches...; exactly one variant shows,
// the style chosen while building. Outside draw-and-play it leaves the variants as they are.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class OverheadStartSelector final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> overheads;  ///< one per overhead style

    /// Shows `overheads[num]` alone; a number out of range hides them all.
    void show(std::int32_t num);

private:
    void start() override;
};

}  // namespace game
