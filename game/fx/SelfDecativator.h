// game/fx/SelfDecativator.h
// A short-lived message: its object hides itself deactiveTime s after each time it is shown.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SelfDecativator final : public engine::Component {
public:
    float deactiveTime = 0.0f;  ///< s of scaled time from being shown to hiding

    /// Deactivates its own object; called by name deactiveTime s after enabling.
    void Deactive();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
