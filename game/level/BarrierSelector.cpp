// game/level/BarrierSelector.cpp
#include "game/level/BarrierSelector.h"

#include "engine/core/SceneObject.h"
#include "game/level/DrawPlayController.h"

namespace game {

void BarrierSelector::show(std::int32_t num) {
    for (std::size_t i = 0; i < barriers.size(); ++i) {
        if (barriers[i]) {
            barriers[i]->setActive(static_cast<std::int32_t>(i) == num);
        }
    }
}

void BarrierSelector::start() {
    // Without a controller every barrier stays hidden, as a piece outside a drawn track has none.
    const DrawPlayController* controller = DrawPlayController::instance;
    show(controller ? controller->currentBarrierNum : -1);
}

}  // namespace game
