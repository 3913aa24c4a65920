// game/core/SaveFolder.cpp
#include "game/core/SaveFolder.h"

#include <string>

#include "engine/storage/AtomicFile.h"
#include "game/core/ProfileFile.h"
#include "game/core/PromoFile.h"

namespace game {

// Clears leftover temporaries next to the two save files, one file name at a time, and gathers the
// removed paths into one list, the profile's first.
std::vector<std::filesystem::path> removeStaleSaveTemporaries(
    const std::filesystem::path& folder, std::chrono::system_clock::time_point olderThan) {
    std::vector<std::filesystem::path> removed;
    for (const char* fileName : {ProfileFile::kFileName, PromoFile::kFileName}) {
        // Joined as text because path's own / operator would drop the folder in front of a name
        // that starts with '/'.
        const std::filesystem::path save = folder.string() + fileName;  // the name starts with '/'
        const std::vector<std::filesystem::path> found =
            engine::removeStaleTemporaries(save, olderThan);
        removed.insert(removed.end(), found.begin(), found.end());
    }
    return removed;
}

}  // namespace game
