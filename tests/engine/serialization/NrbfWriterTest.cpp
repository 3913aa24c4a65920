// tests/engine/serialization/NrbfWriterTest.cpp
#include "engine/serialization/NrbfWriter.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/serialization/NrbfReader.h"
#include "tests/engine/serialization/NrbfTestBytes.h"

namespace {

using namespace engine::nrbf;
using test::ByteBuilder;

// Checks writeGraph by comparing its output with exact bytes, or by reading it back with readGraph
// and inspecting the new graph. The graphs come from fixture files or are built by hand: Sample
// supplies a holder, an array and items for the tests of null runs, shared objects and strings,
// while the later tests build layouts of their own. Ids in the expected bytes follow the order in
// which the writer hands them out, so a change to a graph's shape or to the order of its members
// shifts them.
TEST(NrbfWriter, WritesTheSampleFilesBackByteForByte) {
    for (const char* name :
         {"profile-walkthrough.Gd", "promo-walkthrough.Gd", "profile-first-start-old-members.Gd"}) {
        SCOPED_TRACE(name);
        const test::Bytes original = test::nrbfFixture(name);
        const auto read = readGraph(original);
        ASSERT_TRUE(read) << read.error.message;
        const auto written = writeGraph(*read.graph);
        ASSERT_TRUE(written) << written.error;
        EXPECT_EQ(written.bytes, original);
    }
}

// Item { int ID } objects in a Holder { Item[] items; string a; string b }.
struct Sample {
    Graph graph;
    // One layout instance serves each item that add makes, so the items differ only in their ID
    // value.
    std::shared_ptr<ClassLayout> item = std::make_shared<ClassLayout>();
    ObjectIndex array = 0;

