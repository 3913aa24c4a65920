// engine/serialization/NrbfWriter.cpp
#include "engine/serialization/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine::nrbf {

namespace {

// Thrown by invalid() from any depth of the writing code and caught in run(), which moves its
// message into WriteResult::error. Other exceptions, such as a failed allocation, pass through
// run() to the caller.
struct Invalid {
    std::string message;
};

// Where a value sits, spelled out only when it is wrong.
struct Place {
    // A null layout marks an array slot, and describe() then uses arrayId; otherwise it joins the
    // class and member names. Array 7 gives "array 7", member "hp" of class "Unit" gives
    // "Unit.hp".
    const ClassLayout* layout = nullptr;
    std::size_t member = 0;
    std::int32_t arrayId = 0;

    std::string describe() const {
        return layout ? layout->name + "." + layout->members[member].name
                      : "array " + std::to_string(arrayId);
    }
};

// Good for one run() only: the ids, the queue and the library and layout lists are never reset. It
// keeps a reference to the graph and views into its strings, so the graph must stay alive and
// unchanged until run() returns.
class StreamWriter {
public:
    explicit StreamWriter(const Graph& graph) : m_graph(graph), m_ids(graph.size(), 0) {
        // An object is queued at most once, when it gets its id, so this capacity is enough for
        // the whole run.
        m_queue.reserve(graph.size());
    }

    WriteResult run();

private:
    [[noreturn]] static void invalid(std::string message) { throw Invalid{std::move(message)}; }

    // The output goes to a buffer grown in steps and left uninitialised (a vector would zero
    // every byte it grows by first), copied into the result once at the end.
    std::uint8_t* reserveBytes(std::size_t n) {
        // The returned pointer holds only until the next reservation, because grow() moves the
        // buffer. m_size already counts the n bytes, so the caller must fill all of them at once.
        if (m_size + n > m_capacity) [[unlikely]] {
            grow(n);
        }
        std::uint8_t* at = m_out.get() + m_size;
        m_size += n;
        return at;
    }
    void grow(std::size_t n) {
        // Doubling keeps the total copying proportional to the output, and the second term covers
        // a request larger than the doubled buffer. The first byte gives max(0, 0 + 1 + 4096) =
        // 4097; 100000 bytes wanted at a full 4097 give 108193.
        const std::size_t capacity = std::max(2 * m_capacity, m_size + n + 4096);
        std::unique_ptr<std::uint8_t[]> larger(new std::uint8_t[capacity]);
        // On the first call m_out is null, and memcpy must not be given a null pointer even for
        // zero bytes.
        if (m_size > 0) {
            std::memcpy(larger.get(), m_out.get(), m_size);
        }
        m_out = std::move(larger);
        m_capacity = capacity;
    }
    void byte(std::uint8_t b) { *reserveBytes(1) = b; }
    void append(const void* data, std::size_t n) {
        if (n > 0) {
            std::memcpy(reserveBytes(n), data, n);
        }
    }
    // Writes the low n bytes of v, lowest first, with n at most 8: 0x0102 with n = 2 becomes 02
    // 01.
    void littleEndian(std::uint64_t v, std::size_t n) {
        if constexpr (std::endian::native == std::endian::little) {
            std::uint8_t* at = reserveBytes(n);
            switch (n) {  // fixed sizes, so each copy is one store
                case 1:
                    *at = static_cast<std::uint8_t>(v);
                    break;
                case 2: {
                    const auto x = static_cast<std::uint16_t>(v);
                    std::memcpy(at, &x, 2);
                    break;
                }
                case 4: {
                    const auto x = static_cast<std::uint32_t>(v);
                    std::memcpy(at, &x, 4);
                    break;
                }
                case 8:
                    std::memcpy(at, &v, 8);
                    break;
                default:
                    // Reached for a three-byte Char. Copying from the start of v works because the
                    // low bytes come first in memory on this branch.
                    std::memcpy(at, &v, n);
            }
        } else {
            std::uint8_t* at = reserveBytes(n);
            for (std::size_t i = 0; i < n; ++i) {
                at[i] = static_cast<std::uint8_t>(v >> (8 * i));
            }
        }
    }
    // The cast through uint32_t keeps the two's complement bits, so -1 is written as FF FF FF FF.
    void i32(std::int32_t v) { littleEndian(static_cast<std::uint32_t>(v), 4); }
    void lengthPrefixedString(std::string_view text);
    void record(RecordType type) { byte(static_cast<std::uint8_t>(type)); }

