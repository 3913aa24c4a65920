// game/ui/WinStars.cpp
#include "game/ui/WinStars.h"

#include <cstddef>

#include "engine/core/SceneObject.h"

namespace game {

// Restarts the reveal at the first star; showNext then waits, activates one star and starts itself
// again until count reaches the end of the list.
void WinStars::onEnable() {
    count = 0;
    startRoutine(showNext());
}

engine::Routine WinStars::showNext() {
    co_await engine::WaitForSeconds{kStarInterval};
    if (count >= 0 && static_cast<std::size_t>(count) < stars.size()) {
        // An unset entry still uses up its interval.
        if (stars[static_cast<std::size_t>(count)]) {
            stars[static_cast<std::size_t>(count)]->setActive(true);
        }
        ++count;
        startRoutine(showNext());
    }
}

}  // namespace game
