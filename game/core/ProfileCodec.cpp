// game/core/ProfileCodec.cpp
// [SECTION] Reading
// [SECTION] Writing
#include "game/core/ProfileCodec.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/core/ProfileFields.h"

namespace game {

namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::ClassLayout;
using engine::nrbf::Graph;
using engine::nrbf::Object;
using engine::nrbf::ObjectIndex;
using engine::nrbf::ObjectKind;
using engine::nrbf::PrimitiveType;
using engine::nrbf::TypeInfo;
using engine::nrbf::Value;

// Converts profile and promo records to and from NRBF bytes, driven in both directions by the
// field tables of ProfileFields. Reading parses the bytes into an object graph, checks the class
// name of the root and lets Decoder walk it, record() and list() calling each other and passing
// the first error text upwards. Writing has Encoder build a graph from class layouts made once per
// type, which is then turned into bytes. A decoded value is handed out only when the whole walk
// succeeded.
template <class T>
constexpr PrimitiveType primitiveOf() {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return PrimitiveType::Int32;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return PrimitiveType::Int64;
    } else if constexpr (std::is_same_v<T, bool>) {
        return PrimitiveType::Boolean;
    } else {
        return PrimitiveType::Single;
    }
}

// Tells list members from plain ones at compile time; the specialization also gives the element
// type, which the written list type name needs.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<ProfileList<T>> : std::true_type {
    using Element = T;
};

// Has no body because it is used only inside decltype: for a member pointer of type `std::int32_t
// S::*` it yields std::int32_t.
template <class M, class S>
M memberType(M S::*);

// [SECTION] Reading

class Decoder {
public:
    explicit Decoder(const Graph& graph) : m_graph(graph) {}

    /// `path()` names the record in errors; it is only called for one.
    template <class S, class PathFn>
    std::optional<std::string> record(const Object& object, S& out, const PathFn& path);

private:
    std::string describe(const Value& v) const {
        if (v.isNull()) {
            return "null";
        }
        // What is neither null nor a reference to an object is named by its primitive type below.
        if (const Object* o = m_graph.target(v)) {
            return o->kind == ObjectKind::String  ? "a string"
                   : o->kind == ObjectKind::Array ? "an array"
                                                  : "a " + o->layout->name;
        }
        return std::string("a ") + engine::nrbf::primitiveTypeName(v.primitiveType);
    }
    // Callers pass the record, list or array that holds the wrong value, so the offset leads to
    // the container, not to the value itself.
    static std::string at(const Object& o) {
        return " (record at byte " + std::to_string(o.streamOffset) + ")";
    }
    template <class T>
    std::optional<std::string> list(const Value& v, ProfileList<T>& out, const std::string& path);

    // Held by reference: the graph must outlive the decoder.
    const Graph& m_graph;
};

// Where each field of S sits in a class description (-1: not there). The reader hands out the
// same description for every file of the same shape, so this is worked out once per shape.
template <class S>
const std::vector<int>& memberPositions(const std::shared_ptr<const ClassLayout>& layout) {
    struct Entry {
        std::shared_ptr<const ClassLayout> layout;  ///< kept alive: its address is the key
        std::vector<int> positions;
    };
    // One cache per record type and thread, so no lock is needed.
    thread_local std::vector<Entry> cache;
    for (const Entry& e : cache) {
        // Compares addresses, not names: an equal description at another address gets its own
        // entry.
        if (e.layout == layout) {
            return e.positions;
        }
    }
    // Keeps at most eight shapes and drops the one added first, however often it is used.
    if (cache.size() == 8) {
        cache.erase(cache.begin());
    }
    std::vector<int> positions;
    const auto fields = fields::table<S>();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Files keep the declared order: try that position first.
        positions.push_back(i < layout->members.size() && layout->members[i].name == fields[i].name
                                ? static_cast<int>(i)
                                : layout->find(fields[i].name));
    }
    cache.push_back({layout, std::move(positions)});
    // The reference is good until the next call for the same S, which may move or erase entries.
    // record() holds it while it reads nested lists; that works because a PlayerCar inside the
    // profile has a cache of its own. A record type that contains itself would need a copy.
    return cache.back().positions;
}

