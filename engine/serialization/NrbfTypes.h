// engine/serialization/NrbfTypes.h
// The enumerations of the binary object-graph format our save files use (record kinds, member
// kinds, primitive kinds, array shapes), with the byte sizes the reader and writer agree on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::nrbf {

/// First byte of every record.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

/// How a class member or an array item is stored.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// BinaryArray shapes; only the single-dimension ones (Single, Jagged of rank 1) are handled.
enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

/// True for the primitive kinds a value can have (not Null, String or the unused 4).
constexpr bool isValuePrimitive(PrimitiveType type) {
    const auto v = static_cast<std::uint8_t>(type);
    return v >= 1 && v <= 16 && v != 4;
}

/// Bytes of a fixed-size primitive; 0 for Char and Decimal, whose length varies, and for
/// kinds that carry no value.
constexpr std::size_t fixedPrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

/// The type's name as the platform spells it ("Int32"), for messages.
const char* primitiveTypeName(PrimitiveType type);

}  // namespace engine::nrbf
