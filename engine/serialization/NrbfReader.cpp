// engine/serialization/NrbfReader.cpp
// [SECTION] Cursor and failures
// [SECTION] Records
// [SECTION] Slots and values
// [SECTION] The stream
#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::nrbf {

namespace {

// [SECTION] Cursor and failures

// Thrown inside this file only: readGraph turns it into a ReadError.
struct Failure {
    std::size_t offset;
    std::string message;
};

// Turns a raw record byte into text for failure messages. The switch has no default, so a byte
// that matches no case falls through to the numbered text at the end. Known types get here too
// when they stand in the wrong place: a MessageEnd inside an array is reported by name.
std::string describeRecord(std::uint8_t type) {
    switch (static_cast<RecordType>(type)) {
        case RecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // std::to_string promotes the byte to int, so 200 prints as "200" and not as a character.
    return "unknown record type " + std::to_string(type);
}

// A reference met before the whole stream was read. It keeps the owner's index and slot number
// rather than a pointer, because objects added later may move the graph's storage. The offset is
// that of the reference record, so a dangling id found at the very end is still reported where it
// was written.
struct PendingReference {
    ObjectIndex owner;
    std::uint32_t slot;
    bool item;  ///< slot of the owner's items, else of its member values
    std::int32_t id;
    std::size_t offset;
};

// What one record in a member or item slot stood for.
struct SlotRead {
    Value value;
    std::uint32_t nullRun = 0;  ///< > 0: this many null slots (arrays only)
    bool pending = false;       ///< a reference to resolve once the whole stream is read
    std::int32_t refId = 0;
    std::size_t refOffset = 0;
};

// Null runs are accepted only in Item slots. A Member slot takes exactly one value, and readClass
// relies on that when it compares the member count with the bytes left.
enum class SlotKind { Member, Item };

// Reads one stream front to back with a single cursor, m_pos, which moves only over bytes already
// known to exist. Objects get their id as soon as they are created and their slots are filled
// afterwards; references wait in m_pending until run has seen MessageEnd. A reader serves one
// stream: run never rewinds the cursor and moves the graph out.
class StreamReader {
public:
    StreamReader(std::span<const std::uint8_t> bytes, const ReaderOptions& options)
        : m_bytes(bytes), m_options(options) {}

    ReadResult run();

private:
    // The one place that throws Failure. The offset goes both into the text and into the struct,
    // so run can hand it on as a number. Callers save the position before they read a field, so
    // that the message points at the start of the field and not behind it.
    [[noreturn]] void fail(std::size_t at, const std::string& what) const {
        char where[48];
        std::snprintf(where, sizeof where, "at byte %zu (0x%zx): ", at, at);
        throw Failure{at, where + what};
    }
    // Cannot wrap below zero as long as every advance of m_pos is checked first, which is the rule
    // for all code that moves the cursor.
    std::size_t remaining() const { return m_bytes.size() - m_pos; }
    // Compares n with what is left instead of adding it to m_pos, so a huge n cannot overflow the
    // sum and slip through.
    void need(std::size_t n, const char* what) const {
        if (n > remaining()) [[unlikely]] {
            failNeed(n, what);
        }
    }
    // Kept out of line so that the string building stays out of the small readers that call need
    // for every field.
    [[noreturn]] [[gnu::noinline]] void failNeed(std::size_t n, const char* what) const {
        fail(m_pos, std::string(what) + " needs " + std::to_string(n) + " bytes, " +
                        std::to_string(remaining()) + " remain");
    }
    std::uint8_t u8(const char* what) {
        need(1, what);
        return m_bytes[m_pos++];
    }
    // Reads n bytes, lowest first, into a zero-extended 64-bit value; n must be at most 8, the
    // size of v. The bytes 2C 01 00 00 give 0x12C, which is 300. Both branches give the same
    // number, and the shifting loop serves hosts with another byte order.
    std::uint64_t littleEndian(std::size_t n, const char* what) {
        need(n, what);
        std::uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            const std::uint8_t* at = m_bytes.data() + m_pos;
            switch (n) {  // fixed sizes, so each copy is one load
                case 1:
                    v = *at;
                    break;
                case 2: {
                    std::uint16_t x;
                    std::memcpy(&x, at, 2);
                    v = x;
                    break;
                }
                case 4: {
                    std::uint32_t x;
                    std::memcpy(&x, at, 4);
                    v = x;
                    break;
                }
                case 8:
                    std::memcpy(&v, at, 8);
                    break;
                default:
                    // Reached for sizes such as the 3 bytes of a Char. Copying into the low bytes
                    // of v works because the host is little-endian here and v starts at zero.
                    std::memcpy(&v, at, n);
            }
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                v |= std::uint64_t{m_bytes[m_pos + i]} << (8 * i);
            }
        }
        m_pos += n;
        return v;
    }
    std::int32_t i32(const char* what) {
        // Goes through uint32_t so that the upper half of the 64-bit value is dropped and the top
        // bit becomes the sign: FF FF FF FF reads as -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(littleEndian(4, what)));
    }
    // Reads a length that later code casts to size_t. Negative values stop here because -1 would
    // turn into an enormous size; zero is allowed. The upper limit is left to the caller, which
    // knows how many bytes each element needs.
    std::int32_t count(const char* what) {
        const std::size_t at = m_pos;
        const std::int32_t n = i32(what);
        if (n < 0) {
            fail(at, std::string(what) + " is negative (" + std::to_string(n) + ")");
        }
        return n;
    }
    std::string lengthPrefixedString(const char* what);
    /// Out of line, so the message it builds costs the common path nothing.
    [[noreturn]] [[gnu::cold]] [[gnu::noinline]] void failNoValue(std::size_t at,
                                                                  PrimitiveType type) const {
        fail(at, "primitive type " + std::to_string(static_cast<int>(type)) + " has no value");
    }

