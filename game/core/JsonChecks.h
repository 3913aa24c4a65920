// game/core/JsonChecks.h
// Checked reading of the game's JSON (defaults, profile imports): every value's type and range is
// checked and a fault names its JSON path ("/CarsList/2/Speed"). The readers throw JsonProblem
// inside their own file and turn it into an error result at their boundary.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game::jsonchecks {

struct JsonProblem {
    std::string path;  ///< JSON pointer; empty for the document itself
    std::string what;

    std::string describe() const { return (path.empty() ? "/" : path) + ": " + what; }
};

[[noreturn]] void fail(const std::string& path, std::string what);

/// The kind of a value, for messages ("a string", "an array", ...).
std::string kindOf(const nlohmann::ordered_json& value);

/// The value at `key` of the object at `path`; a missing key is a problem.
const nlohmann::ordered_json& member(const nlohmann::ordered_json& object, const std::string& path,
                                     const char* key);
/// The object must be an object with no keys but these.
void onlyKeys(const nlohmann::ordered_json& object, const std::string& path,
              std::initializer_list<std::string_view> keys);

std::int32_t int32(const nlohmann::ordered_json& value, const std::string& path);
std::int64_t int64(const nlohmann::ordered_json& value, const std::string& path);
bool boolean(const nlohmann::ordered_json& value, const std::string& path);
/// A JSON number as a float: the float whose shortest spelling reads as this number (what our
/// export wrote), else the nearest float. With `specials`, also the strings of floatToJson.
float single(const nlohmann::ordered_json& value, const std::string& path, bool specials);
std::string string(const nlohmann::ordered_json& value, const std::string& path);

/// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by
/// U+FFFD, as the platform's reader does: JSON text must be UTF-8, a save file's string need not.
std::string validUtf8(std::string_view text);

/// A float as JSON that `single` reads back to the same bits: a number for finite values (-0.0
/// included), else "Infinity", "-Infinity", "NaN" (the platform's own NaN, bits ffc00000) or
/// "NaN(0x7fc00000)" with the exact bits of any other NaN.
nlohmann::ordered_json floatToJson(float value);

}  // namespace game::jsonchecks
