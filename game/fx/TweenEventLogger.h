// game/fx/TweenEventLogger.h
// A listener for a tween's start and end, for the developer following a tween in the log.
#pragma once

#include "engine/core/Component.h"

namespace game {

class TweenEventLogger final : public engine::Component {
public:
    /// Logs "Tween Started!".
    void OnStartEvent();
    /// Logs "Tween Completed!".
    void OnCompleteEvent();
};

}  // namespace game
