// engine/core/JsonReader.h
// Checked reading of the JSON the game reads (data files, profile imports): every value's type
// and range is checked and a fault names its JSON path and what is wrong
// ("/vehicles/2/mass: is missing"). Readers throw JsonProblem inside their own file and turn it
// into an error result at their boundary (readDocument, or catching it themselves).
// Every reader works on key-ordered objects, so what is written back keeps the order it was read.
// [SECTION] Problems
// [SECTION] Objects
// [SECTION] Values
// [SECTION] Floats as the profile stores them
// [SECTION] Whole documents
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/fwd.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/FileReader.h"

namespace engine::jsonreader {

using Json = nlohmann::ordered_json;

// [SECTION] Problems

struct JsonProblem {
    std::string path;  ///< JSON pointer; "/" for the document itself
    std::string what;

    std::string describe() const { return path + ": " + what; }
};

/// Throws the problem `what` at `path` (empty: the document itself).
[[noreturn]] void fail(const std::string& path, std::string what);

/// The kind of a value, for messages: "an object", "an array", "a string", "a boolean", "null",
/// "an integer", "a fractional number".
std::string kindOf(const Json& value);

/// A number as a message shows it: 2.5, 100, 1e-05.
std::string numberText(double number);

// [SECTION] Objects

/// The value at `key`, or nullptr when the object has none.
const Json* optionalMember(const Json& object, const char* key);

/// The value at `key` of the object at `path`; not an object, or no such key, is a fault.
const Json& member(const Json& object, const std::string& path, const char* key);

/// `object` must be an object with no keys but `keys`: a misspelt key would otherwise be ignored
/// without a word. A stray key fails as "unknown <what>" ("unknown setting").
void onlyKeys(const Json& object, const std::string& path, std::span<const std::string_view> keys,
              const char* what = "setting");
void onlyKeys(const Json& object, const std::string& path,
              std::initializer_list<std::string_view> keys, const char* what = "setting");

// [SECTION] Values

/// The array itself, checked to be one.
const Json& array(const Json& value, const std::string& path);

std::string text(const Json& value, const std::string& path);

/// Any finite number.
double number(const Json& value, const std::string& path);

bool flag(const Json& value, const std::string& path);

/// A whole number in the type's range; 1.0 is a fractional number, not an integer.
std::int32_t int32(const Json& value, const std::string& path);
std::int64_t int64(const Json& value, const std::string& path);
/// int32 within [min, max]: "-5 is out of range (0 to 2147483647)".
std::int32_t int32In(const Json& value, const std::string& path, std::int32_t min,
                     std::int32_t max);

/// Arrays of 2 or 3 finite numbers; `shape` spells the array for the message ("[x, y, z]").
glm::vec2 vec2(const Json& value, const std::string& path, const char* shape);
glm::vec3 vec3(const Json& value, const std::string& path, const char* shape);

// Ranges: a value with a physical meaning is checked against the bounds that make sense for it;
// the message gives them with the unit ("m", "s", "kg"; "" for none) and the value found:
// "must be from -10000 to 10000 m, not 1e+30".

/// A finite number from `min` to `max`.
double numberIn(const Json& value, const std::string& path, double min, double max,
                const char* unit = "");

/// A finite number above 0 and at most `max` (a size, a duration): "must be more than 0 and at
/// most 20000 m, not 0".
double positiveUpTo(const Json& value, const std::string& path, double max, const char* unit = "");

/// A whole number from `min` to `max`, as a count is: 4 or 4.0, never 4.5. The bounds lie within
/// 2^53 either way, where a double holds every whole number.
std::int64_t wholeNumberIn(const Json& value, const std::string& path, std::int64_t min,
                           std::int64_t max);

/// vec2, vec3 with every number from `min` to `max`, each fault naming its element.
glm::vec2 vec2In(const Json& value, const std::string& path, const char* shape, double min,
                 double max, const char* unit = "");
glm::vec3 vec3In(const Json& value, const std::string& path, const char* shape, double min,
                 double max, const char* unit = "");

/// The position in `names` of the text `value` is; any other text fails naming the value, what
/// it should be ("wall style") and the names.
std::size_t choice(const Json& value, const std::string& path, const char* what,
                   std::span<const std::string_view> names);
std::size_t choice(const Json& value, const std::string& path, const char* what,
                   std::initializer_list<std::string_view> names);

/// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by
/// U+FFFD, as the platform's reader does: JSON text must be UTF-8, a save file's string need not.
std::string validUtf8(std::string_view text);

// [SECTION] Floats as the profile stores them

/// A JSON number as a float: the float whose shortest spelling reads as this number (what
/// floatToJson wrote), else the nearest float. With `specials`, also the strings of floatToJson.
float single(const Json& value, const std::string& path, bool specials);

/// A float as JSON that `single` reads back to the same bits: a number for finite values (-0.0
/// included), else "Infinity", "-Infinity", "NaN" (the platform's own NaN, bits ffc00000) or
/// "NaN(0x7fc00000)" with the exact bits of any other NaN.
Json floatToJson(float value);

// [SECTION] Whole documents

/// The deepest nesting of arrays and objects a document may have: far beyond any file the game
/// reads (its deepest is a handful of levels), far below what the stack allows the code that
/// walks a document.
inline constexpr std::size_t kMaxDepth = 256;

/// Where `text` opens an array or object nested deeper than kMaxDepth (the byte, counted from 1
/// as the parser counts), or 0. Brackets inside strings do not count; text that is no JSON at all
/// is left to the parser.
std::size_t tooDeepAt(std::string_view text);

/// The text of a file, read whole through the bounded reader (engine/core/FileReader.h); none
/// when it is not read, with `outError` set to the reader's reason ("<file>: <what is wrong>").
std::optional<std::string> readFile(const std::filesystem::path& file, const FileLimit& limit,
                                    std::string& outError);

/// `text` as a JSON document; none when it is no JSON or nested deeper than kMaxDepth, with
/// `outError` set to "not valid JSON at byte N: <what is wrong>" (or, where the parser names no
/// byte, as for a number beyond any double, "not valid JSON: <what the parser says>"). Never
/// throws.
std::optional<Json> parse(std::string_view text, std::string& outError);

/// Parses `text` and hands the document to `read`, a checked reader that throws JsonProblem.
/// Returns the fault, naming the file: "<fileName>: not valid JSON at byte N: ..." or
/// "<fileName>: <JSON pointer>: <what>"; empty when `read` went through. An error of the JSON
/// library that `read` lets out is returned too, as "<fileName>: <what the library says>".
[[nodiscard]] std::string readDocument(std::string_view text, std::string_view fileName,
                                       const std::function<void(const Json&)>& read);

}  // namespace engine::jsonreader
