// engine/core/JsonCheck.h
// The common ground of the checked readers of data files (vehicles, tweens, levels): a fault
// names its JSON path and what is wrong ("/vehicles/2/mass: is missing"). Readers throw
// JsonProblem inside their own file and turn it into an error result at their boundary.
// Works with either JSON type (plain or key-ordered objects).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

namespace engine::jsoncheck {

struct JsonProblem {
    std::string path;  ///< JSON pointer; "/" for the document itself
    std::string what;
};

[[noreturn]] inline void fail(const std::string& path, std::string what) {
    throw JsonProblem{path.empty() ? "/" : path, std::move(what)};
}

/// The kind of a value, for messages ("a string", "an array", ...).
template <class Json>
std::string kindOf(const Json& v) {
    switch (v.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::null:
            return "null";
        default:
            return "a number";
    }
}

/// The value at `key`, or nullptr when the object has none.
template <class Json>
const Json* optionalMember(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

/// The value at `key` of the object at `path`; not an object, or no such key, is a fault.
template <class Json>
const Json& member(const Json& object, const std::string& path, const char* key) {
    if (!object.is_object()) {
        fail(path, "must be an object, not " + kindOf(object));
    }
    const Json* v = optionalMember(object, key);
    if (!v) {
        fail(path + "/" + key, "is missing");
    }
    return *v;
}

/// A number as a message shows it: 2.5, 100, 1e-05.
inline std::string numberText(double d) {
    std::ostringstream out;
    out << d;
    return out.str();
}

template <class Json>
std::string text(const Json& v, const std::string& path) {
    if (!v.is_string()) {
        fail(path, "must be a string, not " + kindOf(v));
    }
    return v.template get<std::string>();
}

/// Any finite number.
template <class Json>
double number(const Json& v, const std::string& path) {
    if (!v.is_number()) {
        fail(path, "must be a number, not " + kindOf(v));
    }
    const double d = v.template get<double>();
    if (!std::isfinite(d)) {
        fail(path, "must be a finite number");
    }
    return d;
}

template <class Json>
bool flag(const Json& v, const std::string& path) {
    if (!v.is_boolean()) {
        fail(path, "must be true or false, not " + kindOf(v));
    }
    return v.template get<bool>();
}

/// `object` must be an object with no keys but `keys` (anything that reads as text): a misspelt
/// key would otherwise be ignored without a word. A stray key fails as "unknown <what>".
template <class Json, class Keys>
void onlyKeys(const Json& object, const std::string& path, const Keys& keys,
              const char* what = "setting") {
    if (!object.is_object()) {
        fail(path, "must be an object, not " + kindOf(object));
    }
    for (const auto& item : object.items()) {
        bool known = false;
        for (const auto& key : keys) {
            known = known || item.key() == std::string_view(key);
        }
        if (!known) {
            fail(path + "/" + item.key(), std::string("unknown ") + what);
        }
    }
}
template <class Json>
void onlyKeys(const Json& object, const std::string& path,
              std::initializer_list<std::string_view> keys, const char* what = "setting") {
    onlyKeys<Json, std::initializer_list<std::string_view>>(object, path, keys, what);
}

/// An array of N numbers; `shape` spells it for the message ("[x, y, z]").
template <int N, class Json>
glm::vec<N, float> vector(const Json& v, const std::string& path, const char* shape) {
    if (!v.is_array() || v.size() != N) {
        fail(path, "must be an array of " + std::to_string(N) + " numbers " + shape + ", not " +
                       (v.is_array() ? "one of " + std::to_string(v.size()) : kindOf(v)));
    }
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i) {
        out[i] = static_cast<float>(number(v[i], path + "/" + std::to_string(i)));
    }
    return out;
}

/// One of `choices` by its name; a fault names the value and lists the choices.
template <class T, std::size_t N, class Json>
T choice(const Json& v, const std::string& path, const char* what,
         const std::array<std::pair<const char*, T>, N>& choices) {
    const std::string name = text(v, path);
    std::string names;
    for (const auto& [n, value] : choices) {
        if (name == n) {
            return value;
        }
        names += names.empty() ? n : std::string(", ") + n;
    }
    fail(path, "unknown " + std::string(what) + " \"" + name + "\" (" + names + ")");
}

// [SECTION] Whole files

/// The text of a data file, read whole; none when it cannot be opened, with `error` set to
/// "<file>: cannot be opened".
inline std::optional<std::string> readFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

/// Parses `text` as a Json document and hands it to `read`, a checked reader that throws
/// JsonProblem. Returns what it read; on a fault none, with `error` set to "<fileName>: not valid
/// JSON at byte N: ..." or "<fileName>: <JSON pointer>: <what>".
template <class Json, class Read>
auto parseChecked(std::string_view text, std::string_view fileName, Read read, std::string& error)
    -> std::optional<decltype(read(std::declval<const Json&>()))> {
    const std::string name(fileName);
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const typename Json::parse_error& e) {
        error = name + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
        return std::nullopt;
    }
    try {
        return read(doc);
    } catch (const JsonProblem& p) {
        error = name + ": " + p.path + ": " + p.what;
        return std::nullopt;
    }
}

}  // namespace engine::jsoncheck
