// app/ValueReader.h
// The values a player types on the command line or writes in a script, read one way for both:
// whole numbers in decimal digits only, numbers in decimal digits with at most one point, each
// within its bounds, and paths that are not empty. A refusal is one short line that names the
// value and echoes what was given: "--level: expected a whole number, got '0x1'".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// s of game time: the longest wait or run a command or script may ask for. A day is far beyond
/// any level or script, and a bound keeps a slip of the finger (1e308) from running for ever.
constexpr double kLongestWait = 86400.0;

template <class T>
struct ValueRead {
    std::optional<T> value;
    std::string error;  ///< "<name>: expected ..., got '<text>'" when there is no value
};

/// Decimal digits only (no sign, blank, base prefix, point or exponent), from `min` to `max`.
[[nodiscard]] ValueRead<std::uint64_t> readWholeNumber(std::string_view text, std::string_view name,
                                                       std::uint64_t min, std::uint64_t max);

/// Decimal digits with at most one point between digits and, when `min` is below 0, a leading
/// minus: no exponent, no "nan" or "inf", no blanks; from `min` to `max`.
[[nodiscard]] ValueRead<double> readDecimal(std::string_view text, std::string_view name,
                                            double min, double max);

/// A decimal number of seconds, more than 0 and at most kLongestWait.
[[nodiscard]] ValueRead<double> readSeconds(std::string_view text, std::string_view name);

/// Any path but an empty one (which would mean the current folder, or a default, unseen).
[[nodiscard]] ValueRead<std::string> readPath(std::string_view text, std::string_view name);

}  // namespace app