    // Writes a BinaryLibrary record when the name is new, so it must not be called while another
    // record is half written.
    std::int32_t libraryId(const std::string& name);
    /// The id of a library whose record is written, or 0.
    std::int32_t writtenLibraryId(std::string_view name) const {
        for (const auto& [known, id] : m_libraries) {
            if (known == name) {
                return id;
            }
        }
        return 0;
    }
    void writeTypeInfo(const TypeInfo& type);
    void writePrimitive(const Value& value, PrimitiveType declared, const Place& where);
    /// Out of line, so the message it builds costs the common path nothing.
    [[noreturn]] [[gnu::cold]] [[gnu::noinline]] static void wrongPrimitive(const Place& where,
                                                                            const char* before,
                                                                            PrimitiveType type,
                                                                            const char* after);
    void writeSlot(const Value& value, const TypeInfo& declared, const Place& where);
    void writeObject(ObjectIndex index);
    void writeClass(const Object& object, std::int32_t id);
    void writeValues(const Object& object);
    const std::vector<std::uint8_t>* cachedDescription(
        const Object& object, const std::vector<std::int32_t>& libraries) const;
    void rememberDescription(const Object& object, const std::vector<std::int32_t>& libraries,
                             std::size_t from);
    void writeArray(const Object& object, std::int32_t id);
    const Object& target(const Value& value, const Place& where) const;

    const Graph& m_graph;
    std::unique_ptr<std::uint8_t[]> m_out;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
    std::vector<std::int32_t> m_ids;  ///< per object index; 0: not reached yet
    // Shared by objects and libraries. It starts at 1, which leaves 0 free to mean "no id" in
    // m_ids and in library lookups.
    std::int32_t m_nextId = 1;
    ObjectIndex m_previous = 0;  ///< the object the last reference or string slot named
    // Needed because 0 is a valid object index, so m_previous alone cannot say that nothing has
    // been looked up yet.
    bool m_hasPrevious = false;
    std::vector<ObjectIndex> m_queue;
    // Position of the next object to write. Entries before it stay in the vector, which makes the
    // queue first in, first out without moving elements.
    std::size_t m_head = 0;
    /// Library names and their ids: a file names one or two, so a list beats a hash of each name.
    std::vector<std::pair<std::string_view, std::int32_t>> m_libraries;
    struct WrittenLayout {
        // Points into a layout the graph owns; metadataId is the id of the object whose record
        // carried the full description, which later ClassWithId records name.
        const ClassLayout* layout;
        std::int32_t metadataId;
    };
    std::vector<WrittenLayout> m_layouts;
    /// The library ids the class description being written names, kept for the next one.
    std::vector<std::int32_t> m_descriptionLibraries;
};

void StreamWriter::lengthPrefixedString(std::string_view text) {
    // The length counts bytes, not characters, and goes out in groups of seven bits, lowest first,
    // with the high bit set while more follow. For 300 the first group is 0x2c with 2 left over,
    // so the bytes are AC 02. An empty string still writes a single 0.
    std::uint32_t n = static_cast<std::uint32_t>(text.size());
    do {
        const auto low = static_cast<std::uint8_t>(n & 0x7f);
        n >>= 7;
        byte(n != 0 ? low | 0x80 : low);
    } while (n != 0);
    append(text.data(), text.size());
}

// Ids of libraries come from the object counter, as the standard writer's do.
std::int32_t StreamWriter::libraryId(const std::string& name) {
    if (const std::int32_t known = writtenLibraryId(name); known != 0) {
        return known;
    }
    const std::int32_t id = m_nextId++;
    // The stored view refers to the graph's own string, not to a copy.
    m_libraries.emplace_back(name, id);
    record(RecordType::BinaryLibrary);
    i32(id);
    lengthPrefixedString(name);
    return id;
}

void StreamWriter::writeTypeInfo(const TypeInfo& type) {
    // Writes only the extra data that follows a kind; the kind byte itself is written by the
    // caller. String, Object and the object and string arrays need nothing more.
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            byte(static_cast<std::uint8_t>(type.primitiveType));
            break;
        case BinaryType::SystemClass:
            lengthPrefixedString(type.className);
            break;
        case BinaryType::Class:
            lengthPrefixedString(type.className);
            // This runs in the middle of a record, so it only looks the id up. writeClass and
            // writeArray call libraryId for the name before they start their record.
            i32(writtenLibraryId(type.libraryName));
            break;
        default:
            break;
    }
}

