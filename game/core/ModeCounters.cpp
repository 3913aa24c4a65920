// game/core/ModeCounters.cpp
#include "game/core/ModeCounters.h"

#include "game/core/PlayerDataSerializeable.h"

namespace game {

ModeCounters countersOf(MConstants::GAME_MODES mode, PlayerDataSerializeable& data) {
    std::int32_t* selected = selectedLevel(data, mode);
    if (!selected) {
        return {};
    }
    std::int32_t* last = &lastUnlockedLevel(data, mode);
    // Amusement parking prompts on its unlocked level, the other modes on the selected one.
    std::int32_t* rateUs = mode == MConstants::GAME_MODES::AMUSEMENTPARKING ? last : selected;
    return {last, selected, rateUs};
}

}  // namespace game
