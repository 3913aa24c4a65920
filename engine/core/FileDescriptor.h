// engine/core/FileDescriptor.h
// An open file descriptor that is closed when it goes out of scope, so the reading and writing of
// files keeps its error paths short.
#pragma once

#include <cerrno>
#include <unistd.h>

namespace engine {

class FileDescriptor final {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    /// Returns the errno of a failed close, or 0.
    int close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

}  // namespace engine