void StreamWriter::wrongPrimitive(const Place& where, const char* before, PrimitiveType type,
                                  const char* after) {
    invalid(where.describe() + before + primitiveTypeName(type) + after);
}

void StreamWriter::writePrimitive(const Value& value, PrimitiveType declared, const Place& where) {
    // The match must be exact, with no conversion: an Int32 value in a member declared Int64 is
    // refused. A null or an object reference in a primitive slot ends here too.
    if (value.kind != Value::Kind::Primitive || value.primitiveType != declared) [[unlikely]] {
        wrongPrimitive(where, ": declared ", declared, ", the value is not one");
    }
    switch (declared) {
        case PrimitiveType::Boolean:
            byte(value.bits != 0 ? 1 : 0);
            break;
        case PrimitiveType::Char: {
            // The bits hold the character's UTF-8 bytes with the lead byte lowest, and the lead
            // byte gives the length. For C3 A9 the bits are 0xA9C3; 0xC3 >> 5 is 6, so two bytes
            // are written, C3 then A9.
            const auto lead = static_cast<std::uint8_t>(value.bits);
            const std::size_t n = lead < 0x80          ? 1
                                  : (lead >> 5) == 0x6 ? 2
                                  : (lead >> 4) == 0xe ? 3
                                                       : 4;
            littleEndian(value.bits, n);
            break;
        }
        case PrimitiveType::Decimal:
            // For a Decimal the bits are an index into the graph's list of decimal texts, and the
            // text is written as a string.
            if (value.bits >= m_graph.decimals.size()) [[unlikely]] {
                wrongPrimitive(where, ": ", declared, " value without its text");
            }
            lengthPrefixedString(m_graph.decimals[value.bits]);
            break;
        default: {
            const std::size_t size = fixedPrimitiveSize(declared);
            // Char and Decimal also have size 0 but were handled above, so only kinds without a
            // value, such as Null and String, get here.
            if (size == 0) [[unlikely]] {
                wrongPrimitive(where, ": primitive type ", declared, " carries no value");
            }
            littleEndian(value.bits, size);
        }
    }
}

const Object& StreamWriter::target(const Value& value, const Place& where) const {
    const Object* o = m_graph.target(value);
    if (!o) {
        invalid(where.describe() + ": refers to object " + std::to_string(value.bits) +
                " of a graph of " + std::to_string(m_graph.size()));
    }
    return *o;
}

