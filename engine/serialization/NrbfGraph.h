// engine/serialization/NrbfGraph.h
// The object graph a save file holds, independent of the bytes: class instances with their class
// and library names and ordered, typed members; strings; single-dimension arrays; primitives.
// Objects refer to each other by index into the graph, so shared objects and cycles need nothing
// special. The reader builds one from bytes, the writer turns one into bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfTypes.h"

namespace engine::nrbf {

using ObjectIndex = std::uint32_t;

/// A member slot or array slot: null, a primitive (its raw little-endian bits) or an object.
/// Floats keep their exact bits (NaN payloads, -0.0), booleans are 0 or 1.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    Kind kind = Kind::Null;
    PrimitiveType primitiveType = PrimitiveType::Null;  ///< when kind is Primitive
    /// Primitive: the value's bits (Char: its UTF-8 bytes, first byte lowest; Decimal: index
    /// into Graph::decimals). Object: the ObjectIndex.
    std::uint64_t bits = 0;

    static Value null() { return {}; }
    static Value object(ObjectIndex index) { return {Kind::Object, PrimitiveType::Null, index}; }
    static Value primitive(PrimitiveType type, std::uint64_t bits) {
        return {Kind::Primitive, type, bits};
    }
    static Value boolean(bool v) { return primitive(PrimitiveType::Boolean, v ? 1 : 0); }
    static Value int32(std::int32_t v) {
        return primitive(PrimitiveType::Int32, std::bit_cast<std::uint32_t>(v));
    }
    static Value int64(std::int64_t v) {
        return primitive(PrimitiveType::Int64, std::bit_cast<std::uint64_t>(v));
    }
    static Value single(float v) {
        return primitive(PrimitiveType::Single, std::bit_cast<std::uint32_t>(v));
    }
    static Value float64(double v) {
        return primitive(PrimitiveType::Double, std::bit_cast<std::uint64_t>(v));
    }

    bool isNull() const { return kind == Kind::Null; }
    bool isObject() const { return kind == Kind::Object; }
    bool is(PrimitiveType type) const { return kind == Kind::Primitive && primitiveType == type; }
    ObjectIndex objectIndex() const { return static_cast<ObjectIndex>(bits); }
    bool asBoolean() const { return bits != 0; }
    std::int32_t asInt32() const {
        return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    std::int64_t asInt64() const { return std::bit_cast<std::int64_t>(bits); }
    float asSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
    double asDouble() const { return std::bit_cast<double>(bits); }

    bool operator==(const Value&) const = default;
};

/// How a member or an array item is declared: the member kind and the extra information the
/// kind carries (primitive kind, or class name with its library; empty library: system class).
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::Null;  ///< Primitive, PrimitiveArray
    std::string className;                              ///< SystemClass, Class
    std::string libraryName;                            ///< Class

    static TypeInfo primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeInfo string() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static TypeInfo object() { return {BinaryType::Object, PrimitiveType::Null, {}, {}}; }
    static TypeInfo systemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static TypeInfo userClass(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }

    bool operator==(const TypeInfo&) const = default;
};

struct MemberInfo {
    std::string name;
    TypeInfo type;

    bool operator==(const MemberInfo&) const = default;
};

/// A class description, shared by every instance of the class in a graph. Unchanged once a graph
/// holds it: the reader and the writer keep what they worked out from descriptions they met.
struct ClassLayout {
    std::string name;
    std::string libraryName;  ///< empty: the system library
    std::vector<MemberInfo> members;

    /// Position of the member with this name, or -1.
    int find(std::string_view memberName) const;

    bool operator==(const ClassLayout&) const = default;
};

enum class ObjectKind : std::uint8_t { Class, Array, String };

struct Object {
    /// Written out, so that making an object sets each member once instead of first clearing
    /// the whole record (as the implicit one would for `Object()`); every member has its value.
    Object() noexcept {}

    ObjectKind kind = ObjectKind::Class;
    std::int32_t streamId = 0;     ///< id in the stream it was read from (0: built in memory)
    std::size_t streamOffset = 0;  ///< byte offset of its record in that stream

    // Class
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;  ///< one per layout member, in layout order

    // Array
    TypeInfo itemType;
    ArrayShape shape = ArrayShape::Single;
    std::vector<Value> items;

    // String
    std::string text;  ///< UTF-8 bytes as stored

    /// The value of the member with this name, or nullptr (no such member, or not a class).
    const Value* member(std::string_view memberName) const;
};

class Graph {
public:
    ObjectIndex addClass(std::shared_ptr<const ClassLayout> layout);
    ObjectIndex addArray(TypeInfo itemType, std::size_t length);
    ObjectIndex addString(std::string text);
    /// A Decimal primitive (kept as its text, as the format stores it).
    Value addDecimal(std::string text);

    Object& at(ObjectIndex index) { return m_objects[index]; }
    const Object& at(ObjectIndex index) const { return m_objects[index]; }
    /// The object a value refers to, or nullptr when the value is not a valid object reference.
    const Object* target(const Value& value) const;
    std::size_t size() const { return m_objects.size(); }
    void reserve(std::size_t objects) { m_objects.reserve(objects); }

    ObjectIndex root = 0;
    std::vector<std::string> decimals;

    // Used by the reader, which fills objects record by record.
    std::vector<Object>& objects() { return m_objects; }

private:
    std::vector<Object> m_objects;
};

}  // namespace engine::nrbf
