// engine/system/Application.h
// What the game asks of the application it runs in: where its files are kept, opening a web or
// store page, quitting, its version, the machine it runs on, and a rumble for feedback.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Main thread only, except where a function says otherwise.
class Application {
public:
    // -- Persistent data folder ------------------------------------------------------------

    /// The folder for saves, the key-value store, the event store and screenshots: the folder
    /// set by setPersistentDataPath, else $CARPARK_DATA_DIR, else $XDG_DATA_HOME/carpark (if
    /// absolute), else ~/.local/share/carpark; an empty variable counts as unset. Created with
    /// its parents if missing; if that fails the error is logged once and the path still
    /// returned, so the callers' own writes fail with the reason.
    [[nodiscard]] static std::filesystem::path persistentDataPath();
    /// What becomes of the persistent data folder: kept, or removed when the command ends (the
    /// level verifier's profile), whose saves need not wait for the disk.
    enum class DataFolderLife { KEPT, THROWAWAY };
    /// From `--data-dir`; an empty path removes the override (and makes the folder a kept one).
    static void setPersistentDataPath(const std::filesystem::path& folder,
                                      DataFolderLife life = DataFolderLife::KEPT);
    [[nodiscard]] static bool persistentDataIsThrowaway();

    // -- Game data (read only) -------------------------------------------------------------

    /// The folder of the game's own data files (defaults.json, vehicles.json, levels/):
    /// $CARPARK_GAME_DATA if set, else the data folder of the source tree the game was built
    /// from, else "data" in the working folder.
    [[nodiscard]] static std::filesystem::path gameDataPath();

    // -- Web and store pages ---------------------------------------------------------------

    /// Returns the launcher's success; it has logged any failure itself.
    using UrlLauncher = std::function<bool(const std::string& url)>;

    /// Hands the address to the launcher if UrlOpener::check accepts it; otherwise logs the
    /// warning `Application: refused to open URL "<url>": <reason>`. Returns whether it was
    /// accepted and the launcher started (a browser that then fails to show it still counts).
    static bool openURL(std::string_view url);
    /// Replaces the launcher (xdg-open by default); nullptr restores xdg-open.
    static void setUrlLauncher(UrlLauncher launcher);

    // -- Quitting --------------------------------------------------------------------------

    /// Asks the frame loop to stop after this frame. Any thread, and a signal handler.
    static void quit();
    [[nodiscard]] static bool quitRequested();  ///< any thread
    static void resetQuit();

    // -- The build and the machine ---------------------------------------------------------

    [[nodiscard]] static std::string version();
    /// "Linux 6.1.0-18-amd64 x86_64 (Debian GNU/Linux 12 (bookworm))": kernel name, release and
    /// machine, then the distribution's name if /etc/os-release (or /usr/lib/os-release) has one.
    [[nodiscard]] static std::string operatingSystem();
    [[nodiscard]] static int systemMemorySize();  ///< MB of physical memory
    /// When this process started (taken as the program was loaded, before main), on the wall
    /// clock file times are kept in: what is older was left by an earlier run.
    [[nodiscard]] static std::chrono::system_clock::time_point processStartTime();

    // -- Feedback --------------------------------------------------------------------------

    /// Returns whether the rumble played; the input module installs one for a connected gamepad.
    using Vibrator = std::function<bool()>;
    /// Plays the installed rumble, if any; without one it does nothing.
    static void vibrate();
    /// nullptr removes it.
    static void setVibrator(Vibrator vibrator);
};

}  // namespace engine
