// game/core/BuiltLevels.h
// How many levels each environment scene has built: the level files know, the program start
// reads them (app::startUpGame) and fills this table, so game code learns it without reading
// the scenes' data. Every level start and every step to a next level keeps to the built levels.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/MConstants.h"

namespace game {

struct PlayerDataSerializeable;

class BuiltLevels final {
public:
    /// The table the game asks; empty until the program start fills it. Main thread only.
    static BuiltLevels& active();

    /// Levels 1 to `count` are built in `scene` (a count of 0: the scene has none of its own).
    void set(std::string_view scene, std::int32_t count);
    /// The count set for `scene`, or none when nobody set it.
    std::optional<std::int32_t> countIn(std::string_view scene) const;
    /// Forgets every count (resetClassWideState).
    void clear() { m_counts.clear(); }

private:
    std::map<std::string, std::int32_t, std::less<>> m_counts;
};

/// The last level that may be started in `scene`: its built count when one is known and not 0,
/// else MConstants::MAX_LEVELS.
std::int32_t lastBuiltLevel(std::string_view scene);

/// Before `scene` starts: a CurrentLevelNumber past its built levels (the program start's 15, a
/// counter an older game moved past the last level) becomes the mode's selected level, within
/// the built ones (level 1 in a mode that keeps no selected level).
void keepToBuiltLevels(std::string_view scene, PlayerDataSerializeable& data);

}  // namespace game
