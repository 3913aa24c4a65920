// engine/system/OsRelease.h
// Reads the distribution's name from the text of /etc/os-release, for the operating-system line
// the game reports with its analytics and in bug reports.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The PRETTY_NAME value of os-release text, unquoted and unescaped as a shell would; the last
/// assignment wins. Absent when the key is missing or empty. Any thread.
[[nodiscard]] std::optional<std::string> prettyNameFromOsRelease(std::string_view text);

}  // namespace engine
