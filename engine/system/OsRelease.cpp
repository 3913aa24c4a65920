// engine/system/OsRelease.cpp
#include "engine/system/OsRelease.h"

namespace engine {

namespace {

// Scans os-release text line by line for one key, then strips trailing blanks and shell quoting
// from its value. A later match replaces the result of an earlier one.
constexpr std::string_view kKey = "PRETTY_NAME=";

/// One assignment's value: double quotes allow \" \\ \` \$ escapes, single quotes none.
std::string unquote(std::string_view value) {
    // Trimmed before the quote checks, since a '\r' left by a CRLF line end would hide the closing
    // quote.
    while (!value.empty() &&
           (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) {
        value.remove_suffix(1);
    }
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
        return std::string(value.substr(1, value.size() - 2));
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // A backslash before another character stays: a\"b becomes a"b, while a\nb keeps all
            // four characters.
            const bool escape =
                value[i] == '\\' && i + 1 < value.size() &&
                std::string_view("\"\\`$").find(value[i + 1]) != std::string_view::npos;
            if (escape) {
                ++i;
            }
            out += value[i];
        }
        return out;
    }
    return std::string(value);
}

}  // namespace

std::optional<std::string> prettyNameFromOsRelease(std::string_view text) {
    std::optional<std::string> found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline leaves the text empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.starts_with(kKey)) {
            std::string value = unquote(line.substr(kKey.size()));
            // An empty assignment also clears a name found on an earlier line.
            found = value.empty() ? std::nullopt : std::optional<std::string>(std::move(value));
        }
    }
    return found;
}

}  // namespace engine
