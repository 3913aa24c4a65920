// engine/core/FileReader.cpp
#include "engine/core/FileReader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/FileDescriptor.h"
#include "engine/core/SystemError.h"

namespace engine {

namespace {

/// The path as a message names it; a symbolic link also names what it points at, since that is
/// what was found to be wrong ("/tmp/x (a link to /dev/zero)").
std::string named(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (!ec) {
            return path.string() + " (a link to " + target.string() + ")";
        }
    }
    return path.string();
}

/// What is wrong with a file that is not a regular file: "is a directory, not a file", ...
const char* whatIsNotAFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "is a directory, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "is a named pipe, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "is a socket, not a file";
    }
    return "is not a regular file";
}

struct Refusal {
    FileFault fault = FileFault::None;
    std::string reason;
};

Refusal cannotRead(const std::filesystem::path& path, int error) {
    return {FileFault::CannotRead, named(path) + ": cannot be read: " + systemErrorText(error)};
}

/// `size` is what fstat said; none for a file that turned out longer while it was read.
Refusal tooLarge(const std::filesystem::path& path, std::optional<std::uint64_t> size,
                 const FileLimit& limit) {
    const std::string limitText = sizeText(limit.bytes);
    // "more than 4 MiB" also where the size would print as the limit does (4 MiB and a byte).
    const std::string sizeWords =
        size && sizeText(*size) != limitText ? sizeText(*size) : "more than " + limitText;
    return {FileFault::TooLarge, named(path) + ": " + sizeWords + " is over the " + limitText +
                                     " limit for a " + limit.kind};
}

/// Reads the whole file into `out` (a string or a byte vector), or says why it did not.
template <class Buffer>
Refusal readInto(const std::filesystem::path& path, const FileLimit& limit, Buffer& out) {
    // O_NONBLOCK: opening a named pipe with no writer returns at once instead of waiting; the
    // type check below then refuses it. For a regular file the flag changes nothing.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return {FileFault::Missing, path.string() + ": no such file"};
        }
        return cannotRead(path, error);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return cannotRead(path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return {FileFault::CannotRead, named(path) + ": " + whatIsNotAFile(info.st_mode)};
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > limit.bytes) {
        return tooLarge(path, size, limit);
    }

    out.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    for (;;) {
        if (done == out.size()) {
            // The size from fstat is only a hint (the file may have grown since): read on in
            // steps, one byte past the limit at most.
            if (out.size() > limit.bytes) {
                return tooLarge(path, std::nullopt, limit);
            }
            out.resize(std::min<std::size_t>(out.size() + 64 * 1024, limit.bytes + 1));
        }
        const ssize_t n = ::read(fd.get(), out.data() + done, out.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return cannotRead(path, errno);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return {};
}

/// "3.5 KiB", or "4 KiB" where the tenth is 0.
std::string oneDecimal(double value, const char* unit) {
    char text[32];
    const double tenths = std::round(value * 10.0);
    if (std::fmod(tenths, 10.0) == 0.0) {
        std::snprintf(text, sizeof text, "%.0f %s", value, unit);
    } else {
        std::snprintf(text, sizeof text, "%.1f %s", value, unit);
    }
    return text;
}

}  // namespace

FileBytes readFileBytes(const std::filesystem::path& path, const FileLimit& limit) {
    std::vector<std::byte> bytes;
    Refusal refusal = readInto(path, limit, bytes);
    if (refusal.fault != FileFault::None) {
        return {std::nullopt, refusal.fault, std::move(refusal.reason)};
    }
    return {std::move(bytes), FileFault::None, {}};
}

FileText readFileText(const std::filesystem::path& path, const FileLimit& limit) {
    std::string text;
    Refusal refusal = readInto(path, limit, text);
    if (refusal.fault != FileFault::None) {
        return {std::nullopt, refusal.fault, std::move(refusal.reason)};
    }
    return {std::move(text), FileFault::None, {}};
}

std::string sizeText(std::uint64_t bytes) {
    constexpr double kKiB = 1024.0;
    const auto value = static_cast<double>(bytes);
    if (bytes < 1024) {
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    }
    if (value < kKiB * kKiB) {
        return oneDecimal(value / kKiB, "KiB");
    }
    if (value < kKiB * kKiB * kKiB) {
        return oneDecimal(value / (kKiB * kKiB), "MiB");
    }
    return oneDecimal(value / (kKiB * kKiB * kKiB), "GiB");
}

}  // namespace engine
