// tests/game/core/ProfileCodecTest.cpp
#include "game/core/ProfileCodec.h"

#include <bit>
#include <limits>

#include <gtest/gtest.h>

#include "tests/game/core/ProfileTestData.h"

namespace {

using game::PlayerCar;
using game::PlayerDataSerializeable;

// The profile of the format notes' walk-through: initial values except three members, two cars,
// one environment, each list filled by Add.
PlayerDataSerializeable walkthroughProfile() {
    PlayerDataSerializeable p;
    p.PlayerGold = 250;
    p.SensivityValue = 0.1f;
    p.fetch_Time = -2;
    // Starts from an empty list, not from whatever a new profile holds. This matters for the byte
    // comparisons, since the file stores the list's backing array and not just its elements: two
    // cars added this way sit in an array of 4.
    p.CarsList = {};
    PlayerCar first;
    first.ID = 1;
    first.Speed = 0.5f;
    PlayerCar second;
    second.ID = 2;
    second.isLocked = true;
    p.CarsList.push_back(first);
    p.CarsList.push_back(second);
    p.envioronmentList = {};
    p.envioronmentList.push_back({1, 0, false});
    return p;
}

TEST(ProfileCodec, WritesTheProfileAndPromoExactlyAsThePlatformDoes) {
    // The expected bytes come from a sample file, not from our own decoder, so a mistake shared by
    // encoder and decoder cannot hide here.
    EXPECT_EQ(game::encodeProfile(walkthroughProfile()),
              test::sampleFile("profile-walkthrough.Gd"));

    game::PromoDataSrialized promo;
    promo.PromoListList = {};
    promo.PromoListList.push_back({1, "https://example.com/a", false});
    promo.PromoListList.push_back({2, "https://example.com/b", true});
    EXPECT_EQ(game::encodePromo(promo), test::sampleFile("promo-walkthrough.Gd"));
}

// The same sample read the other way, with no use of the encoder.
TEST(ProfileCodec, ReadsThePlatformsFileIntoTheSameProfile) {
    const auto decoded = game::decodeProfile(test::sampleFile("profile-walkthrough.Gd"));
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.value, walkthroughProfile());
}

TEST(ProfileCodec, KeepsEveryValueThroughAWriteAndARead) {
    PlayerDataSerializeable p = walkthroughProfile();
    p.PlayerGold = std::numeric_limits<std::int32_t>::min();
    p.PlayerCash = std::numeric_limits<std::int32_t>::max();
    p.fetch_Time = std::numeric_limits<std::int64_t>::max();
    p.SensivityValue = std::bit_cast<float>(0xffc00000u);     // the platform's NaN
    p.SensitivityValue2 = std::bit_cast<float>(0x7f800001u);  // a signalling NaN
    p.BestTime = -0.0f;
    p.CarsList[0].N2O = std::numeric_limits<float>::infinity();
    p.CarsList[1].Control = std::bit_cast<float>(0x00000001u);  // the smallest denormal
    // A null list is a different thing from an empty one and has to come back as null.
    p.envioronmentList = game::ProfileList<game::PlayerEnvironment>::null();
    // Keeps the two cars but sets a capacity of 10 and a version of 77, numbers that adding two
    // elements would not produce, so they must have travelled through the file.
    p.CarsList = game::ProfileList<PlayerCar>::restored(p.CarsList.items(), 10, 77);
    auto back = game::decodeProfile(game::encodeProfile(p));
    ASSERT_TRUE(back) << back.error;
    // Compared as bits: NaN != NaN, and -0.0 == 0.0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.value->SensivityValue), 0xffc00000u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.value->SensitivityValue2), 0x7f800001u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.value->BestTime), 0x80000000u);
    // Both NaNs have been checked by their bits and are now zeroed on both sides, since a NaN
    // would make the whole-profile comparison fail. The infinity and the -0.0 equal themselves and
    // can stay.
    back.value->SensivityValue = p.SensivityValue = 0;
    back.value->SensitivityValue2 = p.SensitivityValue2 = 0;
    EXPECT_EQ(*back.value, p);
    EXPECT_EQ(back.value->CarsList.capacity(), 10);
    EXPECT_EQ(back.value->CarsList.version(), 77);
    EXPECT_TRUE(back.value->envioronmentList.isNull());
}

