// game/ui/failedanim.cpp
#include "game/ui/failedanim.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

// Activation shows one element and starts next, which waits, advances count and calls Activation
// again until the list ends.
void failedanim::Activation() {
    if (count < 0 || static_cast<std::size_t>(count) >= stars.size()) {
        engine::Log::warn("failedanim: no element " + std::to_string(count) + " on " +
                          owner().path());
        return;
    }
    if (stars[static_cast<std::size_t>(count)]) {
        stars[static_cast<std::size_t>(count)]->setActive(true);
    }
    startRoutine(next());
}

engine::Routine failedanim::next() {
    co_await engine::WaitForSeconds{kElementInterval};
    // Count stops on the last index: with three elements it stays at 2, and a further Activation
    // shows that one again.
    if (static_cast<std::size_t>(count) + 1 < stars.size()) {
        ++count;
        Activation();
    }
}

}  // namespace game
