// engine/core/JsonReader.cpp
// [SECTION] Problems
// [SECTION] Objects
// [SECTION] Values
// [SECTION] Floats as the profile stores them
// [SECTION] Whole documents
#include "engine/core/JsonReader.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine::jsonreader {

namespace {

// Shared by single and floatToJson: the bare word "NaN" carries no bits of its own, so a change
// here would change what already stored text reads back as.
constexpr std::uint32_t kPlatformNaN = 0xffc00000u;

// The double that the shortest spelling of `f` reads as.
double shortestAsDouble(float f) {
    char text[32];
    // to_chars writes no terminator, and strtod needs the one added below. The shortest spelling
    // of a float takes at most 15 characters, so the buffer has room and the error code needs no
    // check.
    const auto end = std::to_chars(text, text + sizeof text, f).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace

// [SECTION] Problems

void fail(const std::string& path, std::string what) {
    // Callers build a child path as path + "/" + key and so pass the document itself as the empty
    // string; passing "/" would yield "//mass".
    throw JsonProblem{path.empty() ? "/" : path, std::move(what)};
}

std::string kindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_float:
            return "a fractional number";
        // Reached by signed and unsigned integers alike, which the library keeps as two types.
        default:
            return "an integer";
    }
}

std::string numberText(double number) {
    // The stream's default of six significant digits suits a message but loses digits: 1234567
    // shows as 1.23457e+06, so the text must not be parsed back.
    std::ostringstream out;
    out << number;
    return out.str();
}

// [SECTION] Objects

const Json* optionalMember(const Json& object, const char* key) {
    // The library's find gives end() for a value that is not an object, so that case also ends as
    // nullptr. The pointer leads into `object` and is good only while that object lives unchanged.
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json& member(const Json& object, const std::string& path, const char* key) {
    // Checked before the lookup, because optionalMember would report a string or an array merely
    // as lacking the key, and the message would mislead.
    if (!object.is_object()) {
        fail(path, "must be an object, not " + kindOf(object));
    }
    const Json* value = optionalMember(object, key);
    if (!value) {
        fail(path + "/" + key, "is missing");
    }
    return *value;
}

void onlyKeys(const Json& object, const std::string& path, std::span<const std::string_view> keys,
              const char* what) {
    if (!object.is_object()) {
        fail(path, "must be an object, not " + kindOf(object));
    }
    // Items come in the order of the document, so of several stray keys the first one written is
    // reported.
    for (const auto& item : object.items()) {
        bool known = false;
        for (std::string_view key : keys) {
            known = known || item.key() == key;
        }
        if (!known) {
            fail(path + "/" + item.key(), std::string("unknown ") + what);
        }
    }
}

void onlyKeys(const Json& object, const std::string& path,
              std::initializer_list<std::string_view> keys, const char* what) {
    // The span points into the list's own array, which lives until the call is over; nothing may
    // keep it longer.
    onlyKeys(object, path, std::span(keys.begin(), keys.size()), what);
}

// [SECTION] Values

const Json& array(const Json& value, const std::string& path) {
    if (!value.is_array()) {
        fail(path, "must be an array, not " + kindOf(value));
    }
    return value;
}

std::string text(const Json& value, const std::string& path) {
    if (!value.is_string()) {
        fail(path, "must be a string, not " + kindOf(value));
    }
    return value.get<std::string>();
}

double number(const Json& value, const std::string& path) {
    if (!value.is_number()) {
        fail(path, "must be a number, not " + kindOf(value));
    }
    const double d = value.get<double>();
    if (!std::isfinite(d)) {
        fail(path, "must be a finite number");
    }
    return d;
}

bool flag(const Json& value, const std::string& path) {
    if (!value.is_boolean()) {
        fail(path, "must be true or false, not " + kindOf(value));
    }
    return value.get<bool>();
}

namespace {

// Within [min, max] of a signed 64-bit range; unsigned JSON integers beyond it are compared as
// unsigned, so 18446744073709551615 is out of range rather than -1.
std::int64_t integer(const Json& value, const std::string& path, std::int64_t min,
                     std::int64_t max) {
    if (value.is_number_unsigned()) {
        // The parser stores a number without a minus sign as unsigned. A min of 0 or less holds
        // for all of these and is not compared: cast to unsigned, -5 would become
        // 18446744073709551611 and turn nearly every value away.
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(max) &&
            (min <= 0 || v >= static_cast<std::uint64_t>(min))) {
            return static_cast<std::int64_t>(v);
        }
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= min && v <= max) {
            return v;
        }
    } else {
        fail(path, "must be an integer, not " + kindOf(value));
    }
    // Both integer branches fall through to here when a bound is missed. dump prints every digit,
    // so 3000000000 read as an int32 appears in full, where numberText would shorten it.
    fail(path, value.dump() + " is out of range (" + std::to_string(min) + " to " +
                   std::to_string(max) + ")");
}

