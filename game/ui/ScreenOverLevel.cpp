// game/ui/ScreenOverLevel.cpp
#include "game/ui/ScreenOverLevel.h"

#include "engine/time/Time.h"
#include "game/ui/PauseMenuManager.h"

namespace game {

// Counted, because one notice may open over another (no video over the coin store): time comes
// back only when the last one goes.
void ScreenOverLevel::onEnable() {
    if (s_shown++ == 0) {
        engine::Time::setTimeScale(PauseMenuManager::kPausedTimeScale);
    }
}

void ScreenOverLevel::onDisable() {
    if (s_shown > 0 && --s_shown == 0) {
        engine::Time::setTimeScale(1.0f);
    }
}

}  // namespace game