    /// The name of the library with this id, or nullptr.
    const std::string* findLibrary(std::int32_t id) const {
        for (const auto& [known, name] : m_libraries) {
            if (known == id) {
                return &name;
            }
        }
        return nullptr;
    }
    // Resolves an id to a copy of the name, since a pointer into m_libraries would dangle once
    // another library is added. The id is also noted in m_libraryUses, from which rememberLayout
    // learns which names a cached description depends on.
    std::string libraryName(std::int32_t id, std::size_t at) {
        const std::string* name = findLibrary(id);
        if (!name) {
            fail(at, "library id " + std::to_string(id) +
                         " is not defined by an earlier "
                         "BinaryLibrary record");
        }
        m_libraryUses.push_back(id);
        return *name;
    }
    std::shared_ptr<const ClassLayout> cachedLayout(RecordType type);
    void rememberLayout(RecordType type, std::size_t from,
                        const std::shared_ptr<const ClassLayout>& layout);
    void registerObject(std::int32_t id, ObjectIndex index, std::size_t at);
    /// The object with this id, or nullptr.
    const ObjectIndex* findObject(std::int32_t id) const {
        // Ids outside the table go to the map. The two cannot disagree: the map holds only
        // negative ids and ids above the stream's size, which the table never reaches. The pointer
        // returned into the table is valid only until the next registerObject, which may resize
        // it.
        if (id > 0 && static_cast<std::size_t>(id) < m_denseIds.size()) {
            return m_denseIds[static_cast<std::size_t>(id)] != kNone
                       ? &m_denseIds[static_cast<std::size_t>(id)]
                       : nullptr;
        }
        auto it = m_sparseIds.find(id);
        return it == m_sparseIds.end() ? nullptr : &it->second;
    }

    // [SECTION] Records
    void readLibrary();
    ObjectIndex readObjectRecord(std::size_t depth);
    ObjectIndex readClass(RecordType type, std::size_t at, std::size_t depth);
    ObjectIndex readArray(RecordType type, std::size_t at, std::size_t depth);
    TypeInfo readAdditionalInfo(BinaryType type);
    BinaryType readBinaryType(const char* what);

    // [SECTION] Slots and values
    Value readPrimitive(PrimitiveType type);
    SlotRead readSlot(SlotKind kind, std::size_t depth);
    void storeSlot(ObjectIndex owner, std::uint32_t slot, bool item, const SlotRead& read);
    void readItems(ObjectIndex array, std::int32_t length, std::size_t lengthAt, std::size_t depth);

