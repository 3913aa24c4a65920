// engine/system/Quality.h
// The graphics quality level the player picks in the settings menu, from 0 (Very Low) to
// 5 (Ultra). The renderer listens for changes to scale shadows and effects.
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace engine {

/// Main thread only.
class Quality {
public:
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 5;
    static constexpr int kDefault = 3;

    [[nodiscard]] static int level();
    /// The preset this machine starts with until the player picks one: kDefault until the
    /// renderer sets it from its driver.
    [[nodiscard]] static int defaultLevel();
    /// Clamped to kLowest..kHighest.
    static void setDefaultLevel(int level);
    /// Clamps to kLowest..kHighest, logging a warning when it had to. Listeners hear of a change
    /// only, not of setting the level it already has.
    static void setLevel(int level);

    /// "Very Low", "Low", "Medium", "High", "Very High", "Ultra", indexed by level.
    [[nodiscard]] static const std::array<std::string_view, 6>& names();

    /// The listener receives the new level. Returns the id for removeOnChanged.
    static int onChanged(std::function<void(int)> listener);
    static void removeOnChanged(int id);
};

}  // namespace engine