    // Makes the holder the root and points its first member at an array of the given length. Slots
    // that a test leaves alone are written as nulls.
    explicit Sample(std::size_t slots) {
        auto holder = std::make_shared<ClassLayout>();
        *holder = {"Holder",
                   "Lib",
                   {{"items", TypeInfo{BinaryType::Class, PrimitiveType::Null, "Item[]", "Lib"}},
                    {"a", TypeInfo::string()},
                    {"b", TypeInfo::string()}}};
        *item = {"Item", "Lib", {{"ID", TypeInfo::primitive(PrimitiveType::Int32)}}};
        graph.root = graph.addClass(holder);
        array = graph.addArray(TypeInfo::userClass("Item", "Lib"), slots);
        graph.at(graph.root).values[0] = Value::object(array);
    }
    ObjectIndex add(std::int32_t id) {
        const ObjectIndex i = graph.addClass(item);
        graph.at(i).values[0] = Value::int32(id);
        return i;
    }
    // Uses EXPECT because a fatal assertion needs a function that returns void. After a failure
    // the bytes are still returned, and the caller's comparison runs as well.
    std::vector<std::uint8_t> bytes() {
        auto result = writeGraph(graph);
        EXPECT_TRUE(result) << result.error;
        return result.bytes;
    }
};

// The first `n` bytes after the array record's head: the records that stand for its slots.
test::Bytes slotRecords(const test::Bytes& stream, std::size_t n) {
    // The trailing 2 is the library id, handed out right after the root's 1. The length prefix
    // keeps the search off the holder's own member type, since "Item[]" is written with length 6
    // and "Item" with 4.
    const test::Bytes arrayHead = ByteBuilder().u8(4).lps("Item").i32(2).bytes();
    auto at = std::search(stream.begin(), stream.end(), arrayHead.begin(), arrayHead.end());
    EXPECT_NE(at, stream.end());
    const auto left = static_cast<std::size_t>(stream.end() - at) - arrayHead.size();
    at += static_cast<std::ptrdiff_t>(arrayHead.size());
    // Asking for more than remains gives everything up to the end of the stream, which lets a
    // caller check that nothing else follows the slots.
    return test::Bytes(at, at + static_cast<std::ptrdiff_t>(std::min(n, left)));
}

TEST(NrbfWriter, WritesNullSlotsAsRunsTheWayTheStandardWriterDoes) {
    struct Case {
        const char* why;
        std::size_t slots;
        test::Bytes records;
    };
    // A run of 2 to 255 nulls has its count in one byte after 13, and a longer one has four bytes,
    // low byte first, after 14: 298 is 42 + 1 * 256, hence 42, 1, 0, 0.
    const Case cases[] = {
        {"one null", 1, {10}},
        {"a short run", 2, {13, 2}},
        {"the longest short run", 255, {13, 255}},
        {"the shortest long run", 256, {14, 0, 1, 0, 0}},
        {"a long run", 298, {14, 42, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Sample s(c.slots);
        test::Bytes withEnd = c.records;
        withEnd.push_back(11);  // nothing but the message end after them
        EXPECT_EQ(slotRecords(s.bytes(), 100), withEnd);
    }
}

TEST(NrbfWriter, WritesASharedObjectOnceAndSpendsIdsAsTheStandardWriterDoes) {
    Sample s(5);
    const ObjectIndex a = s.add(1), b = s.add(2), c = s.add(3);
    auto& items = s.graph.at(s.array).items;
    // The second a follows a directly and the third comes after b, so both ways of meeting a known
    // object again are covered.
    items = {Value::object(a), Value::object(a), Value::object(b), Value::object(a),
             Value::object(c)};
    const test::Bytes bytes = s.bytes();
    // Root 1, library 2, array 3; a 4; a again is the object looked up last; b 5; a again
    // after b spends id 6; c 7.
    const test::Bytes expected =
        ByteBuilder().u8(9).i32(4).u8(9).i32(4).u8(9).i32(5).u8(9).i32(4).u8(9).i32(7).bytes();
    // Each slot takes five bytes, a 9 and an id, so 25 bytes are compared. The items' own records
    // come later in the stream and are left out.
    EXPECT_EQ(slotRecords(bytes, expected.size()), expected);
    const auto back = readGraph(bytes);
    ASSERT_TRUE(back) << back.error.message;
    const Object& array = *back.graph->target(*back.graph->at(back.graph->root).member("items"));
    // Equal values here mean the same object index, so the two slots still share one object and do
    // not hold two equal copies.
    EXPECT_EQ(array.items[0], array.items[3]);
    EXPECT_EQ(back.graph->size(), 5u);  // root, array and three items: each written once
}

TEST(NrbfWriter, WritesAStringInPlaceOnceThenRefersToIt) {
    Sample s(0);
    const ObjectIndex text = s.graph.addString("same");
    s.graph.at(s.graph.root).values[1] = Value::object(text);
    s.graph.at(s.graph.root).values[2] = Value::object(text);
    const test::Bytes bytes = s.bytes();
    // The empty array still takes id 3. The first use of the text then carries it in a record 6
    // with id 4, and the second is only a reference to 4.
    const test::Bytes expected =
        ByteBuilder().u8(9).i32(3).u8(6).i32(4).lps("same").u8(9).i32(4).bytes();
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end()),
              bytes.end());
}

TEST(NrbfWriter, PutsASecondLibraryJustBeforeItsFirstUser) {
    Graph g;
    auto outer = std::make_shared<ClassLayout>();
    *outer = {"Outer", "A", {{"inner", TypeInfo::userClass("Inner", "B")}}};
    auto inner = std::make_shared<ClassLayout>();
    *inner = {"Inner", "B", {}};
    g.root = g.addClass(outer);
    // The right side of an assignment is evaluated first, so the graph has already grown when at
    // gives its reference.
    g.at(g.root).values[0] = Value::object(g.addClass(inner));
    const auto result = writeGraph(g);
    ASSERT_TRUE(result) << result.error;
    // Library A (2) before the root; B (3) is needed by the root's member type too.
    ByteBuilder expected;
    expected.header().library(2, "A").library(3, "B");
    // The member's type names Inner with library id 3, and the closing 2 is the library of Outer
    // itself.
    expected.u8(5).i32(1).lps("Outer").i32(1).lps("inner").u8(4).lps("Inner").i32(3).i32(2);
    // Inner gets id 4 because the libraries took 2 and 3. Its record has no members and ends with
    // its library id.
    expected.u8(9).i32(4).u8(5).i32(4).lps("Inner").i32(0).i32(3).end();
    EXPECT_EQ(result.bytes, expected.bytes());
}

TEST(NrbfWriter, KeepsFloatBitsAndCyclesThroughARoundTrip) {
    Graph g;
    auto node = std::make_shared<ClassLayout>();
    *node = {"Node",
             "Lib",
             {{"self", TypeInfo::object()},
              {"f", TypeInfo::primitive(PrimitiveType::Single)},
              {"boxed", TypeInfo::object()}}};
    g.root = g.addClass(node);
    // The first bit pattern is a NaN with the sign bit set and the second is negative zero. Both
    // are compared as bits, since as floats a NaN differs from itself and negative zero equals
    // zero.
    g.at(g.root).values = {Value::object(g.root),
                           Value::primitive(PrimitiveType::Single, 0xffc00000u),
                           Value::primitive(PrimitiveType::Single, 0x80000000u)};
    const auto written = writeGraph(g);
    ASSERT_TRUE(written) << written.error;
    const auto back = readGraph(written.bytes);
    ASSERT_TRUE(back) << back.error.message;
    const Object& root = back.graph->at(back.graph->root);
    // Comparing addresses proves the cycle leads back to the root and not to a copy of it.
    EXPECT_EQ(back.graph->target(root.values[0]), &root);
    EXPECT_EQ(root.values[1].bits, 0xffc00000u);
    EXPECT_EQ(root.values[2], Value::primitive(PrimitiveType::Single, 0x80000000u));
}

TEST(NrbfWriter, RefusesAGraphTheFormatCannotHold) {
    Graph g;
    auto box = std::make_shared<ClassLayout>();
    *box = {"Box",
            "Lib",
            {{"n", TypeInfo::primitive(PrimitiveType::Int32)}, {"s", TypeInfo::string()}}};
    g.root = g.addClass(box);
    // Each step puts one wrong value into the same graph, so the message can name only that
    // member. The null in s is allowed.
    g.at(g.root).values = {Value::int64(1), Value::null()};
    EXPECT_EQ(writeGraph(g).error, "Box.n: declared Int32, the value is not one");
    g.at(g.root).values = {Value::int32(1), Value::object(g.root)};
    EXPECT_EQ(writeGraph(g).error, "Box.s: declared String, refers to another kind of object");
    // The graph holds only the box, at one index, so 9 points past its end.
    g.at(g.root).values = {Value::int32(1), Value::object(9)};
    EXPECT_EQ(writeGraph(g).error, "Box.s: refers to object 9 of a graph of 1");
}

TEST(NrbfWriter, ReusesAClassDescriptionOnlyWithTheSameLibraryIds) {
    auto box = std::make_shared<ClassLayout>();
    *box = {"Box", "A", {{"n", TypeInfo::primitive(PrimitiveType::Int32)}}};
    // Both graphs use the same layout object, so anything the writer remembers about it from one
    // write is at hand in the next.
    Graph alone;
    alone.root = alone.addClass(box);
    alone.at(alone.root).values[0] = Value::int32(7);
    const auto first = writeGraph(alone);
    ASSERT_TRUE(first) << first.error;

    // The same class where its library gets another id: library B is named first.
    Graph inside;
    // Here the root is 1, B is 2 and A becomes 3, whereas A is 2 when the box is written alone.
    auto outer = std::make_shared<ClassLayout>();
    *outer = {"Outer", "B", {{"box", TypeInfo::userClass("Box", "A")}}};
    inside.root = inside.addClass(outer);
    const ObjectIndex inner = inside.addClass(box);
    inside.at(inner).values[0] = Value::int32(8);
    inside.at(inside.root).values[0] = Value::object(inner);
    const auto second = writeGraph(inside);
    ASSERT_TRUE(second) << second.error;
    const auto back = readGraph(second.bytes);
    ASSERT_TRUE(back) << back.error.message;
    const Object& boxBack = *back.graph->target(back.graph->at(back.graph->root).values[0]);
    EXPECT_EQ(boxBack.layout->libraryName, "A");
    EXPECT_EQ(boxBack.values[0].asInt32(), 8);

    // Going back to the first graph must give A its old id again, even though the write in between
    // used another.
    EXPECT_EQ(writeGraph(alone).bytes, first.bytes);
}

}  // namespace
