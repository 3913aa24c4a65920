// tests/engine/serialization/NrbfReaderTest.cpp
#include "engine/serialization/NrbfReader.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "tests/engine/serialization/NrbfTestBytes.h"

namespace {

using engine::nrbf::Graph;
using engine::nrbf::Object;
using engine::nrbf::ObjectKind;
using engine::nrbf::PrimitiveType;
using engine::nrbf::readGraph;
using engine::nrbf::Value;
using test::ByteBuilder;

// Builds serialized object streams byte by byte, or loads sample files, and checks the graph the
// reader makes of them or the error it reports. Tests walk from the root object through a lookup
// that finds a member by name and resolves its reference to the target object; the member must
// exist and hold a reference. Small helpers write a class description and stop before the member
// values, so that each test appends its own. For most broken streams the builder marks the byte
// where the fault must be reported.
const Object& follow(const Graph& g, const Object& o, const char* member) {
    const Value* v = o.member(member);
    EXPECT_TRUE(v && v->isObject()) << member;
    return *g.target(*v);
}

TEST(NrbfReader, ReadsTheProfileSampleWithItsListsAndValues) {
    const test::Bytes bytes = test::nrbfFixture("profile-walkthrough.Gd");
    // The stream offset checked at the end holds only for this exact sample, so its size is
    // settled first.
    ASSERT_EQ(bytes.size(), 2180u);
    const auto result = readGraph(bytes);
    ASSERT_TRUE(result) << result.error.message;
    const Graph& g = *result.graph;
    const Object& root = g.at(g.root);
    EXPECT_EQ(root.layout->name, "PlayerDataSerializeable");
    EXPECT_EQ(root.layout->libraryName,
              "CarPark, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(root.layout->members.size(), 44u);
    EXPECT_EQ(root.member("PlayerGold")->asInt32(), 250);
    // Exact equality works here because the stream stores the single's bits and no arithmetic
    // touches them.
    EXPECT_EQ(root.member("SensivityValue")->asSingle(), 0.1f);
    EXPECT_EQ(root.member("fetch_Time")->asInt64(), -2);
    EXPECT_TRUE(root.member("isSoundOn")->asBoolean());

    const Object& cars = follow(g, root, "CarsList");
    EXPECT_EQ(cars.layout->libraryName, "");  // a system class
    EXPECT_EQ(cars.member("_size")->asInt32(), 2);
    const Object& carArray = follow(g, cars, "_items");
    // The list uses two entries of a longer backing array, so slots 2 and 3 are null padding that
    // a consumer must skip by going by _size.
    ASSERT_EQ(carArray.items.size(), 4u);  // the capacity
    EXPECT_TRUE(carArray.items[2].isNull());
    EXPECT_TRUE(carArray.items[3].isNull());
    const Object& car1 = *g.target(carArray.items[0]);
    const Object& car2 = *g.target(carArray.items[1]);
    EXPECT_EQ(car1.member("Speed")->asSingle(), 0.5f);
    EXPECT_EQ(car2.member("ID")->asInt32(), 2);
    EXPECT_TRUE(car2.member("isLocked")->asBoolean());
    // Compared as pointers: both cars must share one layout object, not hold two equal ones.
    EXPECT_EQ(car1.layout, car2.layout);  // the second car came as a ClassWithId
    EXPECT_EQ(car2.streamId, 8);
    EXPECT_EQ(car2.streamOffset, 0x7f2u);
}

TEST(NrbfReader, ReadsThePromoSampleStrings) {
    const auto result = readGraph(test::nrbfFixture("promo-walkthrough.Gd"));
    ASSERT_TRUE(result) << result.error.message;
    const Graph& g = *result.graph;
    const Object& items = follow(g, follow(g, g.at(g.root), "PromoListList"), "_items");
    const Object& promo2 = *g.target(items.items[1]);
    EXPECT_EQ(follow(g, promo2, "gameLink").text, "https://example.com/b");
    EXPECT_EQ(promo2.member("Id")->asInt32(), 2);
}

// A node class: `next` refers to another node, `value` is an Int32.
ByteBuilder& nodeClass(ByteBuilder& b, std::int32_t id) {
    // After the two names come the member kinds, 4 for next and 0 for value, then the details in
    // the same order: class name and library for next, primitive type 8 (Int32) for value. The
    // final 2 is the library of the class itself. The caller must append the values, next before
    // value.
    return b.u8(5)
        .i32(id)
        .lps("Node")
        .i32(2)
        .lps("next")
        .lps("value")
        .u8(4)
        .u8(0)
        .lps("Node")
        .i32(2)
        .u8(8)
        .i32(2);
}

TEST(NrbfReader, ResolvesForwardAndBackwardReferencesIntoACycle) {
    ByteBuilder b;
    b.header().library(2, "Lib");
    nodeClass(b, 1).u8(9).i32(3).i32(7);              // next -> 3, written later
    // Object 3 borrows the class description of object 1, so the record holds only its own id, the
    // id of the describing object and the two values.
    b.u8(1).i32(3).i32(1).u8(9).i32(1).i32(8).end();  // ClassWithId; next -> 1: a cycle
    const auto result = readGraph(b.bytes());
    ASSERT_TRUE(result) << result.error.message;
    const Graph& g = *result.graph;
    const Object& first = g.at(g.root);
    const Object& second = follow(g, first, "next");
    EXPECT_EQ(second.member("value")->asInt32(), 8);
    // Addresses are compared, so a copy of the first node with equal values would not pass.
    EXPECT_EQ(&follow(g, second, "next"), &first);
    EXPECT_EQ(second.layout->libraryName, "Lib");
}

TEST(NrbfReader, AcceptsRecordsWrittenInPlaceNullRunsAndLibrariesBetweenObjects) {
    ByteBuilder b;
    b.header().library(2, "Lib");
    // Holder { object[] items; Node node } with both values written in place.
    b.u8(5).i32(1).lps("Holder").i32(2).lps("items").lps("node").u8(5).u8(4).lps("Node").i32(2).i32(
        2);
    // The slots must add up to nine before node's value can follow: four single records, a run of
    // two, then three more. A wrong count would make the reader take node's record for a slot, or
    // the reverse.
    b.u8(16).i32(3).i32(9);                    // items: ArraySingleObject of 9 slots, in place
    b.u8(8).u8(8).i32(42);                     //   0: a boxed Int32
    b.u8(6).i32(4).lps("caf\xc3\xa9");         //   1: a string
    b.u8(10);                                  //   2: null
    b.u8(13).u8(1);                            //   3: a run of one null
    b.u8(14).i32(2);                           //   4-5: a run of two nulls, long form
    b.u8(9).i32(4);                            //   6: the same string again
    // This record defines a name and fills no slot; slot 7 is still the next one to be written.
    b.library(5, "Other");                     //   a library between two slots
    b.u8(5).i32(6).lps("Leaf").i32(0).i32(5);  // 7: a class of the other library, in place
    b.u8(9).i32(1);                            //   8: the holder itself
    nodeClass(b, 7).u8(10).i32(-3);            // node: in place, next null
    b.end();
    const auto result = readGraph(b.bytes());
    ASSERT_TRUE(result) << result.error.message;
    const Graph& g = *result.graph;
    const Object& holder = g.at(g.root);
    const Object& items = follow(g, holder, "items");
    ASSERT_EQ(items.items.size(), 9u);
    EXPECT_TRUE(items.items[0].is(PrimitiveType::Int32));
    EXPECT_EQ(items.items[0].asInt32(), 42);
    EXPECT_EQ(g.target(items.items[1])->text, "caf\xc3\xa9");
    // One slot comes from the plain null, one from the short run and two from the long run; after
    // reading they look the same.
    for (int i : {2, 3, 4, 5}) {
        EXPECT_TRUE(items.items[i].isNull()) << i;
    }
    // Equal values here mean the same target object, as slot 6 was written as a reference to the
    // string of slot 1.
    EXPECT_EQ(items.items[6], items.items[1]);
    EXPECT_EQ(g.target(items.items[7])->layout->libraryName, "Other");
    EXPECT_EQ(g.target(items.items[8]), &holder);
    EXPECT_EQ(follow(g, holder, "node").member("value")->asInt32(), -3);
}

TEST(NrbfReader, ReadsClassesWithoutMemberTypesAndTypedArrays) {
    ByteBuilder b;
    b.header().library(2, "Lib");
    // Without member types the reader can't know what to expect, so each of the three values has
    // to be a complete record that states its own type.
    b.u8(3).i32(1).lps("Bag").i32(3).lps("n").lps("numbers").lps("words").i32(2);  // untyped
    b.u8(8).u8(11).i32(0x7fc00001);                              // n: a Single NaN with a payload
    // Each Int64 is written as two 32-bit halves, low half first: -1 and -1 set all 64 bits and
    // give -1, while 0 and 1 give 1 * 2^32.
    b.u8(15).i32(3).i32(2).u8(9).i32(-1).i32(-1).i32(0).i32(1);  // Int64[2]: -1, 2^32
    b.u8(17).i32(4).i32(3).u8(6).i32(5).lps("").u8(10).u8(9).i32(5);  // string[3]: "", null, ""
    b.end();
    const auto result = readGraph(b.bytes());
    ASSERT_TRUE(result) << result.error.message;
    const Graph& g = *result.graph;
    const Object& bag = g.at(g.root);
    // The raw bits are compared because a NaN is unequal even to itself, and only the bits show
    // that the payload survived.
    EXPECT_EQ(bag.member("n")->bits, 0x7fc00001u);
    EXPECT_TRUE(std::isnan(bag.member("n")->asSingle()));
    const Object& numbers = follow(g, bag, "numbers");
    ASSERT_EQ(numbers.items.size(), 2u);
    EXPECT_EQ(numbers.items[0].asInt64(), -1);
    EXPECT_EQ(numbers.items[1].asInt64(), std::int64_t{1} << 32);
    const Object& words = follow(g, bag, "words");
    // The third slot refers back to object 5, defined in the first slot, so both resolve to one
    // string.
    EXPECT_EQ(words.items[0], words.items[2]);
    EXPECT_TRUE(words.items[1].isNull());
}

TEST(NrbfReader, ToleratesBytesAfterTheMessageEnd) {
    test::Bytes bytes = test::nrbfFixture("promo-walkthrough.Gd");
    // The bytes land behind the end record of a complete file, so reading succeeds and they are
    // merely counted.
    bytes.insert(bytes.end(), {1, 2, 3});
    const auto result = readGraph(bytes);
    ASSERT_TRUE(result) << result.error.message;
    EXPECT_EQ(result.trailingBytes, 3u);
}

// One broken stream and the error it must cause. The message is a fragment to be found in the
// reader's text, not the whole of it.
struct BadStream {
    const char* why;
    test::Bytes bytes;
    std::size_t offset;  ///< where the reader must report the fault
    const char* message;
};

// A stream of a header, a library and what `body` adds; the fault's offset is the builder's mark.
BadStream bad(const char* why, const char* message, const std::function<void(ByteBuilder&)>& body) {
    ByteBuilder b;
    b.header().library(2, "Lib");
    body(b);
    return {why, b.bytes(), b.marked(), message};
}

// The root record of the class Box { object o; }, up to its one value.
void box(ByteBuilder& b) {
    // The member is declared as an object, so a record of varying kind can follow as its value: a
    // null, a reference, a string or an array.
    b.u8(5).i32(1).lps("Box").i32(1).lps("o").u8(2).i32(2);
}

TEST(NrbfReader, RefusesBrokenStreamsSayingWhatAndWhere) {
    // The streams with a fixed offset count it by hand. In the version case the record byte, the
    // root id and the header id take 1 + 4 + 4 bytes, so the version begins at 9; the missing root
    // is reported at its id, right after the record byte.
    const BadStream cases[] = {
        {"not a stream", {1, 2, 3}, 0, "does not start with a serialization header"},
        {"an unknown format version",
         ByteBuilder().u8(0).i32(1).i32(-1).i32(2).i32(0).end().bytes(), 9, "format version 2.0"},
        {"a root that is not in the stream",
         ByteBuilder().header(5).library(2, "Lib").u8(6).i32(1).lps("x").end().bytes(), 1,
         "root object 5"},
        bad("no message end", "stream ends before its MessageEnd",
            [](ByteBuilder& b) {
                box(b);
                b.u8(10).mark();
            }),
        bad("a reference nobody defines", "reference to object 77, which the stream never defines",
            [](ByteBuilder& b) {
                box(b);
                // That object 77 is missing shows only at the end of the stream, yet the error
                // must point back to the reference that asked for it.
                b.mark().u8(9).i32(77).end();
            }),
        bad("an id used twice", "object id 1 is used twice",
            [](ByteBuilder& b) {
                box(b);
                // The value refers to object 1 itself, which is valid; the fault is the second Box
                // after it, which claims id 1 again.
                b.u8(9).i32(1).mark();
                box(b);
                b.u8(10).end();
            }),
        bad("metadata that was never described", "no earlier class record defined",
            [](ByteBuilder& b) { b.u8(1).i32(1).mark().i32(9).end(); }),
        bad("a library that was never named", "library id 3 is not defined",
            [](ByteBuilder& b) { b.u8(5).i32(1).lps("Box").i32(0).mark().i32(3).end(); }),
        bad("a member count larger than the file", "member count 1000000 exceeds",
            [](ByteBuilder& b) { b.u8(5).i32(1).lps("Box").mark().i32(1000000).u8(0); }),
        bad("a string longer than the file", "length 16383 exceeds the 1 bytes that remain",
            [](ByteBuilder& b) {
                box(b);
                // Length prefixes carry seven bits a byte, lowest first, so 0xff 0x7f is 127 + 127
                // * 128 = 16383, with a single byte left to read.
                b.u8(6).i32(3).mark().u8(0xff).u8(0x7f).u8('a');
            }),
        bad("a length prefix beyond 2^31-1", "length prefix above 2^31-1",
            [](ByteBuilder& b) {
                box(b);
                // The fifth byte adds 8 * 2^28 = 2^31, one more than the largest length allowed.
                b.u8(6).i32(3).mark().u8(0x80).u8(0x80).u8(0x80).u8(0x80).u8(0x08);
            }),
        bad("a huge empty array", "a stream may hold at most",
            [](ByteBuilder& b) {
                box(b);
                // A single null run could fill all these slots in a few bytes, so comparing the
                // count with the file size proves nothing; a fixed upper limit has to refuse the
                // array before it is allocated.
                b.u8(16).i32(3).mark().i32(0x7fffffff).u8(14).i32(0x7fffffff).end();
            }),
        bad("a null run past the end of its array", "a run of 3 nulls overruns the 2 slots",
            [](ByteBuilder& b) {
                box(b);
                b.u8(16).i32(3).i32(2).mark().u8(13).u8(3).end();
            }),
        bad("a null run as a member value", "ObjectNullMultiple256 outside an array",
            [](ByteBuilder& b) {
                box(b);
                b.mark().u8(13).u8(2).end();
            }),
        bad("a primitive array larger than the file", "array of 1000 Int32 values exceeds",
            [](ByteBuilder& b) {
                box(b);
                // A thousand Int32 values need 4000 bytes, while only one value and the end record
                // follow the count.
                b.u8(15).i32(3).mark().i32(1000).u8(8).i32(1).end();
            }),
        bad("a multi-dimensional array", "only single-dimension",
            [](ByteBuilder& b) {
                box(b);
                b.u8(7).i32(3).u8(2).mark().i32(2).i32(1).i32(1).end();
            }),
        bad("a remoting call", "MethodCall where an object record was expected",
            [](ByteBuilder& b) { b.mark().u8(21).i32(0); }),
        bad("an unknown member kind", "unknown member kind 9",
            [](ByteBuilder& b) { b.u8(5).i32(1).lps("Box").i32(1).lps("o").mark().u8(9); }),
    };
    for (const BadStream& c : cases) {
        SCOPED_TRACE(c.why);
        const auto result = readGraph(c.bytes);
        ASSERT_FALSE(result);
        // Three checks on each error: the exact offset, the expected fragment, and a text that
        // opens with that same offset. Searching backwards from position 0 can match only at the
        // very start, and the space after the number keeps "at byte 1" from accepting "at byte
        // 10".
        EXPECT_EQ(result.error.offset, c.offset) << result.error.message;
        EXPECT_NE(result.error.message.find(c.message), std::string::npos) << result.error.message;
        EXPECT_EQ(result.error.message.rfind("at byte " + std::to_string(c.offset) + " ", 0), 0u)
            << result.error.message;
    }
}

TEST(NrbfReader, RefusesNestingDeeperThanItsLimit) {
    ByteBuilder b;
    b.header().library(2, "Lib");
    // Each array takes a new id, so no duplicate id can be reported first. There is no end record,
    // because the reader must give up at its depth limit long before it gets there.
    for (int i = 0; i < 100000; ++i) {  // each object[1] holds the next in place
        b.u8(16).i32(i + 1).i32(1);
    }
    const auto result = readGraph(b.bytes());
    ASSERT_FALSE(result);
    EXPECT_NE(result.error.message.find("nested more than 64 deep"), std::string::npos);
}

TEST(NrbfReader, AClassDescriptionSeenBeforeIsReusedOnlyWithTheSameLibraryNames) {
    auto stream = [](const char* library) {
        ByteBuilder b;
        b.header().library(2, library);
        // These bytes name the library only by its id 2, so they are identical in each stream; the
        // name that tells the streams apart stands in the library record before them.
        b.u8(5).i32(1).lps("Box").i32(1).lps("n").u8(0).u8(8).i32(2).i32(7).end();
        return b.bytes();
    };
    // Going back to "First" shows that neither the first description nor the second one is handed
    // out for the wrong library.
    for (const char* library : {"First", "Second", "First"}) {
        SCOPED_TRACE(library);
        const auto result = readGraph(stream(library));
        ASSERT_TRUE(result) << result.error.message;
        EXPECT_EQ(result.graph->at(result.graph->root).layout->libraryName, library);
    }
    // The same description bytes in a stream that never names library 2.
    ByteBuilder orphan;
    // The loop has already read this same description successfully, so accepting it here would
    // mean that knowledge from an earlier stream had stood in for the library this one lacks.
    orphan.header().u8(5).i32(1).lps("Box").i32(1).lps("n").u8(0).u8(8).i32(2).i32(7).end();
    EXPECT_FALSE(readGraph(orphan.bytes()));
}

}  // namespace
