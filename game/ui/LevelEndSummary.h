// game/ui/LevelEndSummary.h
// What the level-end screen says of the run as it opens: the clock as it stood and the hits
// taken, after a win and after a loss, after a loss what lost it, and after a win a cheer for
// the kind of run won (a park, a race, a chase, a drawn track).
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

/// The kinds of run a level may be, as far as the win panel's cheer goes.
enum class RunKind { PARKING, RACE, CHASE, DRAWN_TRACK };

/// The kind of the run in play: the mode, then what the level holds (a race line, chasers).
RunKind runKindInPlay();

/// The win panel's cheer: "Parked like a pro!" for a park, and so on.
std::string winCheer(RunKind kind);

class LevelEndSummary final : public engine::Component {
public:
    engine::Ref<engine::Text> winCheer;    ///< the win panel's line under the stars
    engine::Ref<engine::Text> winStats;    ///< under the win panel's rewards
    engine::Ref<engine::Text> failReason;  ///< the fail panel's message: the cause, then the stats

private:
    void onEnable() override;  // the screen opens
};

}  // namespace game