    std::span<const std::uint8_t> m_bytes;
    // Held by reference, so the options must outlive the reader.
    const ReaderOptions& m_options;
    std::size_t m_pos = 0;
    Graph m_graph;
    // Ids of objects: writers number them 1, 2, 3, ..., so small ids go in a table, others in a
    // map. The table never grows beyond the stream's size: no id costs more memory than a byte.
    static constexpr ObjectIndex kNone = ~ObjectIndex{0};
    // Indexed by object id, with kNone marking ids not yet seen. Entry 0 stays kNone because
    // registerObject refuses id 0.
    std::vector<ObjectIndex> m_denseIds;
    std::unordered_map<std::int32_t, ObjectIndex> m_sparseIds;
    /// Library ids and names: a file names one or two, so a list beats a hash table.
    std::vector<std::pair<std::int32_t, std::string>> m_libraries;
    std::vector<std::int32_t> m_libraryUses;  ///< library ids named by the class record being read
    std::vector<PendingReference> m_pending;
    // Slots handed out so far to arrays of non-primitive items, summed over the whole stream and
    // never above maxArraySlots.
    std::size_t m_arraySlots = 0;
};

// Reads a length in groups of 7 bits, lowest group first, where the high bit of a byte means that
// another follows, and then that many bytes. The prefix AC 02 gives 0x2C + (2 << 7) = 300. Length
// 0 gives an empty string, and the text is copied as it stands, without a check of its encoding.
std::string StreamReader::lengthPrefixedString(const char* what) {
    const std::size_t at = m_pos;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) {
            fail(at, std::string(what) + ": length prefix longer than 5 bytes");
        }
        const std::uint8_t b = u8(what);
        length |= std::uint32_t{b & 0x7fu} << (7 * i);
        // Four bytes have supplied 28 bits, so the fifth may add only 3 more: 0x07 at bit 28
        // completes 2^31-1. A larger byte would set the sign bit or be shifted out of the 32-bit
        // length.
        if (i == 4 && b > 0x07) {
            fail(at, std::string(what) + ": length prefix above 2^31-1");
        }
        if ((b & 0x80) == 0) {
            break;
        }
    }
    // Tested before the string is built, so a false length of 2 GB in a short file allocates
    // nothing.
    if (length > remaining()) {
        fail(at, std::string(what) + ": length " + std::to_string(length) + " exceeds the " +
                     std::to_string(remaining()) + " bytes that remain");
    }
    std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
    m_pos += length;
    return text;
}

// Gives an object its id and records where it was read. The object must already be in the graph.
// Duplicates are refused, since a reference could otherwise mean either object; negative ids are
// accepted and kept in the map.
void StreamReader::registerObject(std::int32_t id, ObjectIndex index, std::size_t at) {
    if (id == 0) {
        fail(at, "object id 0 is not a valid id");
    }
    if (const ObjectIndex* first = findObject(id)) {
        fail(at, "object id " + std::to_string(id) +
                     " is used twice (first by the record at byte " +
                     std::to_string(m_graph.at(*first).streamOffset) + ")");
    }
    // The table at least doubles as ids rise, capped at one entry more than the stream has bytes.
    // In a 1000-byte stream, id 1 makes it 17 entries long and id 20 then makes it 36. An id of
    // 5000 there goes to the map instead.
    if (id > 0 && static_cast<std::size_t>(id) <= m_bytes.size()) {
        if (static_cast<std::size_t>(id) >= m_denseIds.size()) {
            m_denseIds.resize(
                std::min(m_bytes.size() + 1,
                         std::max(2 * m_denseIds.size(), static_cast<std::size_t>(id) + 16)),
                kNone);
        }
        m_denseIds[static_cast<std::size_t>(id)] = index;
    } else {
        m_sparseIds.emplace(id, index);
    }
    Object& o = m_graph.at(index);
    o.streamId = id;
    o.streamOffset = at;
}

// [SECTION] Records

void StreamReader::readLibrary() {
    const std::size_t at = m_pos;
    // Callers have already looked at this byte and found BinaryLibrary, so it is skipped without a
    // check.
    ++m_pos;  // record type
    const std::int32_t id = i32("library id");
    std::string name = lengthPrefixedString("library name");
    // A second definition is refused even with the same name, so an id keeps one meaning for the
    // whole stream.
    if (findLibrary(id)) {
        fail(at, "library id " + std::to_string(id) + " is defined twice");
    }
    m_libraries.emplace_back(id, std::move(name));
}

