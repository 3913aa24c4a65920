// tests/game/core/ProfileJsonTest.cpp
#include "game/core/ProfileJson.h"

#include <bit>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "game/core/ProfileFile.h"
#include "game/core/PromoFile.h"
#include "tests/game/core/ProfileTestData.h"

namespace {

using game::PlayerDataSerializeable;

// Checks that the profile and the promo list survive the trip to JSON and back, and that JSON
// which is no profile is refused with the path of the bad value. The round trips build a value,
// convert it, look at its JSON form and read it back, while the refusal test spoils a valid
// document in one spot per case. Floats are compared by their bits, because a NaN is not equal
// even to itself and -0.0 equals 0.0, so a plain comparison could not show that the value
// survived.
std::uint32_t bitsOf(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST(ProfileJson, FloatsReadBackToTheSameBitsInTheirDocumentedSpelling) {
    struct Case {
        const char* why;
        std::uint32_t bits;
        const char* json;
    };
    // JSON has no number for NaN or the infinities, so these are written as strings. The bare
    // "NaN" stands for the one pattern 0xffc00000; any other NaN must carry its bits, or it would
    // read back as that one. The first case guards against widening to double before printing,
    // which would give 0.10000000149011612 instead of 0.1.
    const Case cases[] = {
        {"a short decimal stays short", 0x3dcccccdu, "0.1"},
        {"the platform's NaN", 0xffc00000u, "\"NaN\""},
        {"another NaN keeps its bits", 0x7fc00000u, "\"NaN(0x7fc00000)\""},
        {"a signalling NaN keeps its bits", 0x7f800001u, "\"NaN(0x7f800001)\""},
        {"positive infinity", 0x7f800000u, "\"Infinity\""},
        {"negative infinity", 0xff800000u, "\"-Infinity\""},
        {"negative zero", 0x80000000u, "-0.0"},
        {"the smallest denormal", 0x00000001u, "1e-45"},
        {"the largest float", 0x7f7fffffu, "3.4028235e+38"},
        {"a value needing nine digits", 0x3f800001u, "1.0000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerDataSerializeable p;
        p.BestTime = std::bit_cast<float>(c.bits);
        const nlohmann::ordered_json json = game::profileToJson(p);
        EXPECT_EQ(json["BestTime"].dump(), c.json);
        // Going through text, and not just the JSON object, also tests that the printed digits
        // parse back to the same float.
        const auto back = game::profileFromJsonText(json.dump(2));
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(bitsOf(back.value->BestTime), c.bits);
    }
}

TEST(ProfileJson, TheWholeProfileRoundTripsWithListsAsArraysOfObjects) {
    PlayerDataSerializeable p = game::buildDefaultProfile(test::smallDefaults(3));
    p.PlayerGold = std::numeric_limits<std::int32_t>::min();
    // The largest 64-bit integer has no exact double, so it survives only if integers are kept as
    // integers all the way.
    p.fetch_Time = std::numeric_limits<std::int64_t>::max();
    // A null list is not the same as an empty one, so it has to become JSON null and come back as
    // null.
    p.envioronmentList = game::ProfileList<game::PlayerEnvironment>::null();
    const nlohmann::ordered_json json = game::profileToJson(p);
    EXPECT_EQ(json.begin().key(), "PlayerGold");  // stored order
    // One entry per stored member, so adding or removing a profile member means changing this
    // count.
    EXPECT_EQ(json.size(), 44u);
    EXPECT_EQ(json["CarsList"][2]["UnlockPrice"], 2000);
    EXPECT_TRUE(json["envioronmentList"].is_null());
    const auto back = game::profileFromJson(json);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, p);

    game::PromoDataSrialized promo = game::buildDefaultPromo(test::smallDefaults());
    // An absent link is written as null, which keeps it apart from an empty string.
    promo.PromoListList[0].gameLink = std::nullopt;
    const auto promoBack = game::promoFromJson(game::promoToJson(promo));
    ASSERT_TRUE(promoBack) << promoBack.error;
    EXPECT_EQ(*promoBack.value, promo);

    // A readable file may hold a string that is not UTF-8: shown, not thrown on.
    promo.PromoListList[1].gameLink = std::string("caf\xc3\xa9 \xff\xc3(");
    // The first two bytes form a valid character and stay. 0xff can never occur in UTF-8, and 0xc3
    // needs a continuation byte but is followed by a bracket, so each of the two becomes the
    // replacement character ef bf bd while the bracket is kept.
    EXPECT_EQ(game::promoToJson(promo).dump(),
              R"({"PromoListList":[{"Id":1,"gameLink":null,"isPromoClicked":false},)"
              "{\"Id\":2,\"gameLink\":\"caf\xc3\xa9 \xef\xbf\xbd\xef\xbf\xbd(\","
              "\"isPromoClicked\":false}]}");
}

TEST(ProfileJson, ANullVehicleOrEnvironmentShowsAsNullAndImportsBackAsANullSlot) {
    PlayerDataSerializeable p = game::buildDefaultProfile(test::smallDefaults(2));
    p.CarsList.pushNull();
    p.envioronmentList = {};
    p.envioronmentList.pushNull();
    p.envioronmentList.push_back({2, 500, true});
    const nlohmann::ordered_json json = game::profileToJson(p);
    EXPECT_TRUE(json["CarsList"][2].is_null());
    EXPECT_TRUE(json["envioronmentList"][0].is_null());
    EXPECT_EQ(json["envioronmentList"][1]["UnlockPrice"], 500);
    const auto back = game::profileFromJson(json);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, p);
    // Equal bytes show that the null slots are also stored the same way after an import, beyond
    // comparing equal in memory.
    EXPECT_EQ(game::encodeProfile(*back.value), game::encodeProfile(p));
}

TEST(ProfileJson, ImportRefusesWhatIsNoProfileNamingThePath) {
    const nlohmann::ordered_json good =
        game::profileToJson(game::buildDefaultProfile(test::smallDefaults(3)));
    struct Case {
        const char* why;
        std::function<void(nlohmann::ordered_json&)> edit;
        const char* error;
    };
    // The range cases sit just past the edge: 2147483648 is one more than an Int32 holds, and
    // 18446744073709551615 fits only an unsigned 64-bit integer and would turn into -1 if
    // converted unchecked. 1e39 is a valid double but exceeds the largest float, about 3.4e38. The
    // spelling "nan" fails because upper and lower case count.
    const Case cases[] = {
        {"an unknown member", [](auto& j) { j["PlayerGems"] = 1; },
         "/PlayerGems: not a member of PlayerDataSerializeable"},
        {"a missing member", [](auto& j) { j.erase("Rank"); }, "/Rank: is missing"},
        {"a string for a number", [](auto& j) { j["PlayerGold"] = "100"; },
         "/PlayerGold: must be an integer, not a string"},
        {"a fraction for an integer", [](auto& j) { j["PlayerGold"] = 1.5; },
         "/PlayerGold: must be an integer, not a fractional number"},
        {"beyond Int32", [](auto& j) { j["PlayerCash"] = 2147483648LL; },
         "/PlayerCash: 2147483648 is out of range (-2147483648 to 2147483647)"},
        {"beyond Int64", [](auto& j) { j["fetch_Time"] = 18446744073709551615ULL; },
         "/fetch_Time: 18446744073709551615 is out of range"},
        {"a number for a boolean", [](auto& j) { j["isSoundOn"] = 1; },
         "/isSoundOn: must be true or false, not an integer"},
        {"a float too large", [](auto& j) { j["BestTime"] = 1e39; },
         "/BestTime: 1e+39 is out of range for a 32-bit float"},
        {"an unknown float spelling", [](auto& j) { j["BestTime"] = "nan"; },
         "/BestTime: \"nan\" is not a number"},
        {"a bad value inside a list", [](auto& j) { j["CarsList"][1]["Speed"] = true; },
         "/CarsList/1/Speed: must be a number or a float spelling, not a boolean"},
        {"an unknown member of a vehicle", [](auto& j) { j["CarsList"][0]["Colour"] = 1; },
         "/CarsList/0/Colour: not a member of PlayerCar"},
        {"a list that is no array", [](auto& j) { j["envioronmentList"] = 5; },
         "/envioronmentList: must be an array or null, not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nlohmann::ordered_json j = good;
        c.edit(j);
        const auto result = game::profileFromJson(j);
        ASSERT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    // The text is 15 bytes long and stops where a value should begin, so the error points at byte
    // 16, one past its end.
    const auto text = game::profileFromJsonText("{\"PlayerGold\": ");
    ASSERT_FALSE(text);
    EXPECT_NE(text.error.find("not valid JSON at byte 16"), std::string::npos) << text.error;
}

}  // namespace
