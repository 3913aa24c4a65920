// game/core/PlayerPreferences.h
// The player's settings that the profile does not hold, kept in the key-value store
// (prefs.sqlite3 in the data folder): the master, music and effects volumes, full screen and the
// graphics quality preset. Every change applies at once and is stored before it returns; the
// start of the game applies what was stored (a window opens in full screen when left so).
#pragma once

#include <optional>
#include <string_view>

namespace game {

/// Main thread only.
class PlayerPreferences final {
public:
    enum class Volume : int { MASTER = 0, MUSIC = 1, EFFECTS = 2 };

    static constexpr std::string_view kFullScreenKey = "FullScreen";
    static constexpr std::string_view kQualityKey = "QualityLevel";
    static constexpr int kHighQualityLevel = 4;  ///< the profile's isHighQuality means this
    static constexpr int kLowQualityLevel = 1;   ///< the low side of the old on/off switch

    /// The store's key of a volume: "MasterVolume", "MusicVolume", "EffectsVolume".
    [[nodiscard]] static std::string_view volumeKey(Volume which);

    /// 0 (silent) to 1 (full); full until the player sets it.
    [[nodiscard]] static float volume(Volume which);
    /// Clamped to 0 to 1, heard from the next frame, stored. The sound switch still mutes over it.
    static void setVolume(Volume which, float value);

    /// The stored full-screen choice; off until set.
    [[nodiscard]] static bool fullScreen();
    /// Asks the window for full screen or a window; stored by the watch applyStored() sets up,
    /// which also stores a switch by F11 or Alt+Enter.
    static void setFullScreen(bool on);

    /// The quality preset the player chose (engine::Quality's levels), if any.
    [[nodiscard]] static std::optional<int> storedQualityLevel();
    /// The chosen preset; without one, preset 4 if the profile's isHighQuality is on, else the
    /// machine's default (engine::Quality::defaultLevel(), set from the renderer's driver). The
    /// menu, the levels, `play` and `screenshot` all use this one rule.
    [[nodiscard]] static int qualityLevel();
    /// Applies and stores the preset (clamped to the engine's levels); the profile's
    /// isHighQuality follows (preset 4 and up) and is saved.
    static void setQualityLevel(int level);

    /// Applies the stored volumes, quality and full screen, and from then on stores every change
    /// of full screen (the keys switch it in the window). Called at the start of the game, before
    /// its window opens.
    static void applyStored();
    /// Applies the stored quality preset only: the menu and the level loading apply it again.
    static void applyQuality();
    /// Stops storing full-screen changes until the next applyStored(), as at program start.
    static void resetToProgramStart();
};

}  // namespace game