BinaryType StreamReader::readBinaryType(const char* what) {
    const std::size_t at = m_pos;
    const std::uint8_t b = u8(what);
    if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        fail(at, std::string(what) + ": unknown member kind " + std::to_string(b));
    }
    return static_cast<BinaryType>(b);
}

// Reads what follows a kind byte: a primitive type, a class name, or a class name with a library
// id. Other kinds carry nothing more and leave the cursor where it is. The result is a complete
// TypeInfo, so callers may overwrite theirs with it.
TypeInfo StreamReader::readAdditionalInfo(BinaryType type) {
    TypeInfo info;
    info.binaryType = type;
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            const std::size_t at = m_pos;
            info.primitiveType = static_cast<PrimitiveType>(u8("primitive type"));
            // Checked while the description is read, so that readPrimitive later gets only types
            // that passed isValuePrimitive.
            if (!isValuePrimitive(info.primitiveType)) {
                fail(at, "primitive type " + std::to_string(static_cast<int>(info.primitiveType)) +
                             " cannot type a member or an array");
            }
            break;
        }
        case BinaryType::SystemClass:
            info.className = lengthPrefixedString("system class name");
            break;
        case BinaryType::Class: {
            info.className = lengthPrefixedString("class name");
            const std::size_t at = m_pos;
            info.libraryName = libraryName(i32("library id"), at);
            break;
        }
        default:
            break;
    }
    return info;
}

