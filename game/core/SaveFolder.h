// game/core/SaveFolder.h
// The persistent data folder as the game's saves leave it: at start-up the temporaries of saves
// that an earlier run was killed in the middle of are removed, so they do not pile up.
#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

namespace game {

/// Removes the stale temporaries of every file the game saves into `folder` (the profile and the
/// promotions), those last changed before `olderThan` (the process's start); logs each. Returns
/// the paths removed.
std::vector<std::filesystem::path> removeStaleSaveTemporaries(
    const std::filesystem::path& folder, std::chrono::system_clock::time_point olderThan);

}  // namespace game