// Arrays of N finite numbers, written into `out`.
void numbers(const Json& value, const std::string& path, const char* shape, std::span<float> out) {
    // The size of `out` decides how many numbers are required, so neither a shorter nor a longer
    // array passes.
    if (!value.is_array() || value.size() != out.size()) {
        fail(path,
             "must be an array of " + std::to_string(out.size()) + " numbers " + shape + ", not " +
                 (value.is_array() ? "one of " + std::to_string(value.size()) : kindOf(value)));
    }
    // A bad element throws with the earlier ones already written to `out`; the callers fill a
    // local vector, which the exception discards.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(number(value[i], path + "/" + std::to_string(i)));
    }
}

}  // namespace

std::int32_t int32(const Json& value, const std::string& path) {
    // The narrowing cast loses nothing, since integer has already held the value to the bounds of
    // the narrower type.
    return static_cast<std::int32_t>(integer(value, path, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()));
}

std::int32_t int32In(const Json& value, const std::string& path, std::int32_t min,
                     std::int32_t max) {
    return static_cast<std::int32_t>(integer(value, path, min, max));
}

std::int64_t int64(const Json& value, const std::string& path) {
    return integer(value, path, std::numeric_limits<std::int64_t>::min(),
                   std::numeric_limits<std::int64_t>::max());
}

glm::vec2 vec2(const Json& value, const std::string& path, const char* shape) {
    glm::vec2 out;
    // glm keeps the components side by side from x on, so the vector can be filled as a run of
    // floats.
    numbers(value, path, shape, std::span<float>(&out.x, 2));
    return out;
}

glm::vec3 vec3(const Json& value, const std::string& path, const char* shape) {
    glm::vec3 out;
    numbers(value, path, shape, std::span<float>(&out.x, 3));
    return out;
}

namespace {

/// " m" after a bound, or nothing for a number without a unit.
std::string unitAfter(const char* unit) {
    // The unit may be empty but not null, as its first character is read.
    return *unit ? std::string(" ") + unit : std::string();
}

// Arrays of N numbers within [min, max], written into `out`.
void numbersIn(const Json& value, const std::string& path, const char* shape, double min,
               double max, const char* unit, std::span<float> out) {
    // The shape and the type of every element are checked before the first range is. The ranges
    // are then tested on the JSON numbers, not on the floats in `out`: 0.1 rounds to a float
    // slightly above 0.1 and would miss a max of 0.1.
    numbers(value, path, shape, out);
    for (std::size_t i = 0; i < out.size(); ++i) {
        numberIn(value[i], path + "/" + std::to_string(i), min, max, unit);
    }
}

}  // namespace

double numberIn(const Json& value, const std::string& path, double min, double max,
                const char* unit) {
    const double d = number(value, path);
    // Both bounds are allowed values. NaN would slip through these comparisons, but number has
    // already refused it.
    if (d < min || d > max) {
        fail(path, "must be from " + numberText(min) + " to " + numberText(max) + unitAfter(unit) +
                       ", not " + numberText(d));
    }
    return d;
}

double positiveUpTo(const Json& value, const std::string& path, double max, const char* unit) {
    const double d = number(value, path);
    if (d <= 0.0 || d > max) {
        fail(path, "must be more than 0 and at most " + numberText(max) + unitAfter(unit) +
                       ", not " + numberText(d));
    }
    return d;
}

