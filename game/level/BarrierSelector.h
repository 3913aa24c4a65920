// game/level/BarrierSelector.h
// The barrier variants along one side of a drawn track's piece: exactly one shows, the style
// chosen while building.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BarrierSelector final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> barriers;  ///< one per barrier style

    /// Shows `barriers[num]` alone; a number out of range hides them all.
    void show(std::int32_t num);

private:
    void start() override;
};

}  // namespace game