void StreamWriter::writeSlot(const Value& value, const TypeInfo& declared, const Place& where) {
    switch (value.kind) {
        case Value::Kind::Null:
            record(RecordType::ObjectNull);
            return;
        case Value::Kind::Primitive:
            // The slot's declared type does not fix the primitive kind, so the value carries its
            // own kind byte. An Int32 of 5 becomes 08 08 05 00 00 00: record type, primitive type,
            // value.
            record(RecordType::MemberPrimitiveTyped);
            byte(static_cast<std::uint8_t>(value.primitiveType));
            writePrimitive(value, value.primitiveType, where);
            return;
        case Value::Kind::Object:
            break;
    }
    // Must come before the index is used on m_ids, since target() throws for a reference outside
    // the graph.
    const Object& o = target(value, where);
    const ObjectIndex index = value.objectIndex();
    if (declared.binaryType == BinaryType::String && o.kind != ObjectKind::String) {
        invalid(where.describe() + ": declared String, refers to another kind of object");
    }
    if (m_ids[index] != 0) {
        // The standard writer spends an id whenever it looks up an object it numbered before,
        // unless it is the object it looked up last: ids then have gaps, and so must ours.
        if (!m_hasPrevious || m_previous != index) {
            // Say m_nextId is 5 and the next slots name A, A, B, all numbered earlier and A not
            // the last one looked up. The first A spends 5, the second spends nothing, B spends 6,
            // and the next new object gets 7.
            ++m_nextId;
        }
        m_previous = index;
        m_hasPrevious = true;
        record(RecordType::MemberReference);
        i32(m_ids[index]);
        return;
    }
    // A first visit counts as a lookup too, so naming the same object again in the very next slot
    // spends no id.
    m_previous = index;
    m_hasPrevious = true;
    // The id is set before the object's own record is written. A cycle, or an object that refers
    // to itself, therefore finds a nonzero id and becomes a plain reference instead of being
    // queued again.
    m_ids[index] = m_nextId++;
    if (o.kind == ObjectKind::String) {  // strings go in place, everything else is queued
        record(RecordType::BinaryObjectString);
        i32(m_ids[index]);
        lengthPrefixedString(o.text);
        return;
    }
    // The reference goes out now and the object's record later, when run() reaches it in the
    // queue, so references may point forward in the stream.
    m_queue.push_back(index);
    record(RecordType::MemberReference);
    i32(m_ids[index]);
}

void StreamWriter::writeClass(const Object& object, std::int32_t id) {
    const ClassLayout& layout = *object.layout;
    // writeValues indexes the values by member number and relies on this check.
    if (object.values.size() != layout.members.size()) {
        invalid("class " + layout.name + ": " + std::to_string(object.values.size()) +
                " values for " + std::to_string(layout.members.size()) + " members");
    }
    std::int32_t metadataId = 0;
    for (const WrittenLayout& w : m_layouts) {
        // The address comparison is the cheap usual case; comparing contents lets equal layouts
        // held in separate objects share one description.
        if (w.layout == &layout || *w.layout == layout) {
            metadataId = w.metadataId;
            break;
        }
    }
    if (metadataId != 0) {
        record(RecordType::ClassWithId);
        i32(id);
        i32(metadataId);
    } else {
        std::int32_t ownLibrary = 0;
        std::vector<std::int32_t>& libraries = m_descriptionLibraries;
        libraries.clear();
        if (!layout.libraryName.empty()) {
            // All library records have to be complete before the class record begins. Their order,
            // the class's own library first and then the members' in sequence, also decides their
            // ids.
            ownLibrary = libraryId(layout.libraryName);
            libraries.push_back(ownLibrary);
        }
        for (const MemberInfo& m : layout.members) {
            if (m.type.binaryType == BinaryType::Class) {
                // Duplicates are harmless here, because the list only serves as a key for the
                // description cache: a class in library 2 with one member class from the same
                // library gives {2, 2}.
                libraries.push_back(libraryId(m.type.libraryName));
            }
        }
        record(layout.libraryName.empty() ? RecordType::SystemClassWithMembersAndTypes
                                          : RecordType::ClassWithMembersAndTypes);
        i32(id);
        // The record type and object id are already out and are not part of the cached bytes,
        // because the id differs from object to object.
        if (const std::vector<std::uint8_t>* cached = cachedDescription(object, libraries)) {
            append(cached->data(), cached->size());
            // Also needed on a cache hit, so that the next object of this class in the stream is
            // written as ClassWithId.
            m_layouts.push_back({&layout, id});
            writeValues(object);
            return;
        }
        // An offset rather than a pointer, since the buffer may move while the description is
        // written.
        const std::size_t from = m_size;
        lengthPrefixedString(layout.name);
        i32(static_cast<std::int32_t>(layout.members.size()));
        // The format wants all names, then all kind bytes, then all extra type data, hence three
        // passes over the members.
        for (const MemberInfo& m : layout.members) {
            lengthPrefixedString(m.name);
        }
        for (const MemberInfo& m : layout.members) {
            byte(static_cast<std::uint8_t>(m.type.binaryType));
        }
        for (const MemberInfo& m : layout.members) {
            writeTypeInfo(m.type);
        }
        if (ownLibrary != 0) {
            i32(ownLibrary);
        }
        m_layouts.push_back({&layout, id});
        rememberDescription(object, libraries, from);
    }
    writeValues(object);
}