std::int64_t wholeNumberIn(const Json& value, const std::string& path, std::int64_t min,
                           std::int64_t max) {
    const double d = number(value, path);
    // Going through double is what lets 4.0 pass here while int32 refuses it; 4.5 differs from its
    // floor, 4, and fails. The range test comes before the cast below, so the cast gets only
    // values that fit.
    if (d != std::floor(d) || d < static_cast<double>(min) || d > static_cast<double>(max)) {
        fail(path, "must be a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not " + value.dump());
    }
    return static_cast<std::int64_t>(d);
}

glm::vec2 vec2In(const Json& value, const std::string& path, const char* shape, double min,
                 double max, const char* unit) {
    glm::vec2 out;
    numbersIn(value, path, shape, min, max, unit, std::span<float>(&out.x, 2));
    return out;
}

glm::vec3 vec3In(const Json& value, const std::string& path, const char* shape, double min,
                 double max, const char* unit) {
    glm::vec3 out;
    numbersIn(value, path, shape, min, max, unit, std::span<float>(&out.x, 3));
    return out;
}

std::size_t choice(const Json& value, const std::string& path, const char* what,
                   std::span<const std::string_view> names) {
    const std::string name = text(value, path);
    std::string known;
    // The names passed over are gathered on the way, so the list is complete exactly when nothing
    // matched. Callers get a position, so reordering `names` changes what their results mean; of
    // two equal names the first wins.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) {
            return i;
        }
        known += (known.empty() ? "" : ", ") + std::string(names[i]);
    }
    fail(path, "unknown " + std::string(what) + " \"" + name + "\" (" + known + ")");
}

std::size_t choice(const Json& value, const std::string& path, const char* what,
                   std::initializer_list<std::string_view> names) {
    return choice(value, path, what, std::span(names.begin(), names.size()));
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length of the sequence. A continuation byte
        // (10xxxxxx) or a byte from 0xf8 up cannot lead one and gets 0.
        std::size_t n = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xe  ? 3
                        : (lead >> 3) == 0x1e ? 4
                                              : 0;
        // A sequence cut off by the end of the text fails here, which also keeps the loop below
        // from reading past it.
        bool ok = n > 0 && i + n <= text.size();
        std::uint32_t cp = n == 1   ? lead
                           : n == 2 ? lead & 0x1f
                           : n == 3 ? lead & 0x0f
                                    : lead & 0x07;
        // Each continuation byte adds six bits: e2 82 ac starts as 0x2, becomes 0x82 and ends as
        // 0x20ac, the euro sign.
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
            // Only one byte is given up, and the next is tried as a new lead: c3 41 becomes U+FFFD
            // and "A", keeping the letter. The replacement takes three bytes, so the result can
            // outgrow the space reserved.
            out.append("\xef\xbf\xbd");
            ++i;
        }
    }
    return out;
}

// [SECTION] Floats as the profile stores them

float single(const Json& value, const std::string& path, bool specials) {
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
        // 15 is the six characters of "NaN(0x", eight digits and the bracket. The isnan test
        // refuses bits that are an ordinary number, such as 3f800000, which is 1.0.
        if (s.size() == 15 && std::sscanf(s.c_str(), "NaN(0x%8x%c", &bits, &tail) == 2 &&
            tail == ')' && std::isnan(std::bit_cast<float>(static_cast<std::uint32_t>(bits)))) {
            return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        }
        fail(path, "\"" + s +
                       "\" is not a number, \"NaN\", \"NaN(0x........)\", \"Infinity\" or "
                       "\"-Infinity\"");
    }
    if (!value.is_number()) {
        fail(path, std::string("must be a number") + (specials ? " or a float spelling" : "") +
                       ", not " + kindOf(value));
    }
    const double d = value.get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    // Beyond the largest float by half a step or more a number would round to infinity; below
    // that it rounds to the largest float (whose shortest spelling lies just above it).
    static const double kHalfStepAboveMax =
        kMax + 0.5 * (kMax - double(std::nextafter(float(kMax), 0.0f)));
    // The largest float is about 3.40282347e38, but its shortest spelling is 3.4028235e+38. A
    // plain test against kMax would refuse what floatToJson wrote; the limit, about 3.40282357e38,
    // lets it in and still refuses 3.4028236e+38.
    if (!std::isfinite(d) || std::fabs(d) >= kHalfStepAboveMax) {
        fail(path, value.dump() + " is out of range for a 32-bit float");
    }
    const float nearest =
        std::fabs(d) > kMax ? std::copysign(float(kMax), float(d)) : static_cast<float>(d);
    // The spelling of a float near the midpoint to its neighbour can, once it is a double, round
    // to that neighbour, so both sides are tried as well. The nearest goes first and usually
    // matches at once: 0.1 gives the float spelled "0.1". isfinite drops the step beyond the
    // largest float.
    for (float candidate :
         {nearest, std::nextafter(nearest, -INFINITY), std::nextafter(nearest, INFINITY)}) {
        if (std::isfinite(candidate) && shortestAsDouble(candidate) == d) {
            return candidate;
        }
    }
    // A number that is no float's shortest spelling, such as 0.12345678901, ends here.
    return nearest;
}

