// engine/core/FileReader.h
// The one way the game reads a file from outside (data and level files, saves, profile imports,
// scripts, fonts, system files): a regular file only, opened without ever blocking (a named pipe
// with no writer is refused at once), within a size limit for its kind of file, read whole; a
// refusal names the file and the reason ("data/settings.json: is a directory, not a file").
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Why a file was not read. Missing and CannotRead say nothing about the file's content: a save
/// that cannot be read now (permission denied, a read error, too many open files, a folder or a
/// pipe in its place) may read next time and must be left where it is. TooLarge is about the
/// content: the file is a readable regular file, longer than any file of its kind the game writes
/// or ships, so a save that grew that large is corrupt and is handled as corrupt content.
enum class FileFault {
    None,        ///< read whole
    Missing,     ///< no such file (a first run, not a fault)
    CannotRead,  ///< there, but not readable for a reason that is not its content
    TooLarge,    ///< a regular file over the limit for its kind
};

/// The largest file of one kind the reader accepts, and the kind's name for messages.
struct FileLimit {
    std::size_t bytes;
    const char* kind;  ///< "level file": "... is over the 16 MiB limit for a level file"
};

/// Every limit, in one place. Each is far above the largest file of its kind the game writes or
/// ships (sizes today in the comments), so no honest file comes near it, and small enough that a
/// link to an endless file or a huge file in the wrong place cannot exhaust the memory.
namespace fileLimits {
inline constexpr std::size_t kMiB = 1024 * 1024;
/// GameState.Gd and Promodata.Gd: a few KiB, growing by a few bytes per car or level.
inline constexpr FileLimit kSaveFile{4 * kMiB, "save file"};
/// A profile as JSON for `profile import`: a few KiB.
inline constexpr FileLimit kProfileImport{4 * kMiB, "profile import"};
/// settings.json, defaults.json, vehicles.json, the store's products: under 10 KiB.
inline constexpr FileLimit kDataFile{4 * kMiB, "data file"};
/// levels/<scene>.json, every level of one environment: under 40 KiB.
inline constexpr FileLimit kLevelFile{16 * kMiB, "level file"};
/// A `carpark script` file: a few hundred lines.
inline constexpr FileLimit kScript{4 * kMiB, "script"};
/// A TrueType font of the system: under 1 MiB for the faces the interface uses.
inline constexpr FileLimit kFont{32 * kMiB, "font"};
/// /etc/os-release and the like, read for the log: under 1 KiB.
inline constexpr FileLimit kSystemText{64 * 1024, "system file"};
}  // namespace fileLimits

struct FileBytes {
    std::optional<std::vector<std::byte>> bytes;  ///< absent when the file was not read
    FileFault fault = FileFault::None;
    std::string reason;  ///< empty when read; else "<path>: <what is wrong>"
};

struct FileText {
    std::optional<std::string> text;  ///< absent when the file was not read
    FileFault fault = FileFault::None;
    std::string reason;  ///< empty when read; else "<path>: <what is wrong>"
};

/// Reads the whole file, or says why not. Any thread.
[[nodiscard]] FileBytes readFileBytes(const std::filesystem::path& path, const FileLimit& limit);

/// The same, as text (no check of its encoding). Any thread.
[[nodiscard]] FileText readFileText(const std::filesystem::path& path, const FileLimit& limit);

/// A size as a message shows it: "812 bytes", "3.5 KiB", "12.3 MiB", "2 GiB".
std::string sizeText(std::uint64_t bytes);

}  // namespace engine
