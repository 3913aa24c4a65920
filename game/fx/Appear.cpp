// game/fx/Appear.cpp
#include "game/fx/Appear.h"

#include <cstddef>

#include "engine/core/SceneObject.h"

namespace game {

void Appear::onEnable() {
    invoke("Activestar", kFirstDelay, [this] { Activestar(); });
}

// A delayed call outlives a deactivation: cancelled here, so enabling again waits the whole delay
// and an inactive object never tries to start the routine.
void Appear::onDisable() {
    cancel("Activestar");
}

void Appear::Activestar() {
    startRoutine(showNext());
}

engine::Routine Appear::showNext() {
    co_await engine::WaitForSeconds{kBetweenDelay};
    if (index < 0 || static_cast<std::size_t>(index) >= Stars.size()) {
        co_return;  // all shown already: enabling again shows nothing
    }
    if (const engine::Ref<engine::SceneObject>& star = Stars[static_cast<std::size_t>(index)]) {
        star->setActive(true);
    }
    ++index;
    if (static_cast<std::size_t>(index) < Stars.size()) {
        startRoutine(showNext());
    }
}

}  // namespace game