// A game writes the same few classes in every file: the description bytes of a class (names,
// kinds, library ids) are kept per thread and copied when the same class description comes again
// with the same library ids.
struct CachedDescription {
    std::shared_ptr<const ClassLayout> layout;  ///< kept alive: its address is the key
    // Library ids are embedded in the bytes and depend on what each stream wrote before, so bytes
    // made for other ids cannot be reused.
    std::vector<std::int32_t> libraries;
    std::vector<std::uint8_t> bytes;
};
// Outlives each StreamWriter, and being per thread it needs no lock.
thread_local std::vector<CachedDescription> t_descriptions;

const std::vector<std::uint8_t>* StreamWriter::cachedDescription(
    const Object& object, const std::vector<std::int32_t>& libraries) const {
    for (const CachedDescription& c : t_descriptions) {
        // Layouts are matched by address only. The returned pointer holds until the next
        // rememberDescription on this thread, so writeClass copies the bytes at once.
        if (c.layout == object.layout && c.libraries == libraries) {
            return &c.bytes;
        }
    }
    return nullptr;
}

void StreamWriter::rememberDescription(const Object& object,
                                       const std::vector<std::int32_t>& libraries,
                                       std::size_t from) {
    // Holds at most 16 descriptions and drops the one added first; a hit does not move an entry
    // back.
    if (t_descriptions.size() == 16) {
        t_descriptions.erase(t_descriptions.begin());
    }
    t_descriptions.push_back(
        {object.layout, libraries, {m_out.get() + from, m_out.get() + m_size}});
}

void StreamWriter::writeValues(const Object& object) {
    const ClassLayout& layout = *object.layout;
    for (std::size_t i = 0; i < layout.members.size(); ++i) {
        const MemberInfo& m = layout.members[i];
        // A primitive member is written as bare bytes because the class description already gives
        // its kind; other members need a record of their own.
        if (m.type.binaryType == BinaryType::Primitive) {
            writePrimitive(object.values[i], m.type.primitiveType, Place{&layout, i, 0});
        } else {
            writeSlot(object.values[i], m.type, Place{&layout, i, 0});
        }
    }
}