TEST(ProfileCodec, MatchesMembersByNameAndSkipsUnknownOnes) {
    using namespace engine::nrbf;
    auto read = readGraph(game::encodeProfile(walkthroughProfile()));
    ASSERT_TRUE(read);
    Graph& g = *read.graph;
    Object& root = g.at(g.root);
    // The layout is edited as a copy and put in place once it is complete.
    auto reversed = std::make_shared<ClassLayout>(*root.layout);
    // Member descriptions and values are parallel lists, so whatever is done to one must be done
    // to the other: both are reversed here, and both get one extra entry at the end. A decoder
    // that went by position would now read the wrong members.
    std::reverse(reversed->members.begin(), reversed->members.end());
    reversed->members.push_back({"addedLater", TypeInfo::primitive(PrimitiveType::Int64)});
    // The library name changes too, to show that a profile is not tied to the build that wrote it.
    reversed->libraryName = "AnotherBuild, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
    std::reverse(root.values.begin(), root.values.end());
    root.values.push_back(Value::int64(5));
    root.layout = reversed;
    const auto decoded = game::decodeProfile(writeGraph(g).bytes);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.value, walkthroughProfile());
}

TEST(ProfileCodec, AMemberMissingFromAnOlderFileReadsAsZeroNotAsItsInitialValue) {
    // Leaves out one member of each kind that matters: a flag, a number and a list. They read as
    // false, 0 and null, whatever a newly constructed profile would hold.
    const test::Bytes older =
        test::withoutMembers(game::encodeProfile(walkthroughProfile()), "PlayerDataSerializeable",
                             {"isSoundOn", "BestTime", "CarsList"});
    const auto decoded = game::decodeProfile(older);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_FALSE(decoded.value->isSoundOn);
    EXPECT_EQ(decoded.value->BestTime, 0.0f);
    EXPECT_TRUE(decoded.value->CarsList.isNull());
    // A member that is present keeps its value, so the gaps do not disturb their neighbours.
    EXPECT_EQ(decoded.value->PlayerGold, 250);
}

// The message is a part of the expected error, looked up with find(), so the decoder may put more
// text around it.
struct Unreadable {
    const char* why;
    test::Bytes bytes;
    const char* message;
};

TEST(ProfileCodec, RefusesFilesThatAreNoProfileSayingWhy) {
    using namespace engine::nrbf;
    const test::Bytes good = game::encodeProfile(walkthroughProfile());
    // Reads the good file anew for each change, so no case sees another's damage. Writing the
    // graph back gives a well-formed stream, which leaves the refusal to the profile's own checks
    // and not to the stream reader.
    auto edit = [&](auto change) {
        auto read = readGraph(good);
        change(*read.graph);
        return writeGraph(*read.graph).bytes;
    };
    // Follows the root's member to the list object, whose values[0] refers to the backing array
    // and values[1] is _size. The return type is spelled out because a plain lambda would return a
    // copy, and edits to it would be lost.
    auto listOf = [](Graph& g, const char* member) -> Object& {
        return g.at(g.at(g.root).member(member)->objectIndex());
    };
    // In the "cut short" row, the string's length takes the single byte at 964, so of the 1000
    // bytes kept 1000 - 965 = 35 remain, too few for a name of 118. In the _size row, 5 is claimed
    // over a backing array of 4.
    const Unreadable cases[] = {
        {"another root class", test::sampleFile("promo-walkthrough.Gd"),
         "the file holds a PromoDataSrialized, not a PlayerDataSerializeable"},
        {"cut short", test::Bytes(good.begin(), good.begin() + 1000),
         "at byte 964 (0x3c4): system class name: length 118 exceeds the 35 bytes that remain"},
        {"a member of another type", edit([](Graph& g) {
             auto layout = std::make_shared<ClassLayout>(*g.at(g.root).layout);
             layout->members[0].type = TypeInfo::primitive(PrimitiveType::Int64);
             g.at(g.root).layout = layout;
             // The value changes along with the declared type, so that the stream agrees with
             // itself and just the codec's expectation of Int32 is broken.
             g.at(g.root).values[0] = Value::int64(1);
         }),
         "PlayerDataSerializeable.PlayerGold is a Int64, expected Int32 (record at byte 85)"},
        {"more elements than the array holds",
         edit([&](Graph& g) { listOf(g, "CarsList").values[1] = Value::int32(5); }),
         "PlayerDataSerializeable.CarsList._size is 5 for an array of 4"},
        {"an element of another class", edit([&](Graph& g) {
             Object& cars = g.at(listOf(g, "CarsList").values[0].objectIndex());
             Object& envs = g.at(listOf(g, "envioronmentList").values[0].objectIndex());
             // Points the first car's slot at the first environment: a valid reference to an
             // object of the wrong class.
             cars.items[0] = envs.items[0];
         }),
         "PlayerDataSerializeable.CarsList[0] is a PlayerEnvironment, expected a PlayerCar"},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.why);
        const auto decoded = game::decodeProfile(c.bytes);
        ASSERT_FALSE(decoded);
        EXPECT_NE(decoded.error.find(c.message), std::string::npos) << decoded.error;
    }
}

