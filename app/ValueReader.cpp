// app/ValueReader.cpp
#include "app/ValueReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/JsonReader.h"

namespace app {

namespace {

// Turns text into a whole number, a decimal, a time or a path, or into a one-line refusal. The
// number readers first check how the text is written, then let std::from_chars convert it and
// compare the bounds, so a badly written value and one out of range get different messages.
// Failure comes back in the returned ValueRead, its value empty.
constexpr std::size_t kLongestEcho = 32;  ///< characters of a refused value shown in the message

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view s) {
    // std::all_of is true for an empty range, so empty text needs its own test; through it
    // decimalOf also refuses "5." and ".5", where one side of the point is empty.
    return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
}

/// "<name>: expected <what>, got '<text>'", the text cut short if it is long.
std::string refusal(std::string_view name, const std::string& what, std::string_view text) {
    std::string echo(text.substr(0, kLongestEcho));
    if (text.size() > kLongestEcho) {
        echo += "...";
    }
    return std::string(name) + ": expected " + what + ", got '" + echo + "'";
}

std::string bound(double value) {
    return engine::jsonreader::numberText(value);
}

/// Decimal digits with at most one point between digits, after a minus when `signed`; a number
/// beyond any double reads as an infinity, so that a range refuses it.
std::optional<double> decimalOf(std::string_view text, bool isSigned) {
    std::string_view digits = text;
    // Without isSigned a minus stays in digits and fails the check below.
    const bool negative = isSigned && !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    const std::size_t point = digits.find('.');
    // Splitting at the first point is enough: in "1.2.3" the rest, "2.3", still holds a point and
    // is refused.
    const bool written = point == std::string_view::npos ? allDigits(digits)
                                                         : allDigits(digits.substr(0, point)) &&
                                                               allDigits(digits.substr(point + 1));
    if (!written) {
        return std::nullopt;
    }
    double value = 0.0;
    // Reads text, not digits, so that the minus counts.
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) {
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

}  // namespace

ValueRead<std::uint64_t> readWholeNumber(std::string_view text, std::string_view name,
                                         std::uint64_t min, std::uint64_t max) {
    if (!allDigits(text)) {
        return {std::nullopt, refusal(name, "a whole number", text)};
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits beyond 64 bits, such as 18446744073709551616, set error and leave value at 0, so
    // error must be tested even when min is 0.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return {std::nullopt,
                refusal(name,
                        "a whole number from " + std::to_string(min) + " to " + std::to_string(max),
                        text)};
    }
    return {value, {}};
}

ValueRead<double> readDecimal(std::string_view text, std::string_view name, double min,
                              double max) {
    // A minus is accepted only if the range goes below 0: with min 0, "-1" is refused as no
    // decimal number, not as out of range.
    const std::optional<double> value = decimalOf(text, min < 0.0);
    if (!value) {
        return {std::nullopt, refusal(name, "a decimal number", text)};
    }
    if (*value < min || *value > max) {
        return {std::nullopt,
                refusal(name, "a number from " + bound(min) + " to " + bound(max), text)};
    }
    return {value, {}};
}

ValueRead<double> readSeconds(std::string_view text, std::string_view name) {
    const std::optional<double> value = decimalOf(text, false);
    if (!value) {
        return {std::nullopt, refusal(name, "a decimal number of seconds", text)};
    }
    // "0" is well written but refused here, while 86400 itself is accepted.
    if (*value <= 0.0 || *value > kLongestWait) {
        return {std::nullopt,
                refusal(name, "more than 0 and at most " + bound(kLongestWait) + " seconds", text)};
    }
    return {value, {}};
}

ValueRead<std::string> readPath(std::string_view text, std::string_view name) {
    if (text.empty()) {
        return {std::nullopt, std::string(name) + ": expected a path, got an empty one"};
    }
    return {std::string(text), {}};
}

}  // namespace app