// Fills `out` in table order and stops at the first error, with the earlier fields already
// written. Members of the file that the table does not name are ignored.
template <class S, class PathFn>
std::optional<std::string> Decoder::record(const Object& object, S& out, const PathFn& path) {
    const auto fields = fields::table<S>();
    const std::vector<int>& positions = memberPositions<S>(object.layout);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const fields::Field<S>& f = fields[i];
        const int index = positions[i];
        // A position of -1 becomes a null pointer, which each branch below takes as "the file
        // lacks this member".
        const Value* v = index >= 0 ? &object.values[static_cast<std::size_t>(index)] : nullptr;
        // The slot holds one of several member pointer types; the visit picks the matching branch
        // from the field's C++ type.
        std::optional<std::string> error = std::visit(
            [&](auto member) -> std::optional<std::string> {
                using M = decltype(memberType(member));
                auto where = [&] {
                    return std::string(path()) + "." + f.name.data();
                };  // built only for errors
                if constexpr (IsList<M>::value) {
                    if (!v) {
                        out.*member = M::null();
                        return std::nullopt;
                    }
                    // Unlike in the other branches the path is built on success too, since list()
                    // extends it for its elements.
                    return list(*v, out.*member, where());
                } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
                    // A missing member and a stored null both mean "no string"; a stored string of
                    // length zero stays a value.
                    if (!v || v->isNull()) {
                        out.*member = std::nullopt;
                        return std::nullopt;
                    }
                    const Object* s = m_graph.target(*v);
                    if (!s || s->kind != ObjectKind::String) {
                        return where() + " is " + describe(*v) + ", expected a string" + at(object);
                    }
                    out.*member = s->text;
                    return std::nullopt;
                } else {
                    // A file without SelectedControl, for example, gives 0 here, while a new
                    // profile starts with 2.
                    if (!v) {
                        out.*member = M{};  // an older file: zero, not the initial value
                        return std::nullopt;
                    }
                    // The type must match exactly: an Int64 in an Int32 field is an error, even
                    // when its number would fit.
                    if (!v->is(primitiveOf<M>())) {
                        return where() + " is " + describe(*v) + ", expected " +
                               engine::nrbf::primitiveTypeName(primitiveOf<M>()) + at(object);
                    }
                    // The last branch takes whatever is left as a float. A new member type needs
                    // its own branch here, in primitiveOf() and in Encoder::record().
                    if constexpr (std::is_same_v<M, bool>) {
                        out.*member = v->asBoolean();
                    } else if constexpr (std::is_same_v<M, std::int32_t>) {
                        out.*member = v->asInt32();
                    } else if constexpr (std::is_same_v<M, std::int64_t>) {
                        out.*member = v->asInt64();
                    } else {
                        out.*member = v->asSingle();
                    }
                    return std::nullopt;
                }
            },
            f.slot);
        if (error) {
            return error;
        }
    }
    return std::nullopt;
}

// Reads a .NET List: `_items` is the backing array, `_size` how many of its slots are in use, and
// the rest is spare room. An array of 8 with a `_size` of 5 gives five elements and a capacity of
// 8.
template <class T>
std::optional<std::string> Decoder::list(const Value& v, ProfileList<T>& out,
                                         const std::string& path) {
    // A null list is kept apart from an empty one, so that encoding writes null again.
    if (v.isNull()) {
        out = ProfileList<T>::null();
        return std::nullopt;
    }
    const Object* listObject = m_graph.target(v);
    // The list's own class name is not compared; the elements are checked one by one further down.
    if (!listObject || listObject->kind != ObjectKind::Class) {
        return path + " is " + describe(v) + ", expected a list";
    }
    const Value* itemsValue = listObject->member("_items");
    const Value* sizeValue = listObject->member("_size");
    const Value* versionValue = listObject->member("_version");
    // Both types are settled before asInt32() is called. An absent member passes and counts as 0.
    if ((sizeValue && !sizeValue->is(PrimitiveType::Int32)) ||
        (versionValue && !versionValue->is(PrimitiveType::Int32))) {
        return path + ": _size and _version must be Int32" + at(*listObject);
    }
    const std::int32_t size = sizeValue ? sizeValue->asInt32() : 0;
    const std::int32_t version = versionValue ? versionValue->asInt32() : 0;
    // No array is fine for an empty list, which keeps its version; with a size above or below 0
    // the list contradicts itself.
    if (!itemsValue || itemsValue->isNull()) {
        if (size != 0) {
            return path + " holds " + std::to_string(size) + " elements but no array" +
                   at(*listObject);
        }
        out = ProfileList<T>::restored({}, 0, version);
        return std::nullopt;
    }
    const Object* array = m_graph.target(*itemsValue);
    if (!array || array->kind != ObjectKind::Array) {
        return path + "._items is " + describe(*itemsValue) + ", expected an array" +
               at(*listObject);
    }
    // Limits the allocation and the indexes below to the array really read: a `_size` of 6 for an
    // array of 4 is refused, and so is -1.
    if (size < 0 || static_cast<std::size_t>(size) > array->items.size()) {
        return path + "._size is " + std::to_string(size) + " for an array of " +
               std::to_string(array->items.size()) + at(*listObject);
    }
    std::vector<T> items(static_cast<std::size_t>(size));
    std::vector<std::size_t> nullSlots;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto where = [&] { return path + "[" + std::to_string(i) + "]"; };
        // Where the type permits nulls, the slot keeps a default element and its index is noted,
        // so later elements do not shift. For other types a null runs into the error below.
        if (fields::mayHoldNulls<T>() && array->items[i].isNull()) {
            nullSlots.push_back(i);
            continue;
        }
        const Object* element = m_graph.target(array->items[i]);
        // The name has to be checked before record(), which reads absent fields as zero and would
        // turn an object of a foreign class into an element full of zeros.
        if (!element || element->kind != ObjectKind::Class ||
            element->layout->name != fields::className<T>()) {
            return where() + " is " + describe(array->items[i]) + ", expected a " +
                   fields::className<T>() + at(*array);
        }
        if (auto error = record(*element, items[i], where)) {
            return error;
        }
    }
    // The array length goes in as the capacity, and the version is kept, so that encoding can
    // write both back.
    out = ProfileList<T>::restored(std::move(items), static_cast<std::int32_t>(array->items.size()),
                                   version, std::move(nullSlots));
    return std::nullopt;
}

