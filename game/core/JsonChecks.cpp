// game/core/JsonChecks.cpp
#include "game/core/JsonChecks.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace game::jsonchecks {

using nlohmann::ordered_json;

namespace {

// Checks JSON values one at a time and converts them to C++ types, and writes floats back so that
// their exact bits survive the round trip. Every refusal goes through fail, which throws, so a
// reader that returns has a valid value. Floats rest on shortestAsDouble in both directions:
// floatToJson writes that double, and single looks for the float that produces it. This bit
// pattern is the one NaN spelled plainly as "NaN"; other NaNs carry their bits in the text.
constexpr std::uint32_t kPlatformNaN = 0xffc00000u;

// The double that the shortest spelling of `f` reads as.
double shortestAsDouble(float f) {
    char text[32];
    // to_chars adds no terminator and strtod needs one; a float's shortest spelling is well under
    // 32 characters, so there is room. For 0.1f the text is "0.1" and the result is the double
    // 0.1, not the widened 0.10000000149.
    const auto end = std::to_chars(text, text + sizeof text, f).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace

void fail(const std::string& path, std::string what) {
    throw JsonProblem{path, std::move(what)};
}

std::string kindOf(const ordered_json& value) {
    switch (value.type()) {
        case ordered_json::value_t::null:
            return "null";
        case ordered_json::value_t::object:
            return "an object";
        case ordered_json::value_t::array:
            return "an array";
        case ordered_json::value_t::string:
            return "a string";
        case ordered_json::value_t::boolean:
            return "a boolean";
        case ordered_json::value_t::number_float:
            return "a fractional number";
        default:
            return "an integer";
    }
}

const ordered_json& member(const ordered_json& object, const std::string& path, const char* key) {
    auto it = object.find(key);
    // On a value that is not an object, find also gives end(), so the key is reported as missing.
    if (it == object.end()) {
        fail(path + "/" + key, "missing");
    }
    return *it;
}

void onlyKeys(const ordered_json& object, const std::string& path,
              std::initializer_list<std::string_view> keys) {
    // This has to come first, because items() would also walk an array, with its indexes as keys.
    if (!object.is_object()) {
        fail(path, "expected an object, found " + kindOf(object));
    }
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view k : keys) {
            known = known || k == key;
        }
        if (!known) {
            fail(path + "/" + key, "unknown member");
        }
    }
}

namespace {

// The JSON library keeps signed and unsigned integers apart, yet is_number_integer is true for
// both, hence the second test. A value outside T's range leaves its branch without returning and
// reaches the last fail: 3000000000 does so for a 32-bit T. A number such as 5.0 is fractional and
// is refused as the wrong kind.
template <class T>
T integer(const ordered_json& value, const std::string& path) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) {
            return static_cast<T>(v);
        }
    } else if (value.is_number_unsigned()) {
        // Compared as unsigned, since a value above the signed 64-bit maximum would turn negative
        // if it were read as signed.
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return static_cast<T>(v);
        }
    } else {
        fail(path, "expected an integer, found " + kindOf(value));
    }
    fail(path, value.dump() + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) +
                   " to " + std::to_string(std::numeric_limits<T>::max()) + ")");
}

}  // namespace

std::int32_t int32(const ordered_json& value, const std::string& path) {
    return integer<std::int32_t>(value, path);
}

std::int64_t int64(const ordered_json& value, const std::string& path) {
    return integer<std::int64_t>(value, path);
}

bool boolean(const ordered_json& value, const std::string& path) {
    if (!value.is_boolean()) {
        fail(path, "expected true or false, found " + kindOf(value));
    }
    return value.get<bool>();
}

float single(const ordered_json& value, const std::string& path, bool specials) {
    if (specials && value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if (s == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (s == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
        if (s == "NaN") {
            return std::bit_cast<float>(kPlatformNaN);
        }
        unsigned bits = 0;
        char tail = 0;
        // The 15 characters are "NaN(0x", eight digits and ")". The bits must really form a NaN:
        // 0x3f800000 is the number 1.0 and is refused.
        if (s.size() == 15 && std::sscanf(s.c_str(), "NaN(0x%8x%c", &bits, &tail) == 2 &&
            tail == ')' && std::isnan(std::bit_cast<float>(static_cast<std::uint32_t>(bits)))) {
            return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        }
        fail(path, "\"" + s +
                       "\" is not a number, \"NaN\", \"NaN(0x........)\", \"Infinity\" or "
                       "\"-Infinity\"");
    }
    if (!value.is_number()) {
        fail(path, std::string("expected a number") + (specials ? " or a float spelling" : "") +
                       ", found " + kindOf(value));
    }
    const double d = value.get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    // Beyond the largest float by half a step or more a number would round to infinity; below
    // that it rounds to the largest float (whose shortest spelling lies just above it).
    static const double kHalfStepAboveMax =
        kMax + 0.5 * (kMax - double(std::nextafter(float(kMax), 0.0f)));
    if (!std::isfinite(d) || std::fabs(d) >= kHalfStepAboveMax) {
        fail(path, value.dump() + " is out of range for a 32-bit float");
    }
    // The shortest spelling of the largest float, 3.4028235e38, lies slightly above the float
    // itself, so such a number is set to the largest float with its sign kept.
    const float nearest =
        std::fabs(d) > kMax ? std::copysign(float(kMax), float(d)) : static_cast<float>(d);
    // The nearest float is tried first, then its two neighbours, and the first whose shortest
    // spelling reads as d wins. 0.1 matches at once; 0.123456789 matches none, as it has more
    // digits than a float's spelling, and gives the nearest. The finite test drops the infinite
    // neighbour of the largest float.
    for (float candidate :
         {nearest, std::nextafter(nearest, -INFINITY), std::nextafter(nearest, INFINITY)}) {
        if (std::isfinite(candidate) && shortestAsDouble(candidate) == d) {
            return candidate;
        }
    }
    return nearest;
}

std::string string(const ordered_json& value, const std::string& path) {
    if (!value.is_string()) {
        fail(path, "expected a string, found " + kindOf(value));
    }
    return value.get<std::string>();
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length. 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        std::size_t n = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xe  ? 3
                        : (lead >> 3) == 0x1e ? 4
                                              : 0;
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = n > 0 && i + n <= text.size();
        std::uint32_t cp = n == 1   ? lead
                           : n == 2 ? lead & 0x1f
                           : n == 3 ? lead & 0x0f
                                    : lead & 0x07;
        for (std::size_t k = 1; ok && k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xc0) == 0x80;
            cp = (cp << 6) | (c & 0x3f);
        }
        // No overlong forms, no surrogates, nothing beyond U+10FFFF.
        ok = ok && !(n == 2 && cp < 0x80) && !(n == 3 && cp < 0x800) && !(n == 4 && cp < 0x10000) &&
             !(cp >= 0xd800 && cp <= 0xdfff) && cp <= 0x10ffff;
        if (ok) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // Only the one byte is replaced and the scan resumes at the next, so valid text after
            // a broken lead survives: bytes e2 28 41 become U+FFFD, "(" and "A".
            out.append("\xef\xbf\xbd");
            ++i;
        }
    }
    return out;
}

ordered_json floatToJson(float value) {
    if (std::isnan(value)) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        if (bits == kPlatformNaN) {
            return "NaN";
        }
        char text[24];
        std::snprintf(text, sizeof text, "NaN(0x%08x)", static_cast<unsigned>(bits));
        return text;
    }
    // JSON has no number for infinity, so it is written as one of the strings that single accepts
    // with specials on.
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return shortestAsDouble(value);  // -0.0 stays -0.0
}

}  // namespace game::jsonchecks