// Reads one record that defines an object and returns its index. Classes and arrays call back here
// through readSlot, so depth grows by one per level and bounds the use of the call stack.
// Top-level records start at 0, which means that a depth equal to maxDepth is still read. Nulls,
// references and library records are refused here, as readSlot and run deal with them first.
ObjectIndex StreamReader::readObjectRecord(std::size_t depth) {
    const std::size_t at = m_pos;
    if (depth > m_options.maxDepth) {
        fail(at, "records nested more than " + std::to_string(m_options.maxDepth) + " deep");
    }
    const std::uint8_t type = u8("record type");
    switch (static_cast<RecordType>(type)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return readClass(static_cast<RecordType>(type), at, depth);
        case RecordType::BinaryObjectString: {
            const std::int32_t id = i32("string id");
            const ObjectIndex index = m_graph.addString(lengthPrefixedString("string value"));
            registerObject(id, index, at);
            return index;
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return readArray(static_cast<RecordType>(type), at, depth);
        default:
            fail(at, describeRecord(type) + " where an object record was expected");
    }
}

// A game reads the same few classes in every file: the description of a class record already
// read on this thread is reused when the next record's description has the very same bytes and
// its library ids name the same libraries. Saves building the member tables again and again.
struct CachedLayout {
    // Part of the key because the record type decides whether kinds and a library id follow the
    // names; the same bytes under another type would mean something else.
    RecordType type;
    std::vector<std::uint8_t> bytes;  ///< from the class name to the end of the description
    std::vector<std::pair<std::int32_t, std::string>> libraries;  ///< ids used, their names
    std::shared_ptr<const ClassLayout> layout;
};
constexpr std::size_t kCachedLayouts = 16;
constexpr std::size_t kLargestCachedLayout = 1 << 16;  ///< bytes
// One cache per thread, so it needs no lock. The layouts are shared and const, and an entry may be
// dropped while graphs still hold its layout.
thread_local std::vector<CachedLayout> t_layouts;

// On a hit, moves the cursor past the description and returns the shared layout; otherwise leaves
// the cursor alone and returns nullptr. A description shows its own end through its counts and
// lengths, so equal leading bytes mean an equal description.
std::shared_ptr<const ClassLayout> StreamReader::cachedLayout(RecordType type) {
    for (const CachedLayout& c : t_layouts) {
        if (c.type != type || c.bytes.size() > remaining() ||
            std::memcmp(c.bytes.data(), m_bytes.data() + m_pos, c.bytes.size()) != 0) {
            continue;
        }
        bool sameLibraries = true;
        // The bytes contain library ids, not names, and another stream may give id 2 to a
        // different library. Each id used must be defined in this stream under the same name
        // before the layout fits.
        for (const auto& [id, name] : c.libraries) {
            const std::string* known = findLibrary(id);
            sameLibraries = sameLibraries && known && *known == name;
        }
        if (sameLibraries) {
            m_pos += c.bytes.size();
            return c.layout;
        }
    }
    return nullptr;
}

// Must run directly after a description has been parsed, while m_pos marks its end and
// m_libraryUses still lists its ids.
void StreamReader::rememberLayout(RecordType type, std::size_t from,
                                  const std::shared_ptr<const ClassLayout>& layout) {
    if (m_pos - from > kLargestCachedLayout) {
        return;
    }
    // A full cache drops its oldest entry. A hit does not move an entry, so age counts from
    // insertion and not from last use.
    if (t_layouts.size() == kCachedLayouts) {
        t_layouts.erase(t_layouts.begin());
    }
    CachedLayout c{type,
                   {m_bytes.begin() + static_cast<std::ptrdiff_t>(from),
                    m_bytes.begin() + static_cast<std::ptrdiff_t>(m_pos)},
                   {},
                   layout};
    for (std::int32_t id : m_libraryUses) {
        // The lookup cannot return nullptr: libraryName notes an id only after finding it, and
        // libraries are never removed.
        c.libraries.emplace_back(id, *findLibrary(id));
    }
    t_layouts.push_back(std::move(c));
}

// Gets the layout in one of three ways (from an earlier object, from the cache, or by parsing it),
// then creates the object and reads one value per member in layout order.
ObjectIndex StreamReader::readClass(RecordType type, std::size_t at, std::size_t depth) {
    const std::int32_t id = i32("object id");
    std::shared_ptr<const ClassLayout> layout;
    if (type == RecordType::ClassWithId) {
        const std::size_t metaAt = m_pos;
        const std::int32_t metadataId = i32("metadata id");
        const ObjectIndex* described = findObject(metadataId);
        // The id may belong to any earlier class object, even one that was itself written as
        // ClassWithId, because each holds its layout. Strings and arrays have none, hence the
        // check of the kind.
        if (!described || m_graph.at(*described).kind != ObjectKind::Class) {
            fail(metaAt, "ClassWithId refers to class metadata " + std::to_string(metadataId) +
                             ", which no earlier class record defined");
        }
        layout = m_graph.at(*described).layout;
    } else if (auto cached = cachedLayout(type)) {
        layout = std::move(cached);
    } else {
        const std::size_t from = m_pos;
        // Cleared for each description, since class-typed arrays add ids to the list too. Parsing
        // a description reads no nested records, so nothing else adds to it before rememberLayout.
        m_libraryUses.clear();
        auto built = std::make_shared<ClassLayout>();
        built->name = lengthPrefixedString("class name");
        const std::size_t countAt = m_pos;
        const std::int32_t memberCount = count("member count");
        // Each name takes at least its length byte, so a count above the bytes left cannot be true
        // and is refused before the reserve.
        if (static_cast<std::size_t>(memberCount) > remaining()) {
            fail(countAt, "member count " + std::to_string(memberCount) + " exceeds the " +
                              std::to_string(remaining()) + " bytes that remain");
        }
        built->members.reserve(static_cast<std::size_t>(memberCount));
        for (std::int32_t i = 0; i < memberCount; ++i) {
            built->members.push_back({lengthPrefixedString("member name"), {}});
        }
        const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                           type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            need(built->members.size(), "member kinds");
            // All kind bytes come first and only then the extra data of each member, so two passes
            // are needed. For a Primitive and a SystemClass member the order is kind, kind,
            // primitive type, class name.
            for (MemberInfo& m : built->members) {
                m.type.binaryType = readBinaryType("member kind");
            }
            for (MemberInfo& m : built->members) {
                m.type = readAdditionalInfo(m.type.binaryType);
            }
        }  // without types every value is a record of its own, as for an Object member
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            const std::size_t libAt = m_pos;
            built->libraryName = libraryName(i32("library id"), libAt);
        }
        layout = std::move(built);
        rememberLayout(type, from, layout);
    }
    // Needed even though the description was checked: a ClassWithId record has only 9 bytes (type
    // and two ids) yet may name a layout with thousands of members, and repeating it would
    // allocate far more than the file's size.
    if (layout->members.size() > remaining()) {  // every value takes at least one byte
        fail(m_pos, "class " + layout->name + " has " + std::to_string(layout->members.size()) +
                        " member values, only " + std::to_string(remaining()) + " bytes remain");
    }
    const ObjectIndex index = m_graph.addClass(layout);
    // Registered before its members are read, so that a record nested in them can already use this
    // class as its metadata, as in a list whose nodes contain the next node.
    registerObject(id, index, at);
    for (std::uint32_t i = 0; i < layout->members.size(); ++i) {
        const TypeInfo& t = layout->members[i].type;
        if (t.binaryType == BinaryType::Primitive) {
            // The right side of an assignment is evaluated first, so the object is looked up after
            // readPrimitive. That matters for a Decimal, which adds to the graph while it is read.
            m_graph.at(index).values[i] = readPrimitive(t.primitiveType);
        } else {
            storeSlot(index, i, false, readSlot(SlotKind::Member, depth + 1));
        }
    }
    return index;
}

