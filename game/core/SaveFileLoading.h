// game/core/SaveFileLoading.h
// What the profile and the promo file share: read the file, or make the defaults when there is
// none; a file that is there but cannot be read is kept aside under a new name (never written
// over, never deleted), the failure logged, and the defaults used. Used by ProfileFile.cpp and
// PromoFile.cpp only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/core/ProfileCodec.h"

namespace game {

enum class SaveFileOutcome {
    Loaded,              ///< read from the file
    CreatedDefault,      ///< there was no file: defaults made and saved
    ReplacedUnreadable,  ///< the file was kept aside; defaults made and saved in its place
    UnreadableKept,      ///< the file could not even be moved: left alone, defaults not saved
};

namespace detail {

inline std::span<const std::uint8_t> asBytes(const std::vector<std::byte>& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

template <class T>
Decoded<T> readRecordFile(const std::filesystem::path& path,
                          Decoded<T> (*decode)(std::span<const std::uint8_t>), bool* missing) {
    engine::FileBytes file = engine::readFileBytes(path, engine::fileLimits::kSaveFile);
    *missing = file.fault == engine::FileFault::Missing;
    if (!file.bytes) {
        return {std::nullopt, file.reason};
    }
    Decoded<T> decoded = decode(asBytes(*file.bytes));
    if (!decoded) {
        decoded.error = path.string() + ": " + decoded.error;
    }
    return decoded;
}

inline engine::FileResult writeRecordFile(const std::filesystem::path& path,
                                          const std::vector<std::uint8_t>& bytes,
                                          const char* owner) {
    engine::FileResult result = engine::writeFileAtomically(path, std::as_bytes(std::span(bytes)));
    if (!result) {
        engine::Log::error(std::string(owner) + ": could not save " + path.string() + ": " +
                           result.reason);
    }
    return result;
}

template <class T>
struct Loaded {
    T data;
    SaveFileOutcome outcome = SaveFileOutcome::Loaded;
    std::string problem;
    std::optional<std::filesystem::path> keptAside;
};

/// Load() of a save file: `makeDefault` builds the defaults, `save` writes them.
template <class T, class MakeDefault, class Save>
Loaded<T> loadRecordFile(const std::filesystem::path& path,
                         Decoded<T> (*decode)(std::span<const std::uint8_t>), const char* owner,
                         const char* what, bool* guarded, MakeDefault makeDefault, Save save) {
    Loaded<T> result;
    engine::FileBytes file = engine::readFileBytes(path, engine::fileLimits::kSaveFile);
    if (file.fault == engine::FileFault::Missing) {
        result.data = makeDefault();
        result.outcome = SaveFileOutcome::CreatedDefault;
        save(result.data);
        return result;
    }
    if (file.bytes) {
        engine::Log::info("Path " + path.string());
        Decoded<T> decoded = decode(asBytes(*file.bytes));
        if (decoded) {
            result.data = std::move(*decoded.value);
            return result;
        }
        result.problem = std::move(decoded.error);
    } else {
        result.problem = std::move(file.reason);
    }
    const engine::KeptAside aside = engine::keepAside(path, "unreadable");
    result.data = makeDefault();
    if (aside.path) {
        engine::Log::error(std::string(owner) + ": " + path.string() + " cannot be read (" +
                           result.problem + "); kept aside as " + aside.path->string() +
                           "; starting with the default " + what);
        result.keptAside = aside.path;
        result.outcome = SaveFileOutcome::ReplacedUnreadable;
        save(result.data);
    } else {
        engine::Log::error(std::string(owner) + ": " + path.string() + " cannot be read (" +
                           result.problem + ") nor kept aside (" + aside.reason +
                           "); it is left as it is and the default " + what +
                           " will not be saved over it");
        result.outcome = SaveFileOutcome::UnreadableKept;
        *guarded = true;
    }
    return result;
}

}  // namespace detail

}  // namespace game
