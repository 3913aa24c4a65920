// engine/core/SystemError.h
// The system's words for an errno value, for messages that say why a file or a program could not
// be used. Thread-safe, and no call through the library's error categories, whose checked virtual
// call fails when the process is out of file descriptors (one of the faults it reports).
#pragma once

#include <cstring>
#include <string>

namespace engine {

inline std::string systemErrorText(int error) {
    char buffer[256];
    return ::strerror_r(error, buffer, sizeof buffer);  // the GNU form returns the text
}

}  // namespace engine