template <class S>
Decoded<S> decode(std::span<const std::uint8_t> bytes) {
    Decoded<S> result;
    const auto read = engine::nrbf::readGraph(bytes);
    if (!read) {
        result.error = read.error.message;
        return result;
    }
    const Graph& graph = *read.graph;
    const Object& root = graph.at(graph.root);
    // Same reason as for list elements: without the name check, another class would decode as a
    // record of zeros.
    if (root.kind != ObjectKind::Class || root.layout->name != fields::className<S>()) {
        result.error = std::string("the file holds ") +
                       (root.kind == ObjectKind::Class   ? "a " + root.layout->name
                        : root.kind == ObjectKind::Array ? std::string("an array")
                                                         : std::string("a string")) +
                       ", not a " + fields::className<S>();
        return result;
    }
    // Filled apart from the result, because a failed record() leaves it half written.
    S data;
    if (auto error = Decoder(graph).record(root, data, [] { return fields::className<S>(); })) {
        result.error = *error;
        return result;
    }
    result.value = std::move(data);
    // Bytes after the end of the graph are no error here; their number is left for the caller to
    // judge.
    result.trailingBytes = read.trailingBytes;
    return result;
}

// [SECTION] Writing

template <class T>
std::string listTypeName() {
    // The .NET name of a generic list, with the element's class and library in the inner brackets.
    // listLayout() and recordLayout() both take it from here, so a list and the field that holds
    // it carry the same name.
    return std::string("System.Collections.Generic.List`1[[") + fields::className<T>() + ", " +
           kProfileLibraryName + "]]";
}

template <class T>
const std::shared_ptr<const ClassLayout>& listLayout() {
    // Built on first use and then shared by every list of this element type. Encoder::list()
    // assigns its values in this member order.
    static const std::shared_ptr<const ClassLayout> layout = [] {
        auto l = std::make_shared<ClassLayout>();
        l->name = listTypeName<T>();
        l->members = {
            {"_items",
             TypeInfo::userClass(std::string(fields::className<T>()) + "[]", kProfileLibraryName)},
            {"_size", TypeInfo::primitive(PrimitiveType::Int32)},
            {"_version", TypeInfo::primitive(PrimitiveType::Int32)},
        };
        return std::shared_ptr<const ClassLayout>(std::move(l));
    }();
    return layout;
}

