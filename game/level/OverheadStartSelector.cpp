// game/level/OverheadStartSelector.cpp
#include "game/level/OverheadStartSelector.h"

#include "engine/core/SceneObject.h"
#include "game/core/MConstants.h"
#include "game/level/DrawPlayController.h"

namespace game {

// Switches one entry of overheads on and the others off by comparing each index with num, so -1 or
// a number past the end matches none. start() takes the number from DrawPlayController, or 0
// without one.
void OverheadStartSelector::show(std::int32_t num) {
    for (std::size_t i = 0; i < overheads.size(); ++i) {
        if (overheads[i]) {
            overheads[i]->setActive(static_cast<std::int32_t>(i) == num);
        }
    }
}

void OverheadStartSelector::start() {
    if (MConstants::CurrentGameMode != MConstants::GAME_MODES::DRAW_N_PLAY) {
        return;
    }
    const DrawPlayController* controller = DrawPlayController::instance;
    show(controller ? controller->currentOverheadNum : 0);
}

}  // namespace game
