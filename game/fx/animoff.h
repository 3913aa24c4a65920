// game/fx/animoff.h
// Lets its object's animation play for 2 s after the object is enabled, then switches the
// animation off, holding the pose it reached; disabling the object switches it on again for the
// next time.
#pragma once

#include "engine/core/Component.h"

namespace game {

class animoff final : public engine::Component {
public:
    static constexpr float kPlayTime = 2.0f;  ///< s of scaled time

    /// Switches the animation of its own object off; called by name 2 s after enabling.
    void stopanim();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