// Reads the array's header, creates it empty, registers it and leaves the items to readItems.
// BinaryArray spells out shape, rank and item kind; the other three record types imply a single
// dimension and give only the length, plus a primitive type for ArraySinglePrimitive.
ObjectIndex StreamReader::readArray(RecordType type, std::size_t at, std::size_t depth) {
    const std::int32_t id = i32("array id");
    TypeInfo itemType;
    ArrayShape shape = ArrayShape::Single;
    std::int32_t length = 0;
    std::size_t lengthAt = 0;
    if (type == RecordType::BinaryArray) {
        const std::size_t shapeAt = m_pos;
        const std::uint8_t s = u8("array shape");
        if (s > static_cast<std::uint8_t>(ArrayShape::RectangularOffset)) {
            fail(shapeAt, "unknown array shape " + std::to_string(s));
        }
        shape = static_cast<ArrayShape>(s);
        const std::size_t rankAt = m_pos;
        const std::int32_t rank = i32("array rank");
        // Other shapes or ranks carry further lengths or lower bounds that are not parsed here, so
        // reading on would take those fields for items.
        if ((shape != ArrayShape::Single && shape != ArrayShape::Jagged) || rank != 1) {
            fail(rankAt, "only single-dimension zero-based arrays are read (shape " +
                             std::to_string(s) + ", rank " + std::to_string(rank) + ")");
        }
        lengthAt = m_pos;
        length = count("array length");
        itemType = readAdditionalInfo(readBinaryType("array item kind"));
    } else {
        lengthAt = m_pos;
        length = count("array length");
        if (type == RecordType::ArraySinglePrimitive) {
            itemType = readAdditionalInfo(BinaryType::Primitive);
        } else if (type == RecordType::ArraySingleString) {
            itemType = TypeInfo::string();
        } else {
            itemType = TypeInfo::object();
        }
    }
    // Created with length 0 because the length has not been checked against any limit yet;
    // readItems makes room once it has.
    const ObjectIndex index = m_graph.addArray(std::move(itemType), 0);
    m_graph.at(index).shape = shape;
    registerObject(id, index, at);
    readItems(index, length, lengthAt, depth);
    return index;
}

// [SECTION] Slots and values