Json floatToJson(float value) {
    if (std::isnan(value)) {
        // NaNs differ only in their bits, and comparing them as floats is false even for the same
        // NaN, so they are told apart as integers.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        if (bits == kPlatformNaN) {
            return "NaN";
        }
        char text[24];
        // Padding to eight digits matters: single accepts this form only at a length of exactly
        // 15.
        std::snprintf(text, sizeof text, "NaN(0x%08x)", static_cast<unsigned>(bits));
        return text;
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Converting the float directly would store 0.1f as 0.10000000149011612; by way of its
    // spelling it is stored as 0.1.
    return shortestAsDouble(value);  // -0.0 stays -0.0
}

// [SECTION] Whole documents

std::optional<std::string> readFile(const std::filesystem::path& file, const FileLimit& limit,
                                    std::string& outError) {
    FileText read = readFileText(file, limit);
    if (!read.text) {
        // Set only on failure. After a success `outError` still holds whatever it held before, so
        // callers must test the result, not the message.
        outError = std::move(read.reason);
    }
    // Returning a member of a local copies it unless it is moved, and this one can be a whole
    // file.
    return std::move(read.text);
}

std::size_t tooDeepAt(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth 256 is still accepted; in a text of 257 opening brackets the last one is
            // refused and 257 is returned.
            if (++depth > kMaxDepth) {
                return i + 1;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closing bracket with nothing open is passed over, since the unsigned depth would
            // wrap around to a huge number. Whether the kinds of bracket match is left to the
            // parser.
            --depth;
        }
    }
    return 0;
}

namespace {

// The library's reason without its tag ("[json.exception.out_of_range.406] "), which tells a
// player nothing.
std::string reasonOf(const Json::exception& e) {
    // The view points into the exception's own message, so the part kept is copied into a string
    // before it is returned. A message without a tag comes back whole.
    const std::string_view what = e.what();
    const std::size_t tagEnd = what.starts_with('[') ? what.find("] ") : std::string_view::npos;
    return std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

}  // namespace

std::optional<Json> parse(std::string_view text, std::string& outError) {
    // Checked before parsing: a document is only as deep as the walks over it (checks, printing,
    // writing back) can follow on the stack, and a million nested arrays would outrun it.
    if (const std::size_t at = tooDeepAt(text); at != 0) {
        outError = "not valid JSON at byte " + std::to_string(at) + ": nested deeper than " +
                   std::to_string(kMaxDepth) + " arrays and objects";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // parse_error derives from exception, so it has to be caught first; in the other order the
        // byte position would be lost.
        outError = "not valid JSON at byte " + std::to_string(e.byte) + ": " + reasonOf(e);
    } catch (const Json::exception& e) {  // a number beyond any double (1e999) and the rest
        outError = "not valid JSON: " + reasonOf(e);
    }
    return std::nullopt;
}

std::string readDocument(std::string_view text, std::string_view fileName,
                         const std::function<void(const Json&)>& read) {
    const std::string name(fileName);
    std::string error;
    const std::optional<Json> doc = parse(text, error);
    if (!doc) {
        return name + ": " + error;
    }
    try {
        // The document is gone when this function returns, so `read` must copy what it wants to
        // keep. It may have stored part of its result before a fault, so that result counts only
        // if the returned string is empty.
        read(*doc);
    } catch (const JsonProblem& p) {
        // Exceptions other than these two kinds pass on to the caller.
        return name + ": " + p.describe();
    } catch (const Json::exception& e) {  // a reader that asked the library for a wrong type
        return name + ": " + reasonOf(e);
    }
    return {};
}

}  // namespace engine::jsonreader
