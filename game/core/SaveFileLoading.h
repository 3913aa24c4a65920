// game/core/SaveFileLoading.h
// What the profile and the promo file share: read the file, or make the defaults when there is
// none. A file whose bytes are wrong is kept aside under a new name (never written over, never
// deleted), the failure logged, and the defaults used and saved. A file that cannot be read for a
// reason outside its bytes (no permission, a read error, too many open files) is left where it
// is: the defaults are used in memory and no save is made over it this session. A record followed
// by extra bytes is read, and the whole file kept aside before the first save replaces it. The
// loading is used by ProfileFile.cpp and PromoFile.cpp only; SaveProblems reads the outcome.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/system/Application.h"
#include "game/core/ProfileCodec.h"

namespace game {

enum class SaveFileOutcome {
    Loaded,              ///< read from the file
    CreatedDefault,      ///< there was no file: defaults made and saved
    ReplacedUnreadable,  ///< the file was kept aside; defaults made and saved in its place
    UnreadableKept,      ///< the file could not even be moved: left alone, defaults not saved
    LeftUnread,          ///< the file could not be opened or read: left alone, defaults not saved
};

namespace detail {

/// Whether a file that is there could not be read for a reason that is not its bytes, so
/// nothing is known of what it holds: the reader names the system's reason but no content. (A
/// file over the size limit was read far enough to know it is no save: that is bad content.)
inline bool unreadableForOutsideReason(const engine::FileBytes& file) {
    return file.fault == engine::FileFault::CannotRead;
}

inline std::span<const std::uint8_t> asBytes(const std::vector<std::byte>& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

inline std::string trailingBytesNote(const std::filesystem::path& path, std::size_t count) {
    return path.string() + " has " + std::to_string(count) +
           " bytes after the end of its record; they are ignored";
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
    } else if (decoded.trailingBytes > 0) {
        engine::Log::warn(trailingBytesNote(path, decoded.trailingBytes));
    }
    return decoded;
}

/// What a save file's owner keeps between loading the file and saving over it.
class SaveGuard {
public:
    /// Every later save is refused for `reason` (a file left alone that must not be replaced).
    void refuse(std::string reason) { m_refusal = std::move(reason); }
    /// The next save keeps the file as it is aside first (its extra bytes would be lost).
    void keepAsideBeforeSave() { m_keepAsideFirst = true; }
    bool refusing() const { return !m_refusal.empty(); }

    /// Writes `bytes` over `path` unless refused. A refusal is logged once per session, a
    /// failed write every time; the file a failed write had kept aside goes back in its place.
    engine::FileResult write(const std::filesystem::path& path,
                             const std::vector<std::uint8_t>& bytes, const char* owner) {
        if (refusing()) {
            if (!m_refusalLogged) {
                engine::Log::warn(std::string(owner) + ": not saving this session: " + m_refusal);
                m_refusalLogged = true;
            }
            return {false, m_refusal};
        }
        std::optional<std::filesystem::path> aside;
        if (m_keepAsideFirst) {
            engine::KeptAside kept = engine::keepAside(path, "trailing-bytes");
            if (!kept.path) {
                engine::Log::error(std::string(owner) + ": not saving over " + path.string() +
                                   ", which has bytes after its record: " + kept.reason);
                return {false, kept.reason};
            }
            engine::Log::info(std::string(owner) + ": " + path.string() + " kept as " +
                              kept.path->string() + " before saving over it");
            aside = std::move(kept.path);
        }
        engine::FileResult result = engine::writeFileAtomically(
            path, std::as_bytes(std::span(bytes)),
            engine::Application::persistentDataIsThrowaway() ? engine::Durability::UNFLUSHED
                                                             : engine::Durability::FLUSHED);
        if (!result) {
            engine::Log::error(std::string(owner) + ": could not save " + path.string() + ": " +
                               result.reason);
            if (aside) {
                std::error_code ignored;  // on failure the file stays kept aside, still whole
                std::filesystem::rename(*aside, path, ignored);
            }
            return result;
        }
        m_keepAsideFirst = false;
        return result;
    }

private:
    std::string m_refusal;
    bool m_refusalLogged = false;
    bool m_keepAsideFirst = false;
};

template <class T>
struct Loaded {
    T data;
    SaveFileOutcome outcome = SaveFileOutcome::Loaded;
    std::string problem;
    std::optional<std::filesystem::path> keptAside;
    std::string saveProblem;  ///< why the defaults saved while loading were not stored
};

/// Load() of a save file: `makeDefault` builds the defaults, `save` writes them and returns how
/// that went. `guard` starts afresh and learns what the saves must do.
template <class T, class MakeDefault, class Save>
Loaded<T> loadRecordFile(const std::filesystem::path& path,
                         Decoded<T> (*decode)(std::span<const std::uint8_t>), const char* owner,
                         const char* what, SaveGuard& guard, MakeDefault makeDefault, Save save) {
    guard = SaveGuard{};
    Loaded<T> result;
    engine::FileBytes file = engine::readFileBytes(path, engine::fileLimits::kSaveFile);
    if (file.fault == engine::FileFault::Missing) {
        result.data = makeDefault();
        result.outcome = SaveFileOutcome::CreatedDefault;
        result.saveProblem = save(result.data).reason;
        return result;
    }
    if (unreadableForOutsideReason(file)) {
        engine::Log::error(std::string(owner) + ": " + file.reason + "; the file is left as it " +
                           "is and the default " + what + " is used, not saved");
        result.data = makeDefault();
        result.outcome = SaveFileOutcome::LeftUnread;
        result.problem = std::move(file.reason);
        guard.refuse(path.string() + " could not be read; not saving over it");
        return result;
    }
    if (!file.bytes) {
        result.problem = std::move(file.reason);  // over the size limit: no save of ours
    } else {
        engine::Log::info("Path " + path.string());
        Decoded<T> decoded = decode(asBytes(*file.bytes));
        if (decoded) {
            if (decoded.trailingBytes > 0) {
                engine::Log::warn(std::string(owner) + ": " +
                                  trailingBytesNote(path, decoded.trailingBytes) +
                                  "; the file is kept aside before the first save");
                guard.keepAsideBeforeSave();
            }
            result.data = std::move(*decoded.value);
            return result;
        }
        result.problem = std::move(decoded.error);
    }
    const engine::KeptAside aside = engine::keepAside(path, "unreadable");
    result.data = makeDefault();
    if (aside.path) {
        engine::Log::error(std::string(owner) + ": " + path.string() + " cannot be read (" +
                           result.problem + "); kept aside as " + aside.path->string() +
                           "; starting with the default " + what);
        result.keptAside = aside.path;
        result.outcome = SaveFileOutcome::ReplacedUnreadable;
        result.saveProblem = save(result.data).reason;
    } else {
        engine::Log::error(std::string(owner) + ": " + path.string() + " cannot be read (" +
                           result.problem + ") nor kept aside (" + aside.reason +
                           "); it is left as it is and the default " + what +
                           " will not be saved over it");
        result.outcome = SaveFileOutcome::UnreadableKept;
        guard.refuse(path.string() + " holds an unreadable " + what +
                     " that could not be kept aside; not writing over it");
    }
    return result;
}

}  // namespace detail

}  // namespace game
