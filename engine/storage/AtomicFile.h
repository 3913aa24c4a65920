// engine/storage/AtomicFile.h
// Crash-safe whole-file writes for the saves and other files of the persistent data folder: a
// write goes to a temporary file beside the target, is flushed to disk and renamed over the old
// file, so a crash or a full disk leaves either the old file or the new one, never half of one.
// An unreadable file can be kept aside under a fresh name instead of being lost. Files are read
// through engine/core/FileReader.h, included here for the save code that does both.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileReader.h"

namespace engine {

struct FileResult {
    bool ok = false;
    std::string reason;  ///< empty when ok; else names the path, the step and the system's text

    explicit operator bool() const { return ok; }
};

struct KeptAside {
    std::optional<std::filesystem::path> path;  ///< where the file now is; absent on failure
    std::string reason;                         ///< empty on success
};

/// Whether a write waits for the disk. Only files nobody keeps (a throwaway profile) skip it:
/// the rename is still atomic, but a power cut may lose the newest write.
enum class Durability { FLUSHED, UNFLUSHED };

/// Replaces `path` with exactly `bytes`, or leaves the old file as it was and removes the
/// temporary file. The folder must exist. Any thread, but not two writers of one path at once.
[[nodiscard]] FileResult writeFileAtomically(const std::filesystem::path& path,
                                             std::span<const std::byte> bytes,
                                             Durability durability = Durability::FLUSHED);

/// Removes what writeFileAtomically leaves beside `path` when the process is killed part way:
/// regular files named exactly "<name>.XXXXXX.tmp" (six letters or digits) last changed before
/// `olderThan`, which the caller sets to its own start, so a save in progress (of this process
/// or another) is never touched. Nothing else is: no other name, no folder, no link. Logs one
/// info line for each file removed and a warning for each that cannot be; returns the paths
/// removed. Any thread.
std::vector<std::filesystem::path> removeStaleTemporaries(
    const std::filesystem::path& path, std::chrono::system_clock::time_point olderThan);

/// Renames `path` beside itself to "<name>.<suffix>-YYYYMMDD-HHMMSS" (local time of `when`), with
/// "-2", "-3", ... appended while that name is taken; an existing file is never replaced. The
/// save code keeps a corrupt file this way, so nothing a player had is deleted. Any thread.
[[nodiscard]] KeptAside keepAside(
    const std::filesystem::path& path, std::string_view suffix,
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

}  // namespace engine
