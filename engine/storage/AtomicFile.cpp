// engine/storage/AtomicFile.cpp
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/core/FileDescriptor.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::string errnoText(int error) {
    return std::generic_category().message(error);
}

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
                      errnoText(error));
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

std::string timeStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, n);
}

}  // namespace

FileResult writeFileAtomically(const std::filesystem::path& path,
                               std::span<const std::byte> bytes) {
    const std::filesystem::path folder = folderOf(path);
    // mkstemps fills the six X's and keeps the ".tmp" ending.
    std::string temporary = (folder / (path.filename().string() + ".XXXXXX.tmp")).string();
    FileDescriptor fd(::mkstemps(temporary.data(), 4));
    if (fd.get() < 0) {
        return {false, "cannot create a temporary file beside " + inQuotes(path) + ": " +
                           errnoText(errno)};
    }
    auto fail = [&](std::string_view step, int error) {
        ::unlink(temporary.c_str());
        return FileResult{false, "cannot write " + inQuotes(path) + " (" + std::string(step) +
                                     "): " + errnoText(error)};
    };

    ::fchmod(fd.get(), modeFor(path));  // best effort: the default 0600 is still usable
    if (const int error = writeAll(fd.get(), bytes); error != 0) {
        return fail("writing", error);
    }
    if (::fsync(fd.get()) != 0) {
        return fail("flushing", errno);
    }
    if (const int error = fd.close(); error != 0) {
        return fail("closing", error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("replacing", errno);
    }
    syncFolder(folder);
    return {true, {}};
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
                                      inQuotes(target) + ": " + errnoText(error)};
        }
    }
    return {std::nullopt, "cannot keep " + inQuotes(path) + " aside: every name like " +
                              inQuotes(folder / base) + " is taken"};
}

}  // namespace engine
