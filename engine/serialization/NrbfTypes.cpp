// engine/serialization/NrbfTypes.cpp
#include "engine/serialization/NrbfTypes.h"

namespace engine::nrbf {

// Gives a type's name for messages, such as the one readItems writes for an array too long for its
// stream. The result points to a string literal, so it is never null, stays valid for the whole
// run and must not be freed.
const char* primitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // Reached when no case matches: a PrimitiveType cast from a raw stream byte can hold a number
    // that no enumerator has.
    return "unknown";
}

}  // namespace engine::nrbf
