// engine/system/AwayWatch.h
// Tells when the player has left the game and come back, from the window's focus: the game
// counts as paused once its window has been without focus for kAwayAfter of real time, and as
// resumed when the focus returns after that. A glance at another window pauses nothing, so the
// pieces that greet a returning player (an app-open ad) wait for a real absence.
#pragma once

#include <optional>

namespace engine {

class AwayWatch final {
public:
    static constexpr double kAwayAfter = 30.0;  ///< s of real time without focus

    /// The focus changed at `now` (s, any steady clock). Returns false when this ends a pause
    /// (the game resumes), nothing otherwise.
    std::optional<bool> focusChanged(bool focused, double now);
    /// Called every frame: returns true when the focus has now been away long enough (the game
    /// pauses), once per absence; nothing otherwise.
    std::optional<bool> tick(double now);

    [[nodiscard]] bool paused() const { return m_paused; }

private:
    std::optional<double> m_lostAt;  // s; while the window has no focus
    bool m_paused = false;
};

}  // namespace engine