Value StreamReader::readPrimitive(PrimitiveType type) {
    const std::size_t at = m_pos;
    switch (type) {
        case PrimitiveType::Boolean:
            return Value::primitive(type, u8("Boolean value") != 0 ? 1 : 0);
        case PrimitiveType::Char: {
            const std::uint8_t lead = m_bytes.size() > m_pos ? m_bytes[m_pos] : 0;
            // The lead byte gives the length of the UTF-8 sequence: 0xC3 shifted right by 5 is 6,
            // so two bytes. They are stored with the first byte lowest, C3 A9 becoming 0xA9C3, not
            // as a code point. At the end of the stream lead is 0 and n is 1, so littleEndian
            // reports the missing byte.
            std::size_t n = lead < 0x80           ? 1
                            : (lead >> 5) == 0x6  ? 2
                            : (lead >> 4) == 0xe  ? 3
                            : (lead >> 3) == 0x1e ? 4
                                                  : 0;
            if (n == 0 && remaining() > 0) [[unlikely]] {
                fail(at, "Char value does not start a UTF-8 sequence");
            }
            return Value::primitive(type, littleEndian(n == 0 ? 1 : n, "Char value"));
        }
        case PrimitiveType::Decimal:
            return m_graph.addDecimal(lengthPrefixedString("Decimal value"));
        default: {
            const std::size_t size = fixedPrimitiveSize(type);
            if (size == 0) [[unlikely]] {
                failNoValue(at, type);
            }
            return Value::primitive(type, littleEndian(size, "primitive value"));
        }
    }
}

// Reads what fills one slot but does not store it, since a null run covers several slots and a
// reference has no target yet. Library records may precede the value and take no slot, so they are
// consumed first.
SlotRead StreamReader::readSlot(SlotKind kind, std::size_t depth) {
    while (remaining() > 0 &&
           m_bytes[m_pos] == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
        readLibrary();
    }
    const std::size_t at = m_pos;
    if (remaining() == 0) {
        fail(at, "stream ends where a value was expected");
    }
    const std::uint8_t type = m_bytes[m_pos];
    SlotRead read;
    switch (static_cast<RecordType>(type)) {
        case RecordType::MemberReference:
            ++m_pos;
            read.pending = true;
            read.refOffset = at;
            read.refId = i32("referenced id");
            return read;
        case RecordType::ObjectNull:
            ++m_pos;
            // An item null counts as a run of one, which lets readItems skip the slot. A member
            // null keeps nullRun at 0 and is stored as the default Value.
            if (kind == SlotKind::Item) {
                read.nullRun = 1;
            }
            return read;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            if (kind != SlotKind::Item) {
                fail(at, describeRecord(type) + " outside an array");
            }
            ++m_pos;
            const std::int32_t n = type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)
                                       ? count("null count")
                                       : u8("null count");
            // Refused because nullRun 0 means "no run": readItems would store a null and move on
            // one slot for a record that claims none.
            if (n == 0) {
                fail(at, "a run of 0 nulls");
            }
            read.nullRun = static_cast<std::uint32_t>(n);
            return read;
        }
        case RecordType::MemberPrimitiveTyped: {
            ++m_pos;
            const std::size_t typeAt = m_pos;
            const auto primitive = static_cast<PrimitiveType>(u8("primitive type"));
            if (!isValuePrimitive(primitive)) {
                fail(typeAt, "MemberPrimitiveTyped of primitive type " +
                                 std::to_string(static_cast<int>(primitive)));
            }
            read.value = readPrimitive(primitive);
            return read;
        }
        default:
            // The cursor still stands on the record byte, because readObjectRecord reads it again
            // and rejects types that define no object.
            read.value = Value::object(readObjectRecord(depth));
            return read;
    }
}

// Stores a finished value or queues a reference, whose slot keeps its initial value until run
// resolves it. The owner is looked up here, after the slot was read, as reading may have moved it.
void StreamReader::storeSlot(ObjectIndex owner, std::uint32_t slot, bool item,
                             const SlotRead& read) {
    if (read.pending) {
        m_pending.push_back({owner, slot, item, read.refId, read.refOffset});
        return;
    }
    Object& o = m_graph.at(owner);
    (item ? o.items : o.values)[slot] = read.value;
}

