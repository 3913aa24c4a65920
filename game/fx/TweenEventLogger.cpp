// game/fx/TweenEventLogger.cpp
#include "game/fx/TweenEventLogger.h"

#include "engine/core/Log.h"

namespace game {

// Writes one fixed debug line per call and keeps no state, so the lines do not tell which tween
// sent them.
void TweenEventLogger::OnStartEvent() {
    engine::Log::debug("Tween Started!");
}

void TweenEventLogger::OnCompleteEvent() {
    engine::Log::debug("Tween Completed!");
}

}  // namespace game
