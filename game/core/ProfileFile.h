// game/core/ProfileFile.h
// The profile's file GameState.Gd: what PlayerDataController's Load(), Save(),
// LoadSaveDeafultData() and HandleIncreamentData() do with it, without the component. Saving
// replaces the file through a flushed temporary file, so an interrupted save leaves the old
// profile whole; a file that cannot be read is kept aside, never written over.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "game/core/PlayerDataSerializeable.h"
#include "game/core/ProfileCodec.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/SaveFileLoading.h"

namespace game {

struct ProfileLoad {
    PlayerDataSerializeable playerData;
    SaveFileOutcome outcome = SaveFileOutcome::Loaded;
    std::string problem;  ///< why the file could not be read, when it could not
    std::optional<std::filesystem::path> keptAside;  ///< where the unreadable file went
    std::string saveProblem;  ///< why the defaults saved while loading were not stored
};

/// Steps 1 to 4 of LoadSaveDeafultData(): a new profile with the defaults' balances, vehicles
/// and environments (isFullyUpgraded and the items stay false and 0).
[[nodiscard]] PlayerDataSerializeable buildDefaultProfile(const ProfileDefaults& defaults);

/// HandleIncreamentData(): level fields at 0 or below become 1; vehicles the defaults have beyond
/// the stored list are appended from the defaults; a null vehicle or environment slot gets the
/// default of its position (logged). Other stored vehicles and environments stay as they are (an
/// absent car list counts as empty).
void migrateProfile(PlayerDataSerializeable& data, const ProfileDefaults& defaults);

class ProfileFile {
public:
    static constexpr const char* kFileName = "/GameState.Gd";  ///< appended to the folder path

    explicit ProfileFile(std::filesystem::path path) : m_path(std::move(path)) {}
    /// The file in the application's persistent data folder.
    static ProfileFile inPersistentData();

    /// Load(): the stored profile, migrated; without a file the default profile, saved at once;
    /// with a file of wrong bytes the default profile after keeping the file aside (logged); with
    /// a file that cannot be opened or read the default profile, and the file left alone.
    [[nodiscard]] ProfileLoad load(const ProfileDefaults& defaults);
    /// Save(): the whole profile, now. Refused for the session while a file that could not be
    /// read, or not kept aside, sits at the path. A file read with bytes after its record is
    /// kept aside by the first save.
    engine::FileResult save(const PlayerDataSerializeable& data);

    const std::filesystem::path& path() const { return m_path; }
    /// Whether every save is refused: the file at the path could not be read and is left alone.
    bool savesRefused() const { return m_guard.refusing(); }

private:
    std::filesystem::path m_path;
    detail::SaveGuard m_guard;
};

/// Reads the file as it is, with no fallback and no change to it (`profile show`).
[[nodiscard]] Decoded<PlayerDataSerializeable> readProfileFile(const std::filesystem::path& path);

}  // namespace game
