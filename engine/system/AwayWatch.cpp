// engine/system/AwayWatch.cpp
#include "engine/system/AwayWatch.h"

namespace engine {

std::optional<bool> AwayWatch::focusChanged(bool focused, double now) {
    if (!focused) {
        // A repeated loss keeps the first time, so it cannot restart the wait.
        if (!m_lostAt) {
            m_lostAt = now;
        }
        return std::nullopt;
    }
    m_lostAt.reset();
    if (!m_paused) {
        return std::nullopt;
    }
    m_paused = false;
    return false;
}

std::optional<bool> AwayWatch::tick(double now) {
    // Focus lost at 10 pauses on the first tick at 40 or later.
    if (m_paused || !m_lostAt || now - *m_lostAt < kAwayAfter) {
        return std::nullopt;
    }
    m_paused = true;
    return true;
}

}  // namespace engine
