// game/ui/LevelEndSummary.h
// What the level-end screen says of the run as it opens: the clock as it stood and the hits
// taken, after a win and after a loss, and after a loss what lost it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/HudHooks.h"

namespace engine {
class Text;
}

namespace game {

/// The player's words for why a level was lost ("The clock ran out.").
std::string lossMessage(LossCause cause);

/// "Time left 00 : 12    Hits 1 of 3" for a countdown, "Time 00 : 33 ..." for a count up.
std::string runStats(float clockSeconds, bool countdown, std::int32_t hits, std::int32_t hitLimit);

class LevelEndSummary final : public engine::Component {
public:
    engine::Ref<engine::Text> winStats;    ///< under the win panel's rewards
    engine::Ref<engine::Text> failReason;  ///< the fail panel's message: the cause, then the stats

private:
    void onEnable() override;  // the screen opens
};

}  // namespace game
