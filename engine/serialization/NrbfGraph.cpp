// engine/serialization/NrbfGraph.cpp
#include "engine/serialization/NrbfGraph.h"

#include <utility>

namespace engine::nrbf {

// Stores objects in one growing vector and hands out their positions, which Values carry as
// references. Lookups by name or reference answer a miss with -1 or nullptr.
int ClassLayout::find(std::string_view memberName) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == memberName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Value* Object::member(std::string_view memberName) const {
    if (kind != ObjectKind::Class || !layout) {
        return nullptr;
    }
    const int i = layout->find(memberName);
    // The size check covers an object whose values are fewer than its layout's members.
    return i < 0 || static_cast<std::size_t>(i) >= values.size() ? nullptr : &values[i];
}

ObjectIndex Graph::addClass(std::shared_ptr<const ClassLayout> layout) {
    Object& o = m_objects.emplace_back();
    o.kind = ObjectKind::Class;
    // Must come before the layout is moved from. The new slots start as null Values.
    o.values.resize(layout->members.size());
    o.layout = std::move(layout);
    return static_cast<ObjectIndex>(m_objects.size() - 1);
}

ObjectIndex Graph::addArray(TypeInfo itemType, std::size_t length) {
    Object& o = m_objects.emplace_back();
    o.kind = ObjectKind::Array;
    o.itemType = std::move(itemType);
    o.items.resize(length);
    return static_cast<ObjectIndex>(m_objects.size() - 1);
}

ObjectIndex Graph::addString(std::string text) {
    Object& o = m_objects.emplace_back();
    o.kind = ObjectKind::String;
    o.text = std::move(text);
    return static_cast<ObjectIndex>(m_objects.size() - 1);
}

Value Graph::addDecimal(std::string text) {
    decimals.push_back(std::move(text));
    // The Value holds the text's position, so the first decimal added has bits 0.
    return Value::primitive(PrimitiveType::Decimal, decimals.size() - 1);
}

const Object* Graph::target(const Value& value) const {
    // Compares all 64 bits before objectIndex() narrows them to 32; otherwise 4294967296 would
    // become 0 and reach the first object.
    if (!value.isObject() || value.bits >= m_objects.size()) {
        return nullptr;
    }
    return &m_objects[value.objectIndex()];
}

}  // namespace engine::nrbf
