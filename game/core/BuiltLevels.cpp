// game/core/BuiltLevels.cpp
#include "game/core/BuiltLevels.h"

#include <algorithm>

#include "game/core/ModeCounters.h"

namespace game {

// Keeps one process-wide table of built level counts by scene, and uses it to bring
// CurrentLevelNumber into range before a scene starts. A scene with no count, or a count of 0, is
// limited by MAX_LEVELS instead.
BuiltLevels& BuiltLevels::active() {
    static BuiltLevels s_active;
    return s_active;
}

void BuiltLevels::set(std::string_view scene, std::int32_t count) {
    m_counts.insert_or_assign(std::string(scene), count);
}

std::optional<std::int32_t> BuiltLevels::countIn(std::string_view scene) const {
    const auto it = m_counts.find(scene);
    if (it == m_counts.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::int32_t lastBuiltLevel(std::string_view scene) {
    const std::optional<std::int32_t> count = BuiltLevels::active().countIn(scene);
    return count && *count > 0 ? *count : MConstants::MAX_LEVELS;
}

void keepToBuiltLevels(std::string_view scene, PlayerDataSerializeable& data) {
    const std::int32_t last = lastBuiltLevel(scene);
    std::int32_t& level = MConstants::CurrentLevelNumber;
    if (level >= 1 && level <= last) {
        return;
    }
    const ModeCounters counters = countersOf(MConstants::CurrentGameMode, data);
    // The stored selection can itself be out of range: with a last level of 10, a selected 15
    // becomes 10 and a 0 becomes 1.
    level = std::clamp(counters.currentSelected ? *counters.currentSelected : 1, 1, last);
}

}  // namespace game
