// engine/storage/AtomicFile.cpp
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/FileDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/SystemError.h"

namespace engine {

namespace {

// A temporary is "<name>" + kTemporaryMiddle with its X's filled by mkstemps + kTemporaryEnding.
constexpr std::string_view kTemporaryMiddle = ".XXXXXX";
constexpr std::string_view kTemporaryEnding = ".tmp";

std::string inQuotes(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

/// Returns the errno of the first failed write, or 0 once every byte is written.
int writeAll(int fd, std::span<const std::byte> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

/// Makes a finished rename durable. The file is already in place when this runs, so a failure
/// here (some filesystems cannot sync a folder) is only reported in the log.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (error != EINVAL) {
            Log::warn("AtomicFile: cannot flush the folder " + inQuotes(folder) + ": " +
                      systemErrorText(error));
        }
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

/// Permission bits for the new file: those of the file it replaces, else rw-r--r--.
mode_t modeFor(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        return info.st_mode & 07777;
    }
    return 0644;
}

/// rename without replacing: the kernel's no-replace rename where the filesystem has it, else a
/// hard link and an unlink. Returns 0, EEXIST when `to` is taken, or another errno.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int error = errno;
    if (error != EINVAL && error != ENOSYS) {
        return error;
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    if (::unlink(from.c_str()) != 0) {
        const int unlinkError = errno;
        ::unlink(to.c_str());  // the file keeps its old name, as if nothing happened
        return unlinkError;
    }
    return 0;
}

/// Whether `name` is one of the temporaries writeFileAtomically makes for a file named `target`.
bool isTemporaryOf(std::string_view name, std::string_view target) {
    const std::size_t marks = kTemporaryMiddle.size() - 1;  // the X's after the dot
    if (name.size() != target.size() + kTemporaryMiddle.size() + kTemporaryEnding.size() ||
        !name.starts_with(target) || !name.ends_with(kTemporaryEnding) ||
        name[target.size()] != '.') {
        return false;
    }
    const std::string_view filled = name.substr(target.size() + 1, marks);
    return std::all_of(filled.begin(), filled.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

/// The time of the last change to the file, if it is a regular file (not followed if a link).
std::optional<std::chrono::system_clock::time_point> regularFileChanged(
    const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    const auto since =
        std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

std::string timeStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, n);
}

}  // namespace

FileResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes,
                               Durability durability) {
    const bool flushed = durability == Durability::FLUSHED;
    const std::filesystem::path folder = folderOf(path);
    // mkstemps fills the six X's and keeps the ".tmp" ending.
    std::string temporary = (folder / (path.filename().string() + std::string(kTemporaryMiddle) +
                                       std::string(kTemporaryEnding)))
                                .string();
    FileDescriptor fd(::mkstemps(temporary.data(), static_cast<int>(kTemporaryEnding.size())));
    if (fd.get() < 0) {
        return {false, "cannot create a temporary file beside " + inQuotes(path) + ": " +
                           systemErrorText(errno)};
    }
    auto fail = [&](std::string_view step, int error) {
        ::unlink(temporary.c_str());
        return FileResult{false, "cannot write " + inQuotes(path) + " (" + std::string(step) +
                                     "): " + systemErrorText(error)};
    };

    ::fchmod(fd.get(), modeFor(path));  // best effort: the default 0600 is still usable
    if (const int error = writeAll(fd.get(), bytes); error != 0) {
        return fail("writing", error);
    }
    if (flushed && ::fsync(fd.get()) != 0) {
        return fail("flushing", errno);
    }
    if (const int error = fd.close(); error != 0) {
        return fail("closing", error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("replacing", errno);
    }
    if (flushed) {
        syncFolder(folder);
    }
    return {true, {}};
}

std::vector<std::filesystem::path> removeStaleTemporaries(
    const std::filesystem::path& path, std::chrono::system_clock::time_point olderThan) {
    const std::string target = path.filename().string();
    std::vector<std::filesystem::path> removed;
    std::error_code ec;  // a folder that cannot be listed has nothing to sweep
    for (std::filesystem::directory_iterator it(folderOf(path), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path& found = it->path();
        if (!isTemporaryOf(found.filename().string(), target)) {
            continue;
        }
        const auto changed = regularFileChanged(found);
        if (!changed || *changed >= olderThan) {
            continue;
        }
        if (::unlink(found.c_str()) != 0) {
            Log::warn("AtomicFile: cannot remove the stale temporary " + inQuotes(found) + ": " +
                      systemErrorText(errno));
            continue;
        }
        Log::info("AtomicFile: removed a stale temporary " + inQuotes(found) +
                  " left by an interrupted save");
        removed.push_back(found);
    }
    return removed;
}

KeptAside keepAside(const std::filesystem::path& path, std::string_view suffix,
                    std::chrono::system_clock::time_point when) {
    const std::string base =
        path.filename().string() + "." + std::string(suffix) + "-" + timeStamp(when);
    const std::filesystem::path folder = path.parent_path();
    for (int counter = 1; counter < 10000; ++counter) {
        const std::string name = counter == 1 ? base : base + "-" + std::to_string(counter);
        const std::filesystem::path target = folder / name;
        const int error = renameNoReplace(path, target);
        if (error == 0) {
            return {target, {}};
        }
        if (error != EEXIST) {
            return {std::nullopt, "cannot keep " + inQuotes(path) + " aside as " +
                                      inQuotes(target) + ": " + systemErrorText(error)};
        }
    }
    return {std::nullopt, "cannot keep " + inQuotes(path) + " aside: every name like " +
                              inQuotes(folder / base) + " is taken"};
}

}  // namespace engine