void StreamWriter::writeArray(const Object& object, std::int32_t id) {
    const TypeInfo& item = object.itemType;
    const auto length = static_cast<std::int32_t>(object.items.size());
    if (item.binaryType == BinaryType::Class) {
        // Called for the record it may write, before the array record starts; writeTypeInfo looks
        // the id up again below.
        libraryId(item.libraryName);
    }
    const bool single = object.shape == ArrayShape::Single;
    // The three short records imply or directly carry the item type. Every other array takes the
    // general BinaryArray form, with shape, rank 1, length and item type spelled out.
    if (single && item.binaryType == BinaryType::Primitive) {
        record(RecordType::ArraySinglePrimitive);
        i32(id);
        i32(length);
        byte(static_cast<std::uint8_t>(item.primitiveType));
    } else if (single && item.binaryType == BinaryType::Object) {
        record(RecordType::ArraySingleObject);
        i32(id);
        i32(length);
    } else if (single && item.binaryType == BinaryType::String) {
        record(RecordType::ArraySingleString);
        i32(id);
        i32(length);
    } else {
        record(RecordType::BinaryArray);
        i32(id);
        byte(static_cast<std::uint8_t>(single ? ArrayShape::Single : ArrayShape::Jagged));
        i32(1);
        i32(length);
        byte(static_cast<std::uint8_t>(item.binaryType));
        writeTypeInfo(item);
    }
    const Place where{nullptr, 0, id};
    // Primitive items follow each other without record bytes, so there is no way to store a null
    // among them and writePrimitive refuses one.
    if (item.binaryType == BinaryType::Primitive) {
        for (const Value& v : object.items) {
            writePrimitive(v, item.primitiveType, where);
        }
        return;
    }
    for (std::size_t i = 0; i < object.items.size();) {
        if (!object.items[i].isNull()) {
            writeSlot(object.items[i], item, where);
            ++i;
            continue;
        }
        std::size_t run = 1;
        // Consecutive nulls collapse into one record that counts as run items. Three nulls become
        // ObjectNullMultiple256 with the byte 3; 255 is the longest run that fits that byte, so
        // 300 uses ObjectNullMultiple with a 32-bit count.
        while (i + run < object.items.size() && object.items[i + run].isNull()) {
            ++run;
        }
        if (run == 1) {
            record(RecordType::ObjectNull);
        } else if (run < 256) {
            record(RecordType::ObjectNullMultiple256);
            byte(static_cast<std::uint8_t>(run));
        } else {
            record(RecordType::ObjectNullMultiple);
            i32(static_cast<std::int32_t>(run));
        }
        i += run;
    }
}

void StreamWriter::writeObject(ObjectIndex index) {
    const Object& o = m_graph.at(index);
    switch (o.kind) {
        case ObjectKind::Class:
            // writeClass dereferences the layout without checking it again.
            if (!o.layout) {
                invalid("object " + std::to_string(index) + ": a class object without a layout");
            }
            writeClass(o, m_ids[index]);
            break;
        case ObjectKind::Array:
            writeArray(o, m_ids[index]);
            break;
        case ObjectKind::String:
            // Reached only when the root itself is a string, since writeSlot writes other strings
            // in place and never queues them.
            record(RecordType::BinaryObjectString);
            i32(m_ids[index]);
            lengthPrefixedString(o.text);
            break;
    }
}

WriteResult StreamWriter::run() {
    WriteResult result;
    try {
        // Also rejects an empty graph, and has to precede the use of root as an index into m_ids.
        if (m_graph.root >= m_graph.size()) {
            invalid("the graph has no root object");
        }
        record(RecordType::SerializedStreamHeader);
        // Agrees with the id assigned to the root below, the first one taken from m_nextId.
        i32(1);   // root id
        i32(-1);  // header id
        i32(1);   // major version
        i32(0);   // minor version
        m_ids[m_graph.root] = m_nextId++;
        m_queue.push_back(m_graph.root);
        // writeObject appends newly reached objects to the queue while this loop runs, so it ends
        // once everything reachable from the root is written.
        while (m_head < m_queue.size()) {
            writeObject(m_queue[m_head++]);
        }
        record(RecordType::MessageEnd);
        // Filled only after the last step that can report an invalid graph, so a result with an
        // error has no bytes.
        result.bytes.assign(m_out.get(), m_out.get() + m_size);
    } catch (const Invalid& e) {
        result.error = e.message;
    }
    return result;
}

}  // namespace

WriteResult writeGraph(const Graph& graph) {
    // Each call gets a fresh writer, so ids and library records start over; only the thread's
    // description cache carries over between calls.
    return StreamWriter(graph).run();
}

}  // namespace engine::nrbf