template <class S>
const std::shared_ptr<const ClassLayout>& recordLayout() {
    // Takes the members in table order, because Encoder::record() stores the value of field i at
    // position i.
    static const std::shared_ptr<const ClassLayout> layout = [] {
        auto l = std::make_shared<ClassLayout>();
        l->name = fields::className<S>();
        l->libraryName = kProfileLibraryName;
        for (const fields::Field<S>& f : fields::table<S>()) {
            TypeInfo type = std::visit(
                [](auto member) {
                    using M = decltype(memberType(member));
                    if constexpr (IsList<M>::value) {
                        return TypeInfo::systemClass(listTypeName<typename IsList<M>::Element>());
                    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
                        return TypeInfo::string();
                    } else {
                        return TypeInfo::primitive(primitiveOf<M>());
                    }
                },
                f.slot);
            l->members.push_back({std::string(f.name), std::move(type)});
        }
        return std::shared_ptr<const ClassLayout>(std::move(l));
    }();
    return layout;
}

// Grows one graph: record() adds an object and calls list() for its list members, which calls
// record() for each element that is not null. The caller sets the root.
class Encoder {
public:
    template <class S>
    ObjectIndex record(const S& data);
    Graph graph;

private:
    template <class T>
    Value list(const ProfileList<T>& list);
};

template <class S>
ObjectIndex Encoder::record(const S& data) {
    // The record gets its index before the strings and lists it refers to are added.
    const ObjectIndex index = graph.addClass(recordLayout<S>());
    const auto fields = fields::table<S>();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The value is finished before the record is looked up again by index: building it may add
        // objects, and a reference held meanwhile could be left pointing at moved storage.
        const Value v = std::visit(
            [&](auto member) -> Value {
                using M = decltype(memberType(member));
                const M& value = data.*member;
                if constexpr (IsList<M>::value) {
                    return list(value);
                } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
                    // Only an absent string becomes null; one of length zero is written as a
                    // string object.
                    return value ? Value::object(graph.addString(*value)) : Value::null();
                } else if constexpr (std::is_same_v<M, bool>) {
                    return Value::boolean(value);
                } else if constexpr (std::is_same_v<M, std::int32_t>) {
                    return Value::int32(value);
                } else if constexpr (std::is_same_v<M, std::int64_t>) {
                    return Value::int64(value);
                } else {
                    return Value::single(value);
                }
            },
            fields[i].slot);
        graph.at(index).values[i] = v;
    }
    return index;
}

template <class T>
Value Encoder::list(const ProfileList<T>& list) {
    if (list.isNull()) {
        return Value::null();
    }
    const ObjectIndex listIndex = graph.addClass(listLayout<T>());
    // The inner max keeps a negative capacity from becoming a huge size_t, the outer one makes
    // room for every element. Five elements with a capacity of 8 give an array of 8, whose last
    // three slots stay as addArray() made them.
    const std::size_t capacity =
        std::max(list.size(), static_cast<std::size_t>(std::max(list.capacity(), 0)));
    const ObjectIndex array =
        graph.addArray(TypeInfo::userClass(fields::className<T>(), kProfileLibraryName), capacity);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // In an assignment the right side is evaluated first (since C++17), so the array is looked
        // up after record() has added its objects. Splitting this with a reference taken
        // beforehand would lose that.
        graph.at(array).items[i] =
            list.isNullAt(i) ? Value::null() : Value::object(record(list[i]));
    }
    // The order is that of listLayout(): items, size, version. The size counts null elements but
    // not the spare slots.
    graph.at(listIndex).values = {Value::object(array),
                                  Value::int32(static_cast<std::int32_t>(list.size())),
                                  Value::int32(list.version())};
    return Value::object(listIndex);
}

template <class S>
std::vector<std::uint8_t> encode(const S& data) {
    Encoder encoder;
    encoder.graph.reserve(32);
    encoder.graph.root = encoder.record(data);
    auto written = engine::nrbf::writeGraph(encoder.graph);
    // The graph comes from the code above, not from a file, so a refusal is a programming error
    // and is asserted, where decoding returns an error text.
    ENGINE_ASSERT(written, "a profile graph the writer refuses");
    return std::move(written.bytes);
}

}  // namespace

// The functions from here on choose the record type; the templates above are visible only in this
// translation unit, so a further stored type needs its own pair here.
Decoded<PlayerDataSerializeable> decodeProfile(std::span<const std::uint8_t> bytes) {
    return decode<PlayerDataSerializeable>(bytes);
}

std::vector<std::uint8_t> encodeProfile(const PlayerDataSerializeable& data) {
    return encode(data);
}

Decoded<PromoDataSrialized> decodePromo(std::span<const std::uint8_t> bytes) {
    return decode<PromoDataSrialized>(bytes);
}

std::vector<std::uint8_t> encodePromo(const PromoDataSrialized& data) {
    return encode(data);
}

}  // namespace game