TEST(ProfileCodec, ANullVehicleOrEnvironmentIsReadAsNullAndWrittenBackTheSame) {
    using namespace engine::nrbf;
    PlayerDataSerializeable p = walkthroughProfile();
    // With a second environment, each list has one null and one real element: the null comes first
    // among the cars and last among the environments.
    p.envioronmentList.push_back({2, 500, true});
    auto read = readGraph(game::encodeProfile(p));
    Graph& g = *read.graph;
    // Goes one step further than the list object, through values[0], to the backing array that
    // holds the elements.
    auto arrayOf = [&](const char* member) -> Object& {
        return g.at(g.at(g.at(g.root).member(member)->objectIndex()).values[0].objectIndex());
    };
    arrayOf("CarsList").items[0] = Value::null();
    arrayOf("envioronmentList").items[1] = Value::null();
    const test::Bytes withNulls = writeGraph(g).bytes;

    const auto decoded = game::decodeProfile(withNulls);
    ASSERT_TRUE(decoded) << decoded.error;
    const PlayerDataSerializeable& back = *decoded.value;
    // Null elements keep their places and are reported by index, so the real car is still at index
    // 1 and not moved down to 0.
    EXPECT_EQ(back.CarsList.nullSlots(), std::vector<std::size_t>{0});
    EXPECT_EQ(back.CarsList[1], p.CarsList[1]);
    EXPECT_EQ(back.envioronmentList.nullSlots(), std::vector<std::size_t>{1});
    EXPECT_EQ(back.envioronmentList[0], p.envioronmentList[0]);
    // Comparing bytes shows that the nulls are written again as nulls, not as default-constructed
    // elements.
    EXPECT_EQ(game::encodeProfile(back), withNulls);
}

// Unlike cars and environments, a promo list may not hold a null element: the whole file is
// refused, and the message names the slot.
TEST(ProfileCodec, ANullPromoIsRefused) {
    game::PromoDataSrialized promo;
    promo.PromoListList = {};
    promo.PromoListList.push_back({1, "https://example.com/a", false});
    auto read = engine::nrbf::readGraph(game::encodePromo(promo));
    engine::nrbf::Graph& g = *read.graph;
    const auto list = g.at(g.root).member("PromoListList")->objectIndex();
    g.at(g.at(list).values[0].objectIndex()).items[0] = engine::nrbf::Value::null();
    const auto decoded = game::decodePromo(engine::nrbf::writeGraph(g).bytes);
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error.find("PromoDataSrialized.PromoListList[0] is null, expected a "
                                 "PromoDataSerializeableScript"),
              std::string::npos)
        << decoded.error;
}

TEST(ProfileCodec, APromoWithANullLinkAndAnEmptyListRoundTrips) {
    game::PromoDataSrialized promo;
    promo.PromoListList = {};
    // A missing link and the empty one in the next entry are different values, and neither may
    // turn into the other.
    promo.PromoListList.push_back({1, std::nullopt, true});
    promo.PromoListList.push_back({2, "", false});
    // 209 letters and one four-byte UTF-8 character make 213 bytes. That is above 127, so the
    // length prefix needs a second byte.
    promo.PromoListList.push_back({3, std::string(209, 'x') + "\xf0\x9f\x9a\x97", false});
    const auto back = game::decodePromo(game::encodePromo(promo));
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, promo);

    game::PromoDataSrialized empty;
    empty.PromoListList = {};
    const auto backEmpty = game::decodePromo(game::encodePromo(empty));
    ASSERT_TRUE(backEmpty) << backEmpty.error;
    EXPECT_EQ(*backEmpty.value, empty);
    // The comparison above is backed by a direct check that an empty list does not come back as
    // null.
    EXPECT_FALSE(backEmpty.value->PromoListList.isNull());
}

}  // namespace
