// game/ui/ScreenOverLevel.h
// A screen over the running level that takes the player's input (the in-level settings, the coin
// store, a notice): while any such screen shows, game time crawls as under the pause, so the
// clock and the car wait for the player to come back.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ScreenOverLevel final : public engine::Component {
public:
    /// How many such screens show now; back to 0 at program start (resetClassWideState).
    static inline int s_shown = 0;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