void StreamReader::readItems(ObjectIndex array, std::int32_t length, std::size_t lengthAt,
                             std::size_t depth) {
    const std::size_t at = lengthAt;
    // Copied: reading items in place adds objects, which may move the array's record.
    const BinaryType itemKind = m_graph.at(array).itemType.binaryType;
    const PrimitiveType primitive = m_graph.at(array).itemType.primitiveType;
    const auto n = static_cast<std::size_t>(length);
    if (itemKind == BinaryType::Primitive) {
        const std::size_t size = fixedPrimitiveSize(primitive);
        // Dividing avoids an overflow in n * size. With 100 bytes left and 8-byte items the limit
        // is 12, so 13 are refused. Types without a fixed size count as one byte each, the least
        // they can take.
        if (n > remaining() / (size == 0 ? 1 : size)) {
            fail(at, "array of " + std::to_string(n) + " " + primitiveTypeName(primitive) +
                         " values exceeds the " + std::to_string(remaining()) +
                         " bytes that remain");
        }
        // Filled apart from the graph and moved in at the end, so no reference into the graph is
        // held while a Decimal item adds to it.
        std::vector<Value> items;
        items.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            items.push_back(readPrimitive(primitive));
        }
        m_graph.at(array).items = std::move(items);
        return;
    }
    // These arrays need a limit of their own, since a null run fills many slots from few bytes and
    // the stream's size bounds nothing. The subtraction cannot wrap because the sum is raised only
    // after this test.
    if (n > m_options.maxArraySlots - m_arraySlots) {
        fail(at, "array of " + std::to_string(n) + " slots: a stream may hold at most " +
                     std::to_string(m_options.maxArraySlots) + " array slots");
    }
    m_arraySlots += n;
    m_graph.at(array).items.resize(n);
    for (std::size_t i = 0; i < n;) {
        const std::size_t slotAt = m_pos;
        const SlotRead read = readSlot(SlotKind::Item, depth + 1);
        if (read.nullRun > 0) {
            // With 10 slots and i at 7, a run of 3 ends the array exactly and a run of 4 is
            // refused. Since i is below n here, n - i is at least 1.
            if (read.nullRun > n - i) {
                fail(slotAt, "a run of " + std::to_string(read.nullRun) + " nulls overruns the " +
                                 std::to_string(n - i) + " slots left in the array");
            }
            i += read.nullRun;  // the slots were created null
            continue;
        }
        storeSlot(array, static_cast<std::uint32_t>(i), true, read);
        ++i;
    }
}

// [SECTION] The stream

ReadResult StreamReader::run() {
    ReadResult result;
    try {
        if (remaining() == 0 || m_bytes[0] != 0) {
            fail(0, "the stream does not start with a serialization header");
        }
        ++m_pos;
        const std::int32_t rootId = i32("root id");
        i32("header id");
        const std::size_t versionAt = m_pos;
        const std::int32_t major = i32("major version");
        const std::int32_t minor = i32("minor version");
        if (major != 1 || minor != 0) {
            fail(versionAt, "format version " + std::to_string(major) + "." +
                                std::to_string(minor) + " (only 1.0 is known)");
        }
        m_graph.reserve(32);
        m_pending.reserve(32);
        for (;;) {
            if (remaining() == 0) {
                fail(m_pos, "stream ends before its MessageEnd record");
            }
            const std::uint8_t type = m_bytes[m_pos];
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
                ++m_pos;
                break;
            }
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                readLibrary();
                continue;
            }
            // The index is dropped because top-level objects are found by id, through references
            // or as the root.
            readObjectRecord(0);
        }
        // Waits until the end because a reference may name an object that comes later in the
        // stream, or its own owner, as in a cycle. No objects are added in this loop, so the
        // pointers and references taken stay valid.
        for (const PendingReference& p : m_pending) {
            const ObjectIndex* target = findObject(p.id);
            if (!target) {
                fail(p.offset, "reference to object " + std::to_string(p.id) +
                                   ", which the stream never defines");
            }
            Object& o = m_graph.at(p.owner);
            (p.item ? o.items : o.values)[p.slot] = Value::object(*target);
        }
        const ObjectIndex* root = findObject(rootId);
        if (!root) {
            // Offset 1 is where the root id stands, right after the header's type byte.
            fail(1, "the header names root object " + std::to_string(rootId) +
                        ", which the stream never defines");
        }
        m_graph.root = *root;
        result.trailingBytes = remaining();
        result.graph = std::move(m_graph);
    } catch (const Failure& f) {
        result.error = {f.offset, f.message};
    }
    return result;
}

}  // namespace

// The reader lives only for this call, so keeping a reference to options is enough even when the
// caller uses the default argument. The bytes, too, need to stay valid only until it returns.
ReadResult readGraph(std::span<const std::uint8_t> bytes, const ReaderOptions& options) {
    return StreamReader(bytes, options).run();
}

}  // namespace engine::nrbf
