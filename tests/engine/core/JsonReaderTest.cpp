// tests/engine/core/JsonReaderTest.cpp
// The checked JSON reader every data file and the profile import go through: each fault names
// its path and what is wrong in one wording, values read back as written (floats to the bit),
// and a whole document's fault names its file.
#include "engine/core/JsonReader.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace {

namespace jr = engine::jsonreader;
using jr::Json;

// The problem `read` throws on the document `json`, as "<path>: <what>"; empty when none.
std::string problemOf(const char* json, const std::function<void(const Json&)>& read) {
    // Only the reader's own fault is turned into text. Any other exception leaves this function
    // and fails the test, so each document given here has to be one that parses.
    try {
        read(Json::parse(json));
    } catch (const jr::JsonProblem& p) {
        return p.describe();
    }
    // No expected problem in the table is empty, so a read that wrongly accepts its value fails
    // the comparison too.
    return {};
}

// `read` is handed the root of `json`. The path it passes on is only a label for the message,
// which is why a root value can be called "/x" or "/v" here.
struct FaultCase {
    const char* why;
    const char* json;
    std::function<void(const Json&)> read;
    const char* problem;
};

// Container reads extend the path they are given: member "a" under "/x" is reported as "/x/a", and
// the third element of "/v" as "/v/2". Integer bounds are checked before narrowing:
// 18446744073709551615 is 2^64 - 1, which a plain cast to 64 signed bits would turn into -1. For
// floats the limit is the rounding point: 3.4028236e38 lies more than half a step above the
// largest float, so the nearest 32-bit value would be infinity.
const FaultCase kFaults[] = {
    {"a member of no object", "[1]", [](const Json& j) { jr::member(j, "", "a"); },
     "/: must be an object, not an array"},
    {"a missing member", R"({"b": 1})", [](const Json& j) { jr::member(j, "/x", "a"); },
     "/x/a: is missing"},
    {"a stray key", R"({"a": 1, "b": 2})", [](const Json& j) { jr::onlyKeys(j, "", {"a"}); },
     "/b: unknown setting"},
    {"a stray key, named as the reader calls its keys", R"({"Turbo": 1})",
     [](const Json& j) { jr::onlyKeys(j, "/p", {"a"}, "member"); }, "/p/Turbo: unknown member"},
    {"only-these-keys of no object", "null", [](const Json& j) { jr::onlyKeys(j, "/p", {"a"}); },
     "/p: must be an object, not null"},
    {"no array", "{}", [](const Json& j) { jr::array(j, "/l"); },
     "/l: must be an array, not an object"},
    {"text that is a number", "5", [](const Json& j) { jr::text(j, "/t"); },
     "/t: must be a string, not an integer"},
    {"a number that is text", "\"5\"", [](const Json& j) { jr::number(j, "/n"); },
     "/n: must be a number, not a string"},
    {"a flag that is 1", "1", [](const Json& j) { jr::flag(j, "/f"); },
     "/f: must be true or false, not an integer"},
    {"1.0 is no integer", "1.0", [](const Json& j) { jr::int32(j, "/i"); },
     "/i: must be an integer, not a fractional number"},
    {"beyond Int32", "2147483648", [](const Json& j) { jr::int32(j, "/i"); },
     "/i: 2147483648 is out of range (-2147483648 to 2147483647)"},
    {"below Int32", "-2147483649", [](const Json& j) { jr::int32(j, "/i"); },
     "/i: -2147483649 is out of range (-2147483648 to 2147483647)"},
    {"beyond Int64, not wrapped to -1", "18446744073709551615",
     [](const Json& j) { jr::int64(j, "/i"); },
     "/i: 18446744073709551615 is out of range (-9223372036854775808 to 9223372036854775807)"},
    {"under a bound above 0, though the parser reads 0 as unsigned", "0",
     [](const Json& j) { jr::int32In(j, "/l", 1, 100); }, "/l: 0 is out of range (1 to 100)"},
    {"a vector one short", "[1, 2]", [](const Json& j) { jr::vec3(j, "/v", "[x, y, z]"); },
     "/v: must be an array of 3 numbers [x, y, z], not one of 2"},
    {"a vector that is text", "\"1 2\"", [](const Json& j) { jr::vec2(j, "/v", "[x, z]"); },
     "/v: must be an array of 2 numbers [x, z], not a string"},
    {"a vector with a flag in it", "[1, 2, true]",
     [](const Json& j) { jr::vec3(j, "/v", "[x, y, z]"); },
     "/v/2: must be a number, not a boolean"},
    {"a position beyond the world", "1e30",
     [](const Json& j) { jr::numberIn(j, "/p", -10000, 10000, "m"); },
     "/p: must be from -10000 to 10000 m, not 1e+30"},
    {"a heading of 1e308, printed short", "1e308",
     [](const Json& j) { jr::numberIn(j, "/h", -360, 360, "degrees"); },
     "/h: must be from -360 to 360 degrees, not 1e+308"},
    {"a range without a unit", "-0.5", [](const Json& j) { jr::numberIn(j, "/i", 0, 100); },
     "/i: must be from 0 to 100, not -0.5"},
    {"a size of 0", "0", [](const Json& j) { jr::positiveUpTo(j, "/s", 20000, "m"); },
     "/s: must be more than 0 and at most 20000 m, not 0"},
    {"a size of 2^63", "9223372036854775808",
     [](const Json& j) { jr::positiveUpTo(j, "/s", 20000, "m"); },
     "/s: must be more than 0 and at most 20000 m, not 9.22337e+18"},
    {"a fractional count", "2.5", [](const Json& j) { jr::wholeNumberIn(j, "/c", 2, 200); },
     "/c: must be a whole number from 2 to 200, not 2.5"},
    {"a count past its bound, shown as written", "4294967296",
     [](const Json& j) { jr::wholeNumberIn(j, "/c", 2, 200); },
     "/c: must be a whole number from 2 to 200, not 4294967296"},
    {"a count that is text", "\"3\"", [](const Json& j) { jr::wholeNumberIn(j, "/c", 2, 200); },
     "/c: must be a number, not a string"},
    {"a vector element out of range names its place", "[0, 1, 20001]",
     [](const Json& j) { jr::vec3In(j, "/v", "[x, y, z]", -20000, 20000, "m"); },
     "/v/2: must be from -20000 to 20000 m, not 20001"},
    {"a ranged vector one short", "[0]", [](const Json& j) { jr::vec2In(j, "/v", "[x, z]", 0, 1); },
     "/v: must be an array of 2 numbers [x, z], not one of 1"},
    {"an unknown name", "\"Kerb\"",
     [](const Json& j) {
         // Names match by exact case, so "Kerb" is not "kerb". The message lists the accepted
         // names in the order given here.
         jr::choice(j, "/s", "wall style", {"wall", "kerb"});
     },
     "/s: unknown wall style \"Kerb\" (wall, kerb)"},
    {"a float beyond the largest by half a step", "3.4028236e38",
     [](const Json& j) { jr::single(j, "/f", false); },
     "/f: 3.4028236e+38 is out of range for a 32-bit float"},
    {"a float spelling where only numbers are read", "\"Infinity\"",
     [](const Json& j) { jr::single(j, "/f", false); }, "/f: must be a number, not a string"},
    {"an unknown float spelling", "\"nan\"", [](const Json& j) { jr::single(j, "/f", true); },
     "/f: \"nan\" is not a number, \"NaN\", \"NaN(0x........)\", \"Infinity\" or \"-Infinity\""},
    {"a NaN spelling with the bits of a number", "\"NaN(0x3f800000)\"",
     [](const Json& j) { jr::single(j, "/f", true); },
     "/f: \"NaN(0x3f800000)\" is not a number, \"NaN\", \"NaN(0x........)\", \"Infinity\" or "
     "\"-Infinity\""},
    {"something else where a float spelling may be", "false",
     [](const Json& j) { jr::single(j, "/f", true); },
     "/f: must be a number or a float spelling, not a boolean"},
};

TEST(JsonReader, EachFaultNamesItsPathAndWhatIsWrong) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.why);
        // The whole message is compared, so a change of wording in the reader has to be made in
        // the table as well.
        EXPECT_EQ(problemOf(c.json, c.read), c.problem);
    }
    // No JSON text parses to infinity, but a document built in code may hold it.
    EXPECT_EQ(problemOf("null",
                        [](const Json&) {
                            // The parsed null is ignored; it is there because problemOf needs some
                            // text that parses. The value under test is built here instead.
                            jr::number(Json(std::numeric_limits<double>::infinity()), "/n");
                        }),
              "/n: must be a finite number");
}

TEST(JsonReader, GoodValuesReadAsWritten) {
    const Json j = Json::parse(R"({"min": -2147483648, "max": 2147483647,
        "big": 9223372036854775807, "v": [1, 2.5, -3], "s": "kerb", "t": "", "f": false,
        "n": null})");
    // Both ends of the 32-bit range are accepted; the fault table holds the values one step
    // outside them.
    EXPECT_EQ(jr::int32(j["min"], "/min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(jr::int32(j["max"], "/max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(jr::int64(j["big"], "/big"), std::numeric_limits<std::int64_t>::max())
        << "read as unsigned by the parser, still in range";
    // 1, 2.5 and -3 have exact binary forms, so the vector can be compared without a tolerance.
    EXPECT_EQ(jr::vec3(j["v"], "/v", "[x, y, z]"), glm::vec3(1.0f, 2.5f, -3.0f));
    // The result is the place of the name in the list, counted from 0: "kerb" is second, so 1.
    // Reordering a list passed to choice changes what its results mean.
    EXPECT_EQ(jr::choice(j["s"], "/s", "wall style", {"wall", "kerb", "fence"}), 1u);
    EXPECT_EQ(jr::text(j["t"], "/t"), "");
    EXPECT_FALSE(jr::flag(j["f"], "/f"));
    // A null pointer means the key is absent. A key whose value is null gives a pointer to that
    // null value, so a caller can tell the two apart.
    EXPECT_EQ(jr::optionalMember(j, "absent"), nullptr);
    // This has to stop the test on failure, because the next check follows the pointer.
    ASSERT_NE(jr::optionalMember(j, "n"), nullptr) << "a member set to null is present";
    EXPECT_TRUE(jr::optionalMember(j, "n")->is_null());
}

TEST(JsonReader, RangedValuesReadAtTheirBounds) {
    const Json j = Json::parse(R"({"low": -360, "high": 360, "count": 4.0, "v": [-1, 0.5]})");
    // Both bounds belong to the range; a check that left out its ends would refuse -360 and 360
    // here.
    EXPECT_EQ(jr::numberIn(j["low"], "/low", -360, 360), -360.0);
    EXPECT_EQ(jr::numberIn(j["high"], "/high", -360, 360), 360.0);
    // Here only the upper bound belongs to the range: 360 passes, while the fault table has 0
    // refused.
    EXPECT_EQ(jr::positiveUpTo(j["high"], "/high", 360), 360.0);
    // wholeNumberIn goes by the value and not by the spelling, so 4.0 passes and 2.5 does not.
    // int32 is stricter and refuses even 1.0.
    EXPECT_EQ(jr::wholeNumberIn(j["count"], "/count", 2, 4), 4) << "4.0 is a whole number";
    EXPECT_EQ(jr::vec2In(j["v"], "/v", "[x, z]", -1, 1), glm::vec2(-1.0f, 0.5f));
}

// The float is kept as its bits because comparing floats would hide what is tested: a NaN equals
// nothing, not even itself, and -0.0 equals 0.0.
struct FloatCase {
    const char* why;
    std::uint32_t bits;
    const char* json;  ///< as floatToJson writes it
};

// One NaN pattern, 0xffc00000, has the short spelling "NaN". Every other NaN needs its bits
// spelled out, even 0x7fc00000, which differs from it in the sign bit alone; otherwise it would
// come back as the short one.
const FloatCase kFloats[] = {
    {"a fraction in its shortest spelling", 0x3dcccccdu, "0.1"},
    {"negative zero stays negative", 0x80000000u, "-0.0"},
    {"the largest float", 0x7f7fffffu, "3.4028235e+38"},
    {"the smallest denormal", 0x00000001u, "1e-45"},
    {"infinity", 0x7f800000u, "\"Infinity\""},
    {"minus infinity", 0xff800000u, "\"-Infinity\""},
    {"the platform's own NaN", 0xffc00000u, "\"NaN\""},
    {"another NaN keeps its bits", 0x7fc00000u, "\"NaN(0x7fc00000)\""},
    {"a signalling NaN keeps its bits", 0x7f800001u, "\"NaN(0x7f800001)\""},
};

TEST(JsonReader, FloatsGoToJsonAndBackToTheSameBits) {
    for (const FloatCase& c : kFloats) {
        SCOPED_TRACE(c.why);
        const Json written = jr::floatToJson(std::bit_cast<float>(c.bits));
        // dump() puts quotes around a string, hence the quotes inside the expected text. For 0.1
        // this also shows that the float is not simply widened to a double, which would print as
        // 0.10000000149011612.
        EXPECT_EQ(written.dump(), c.json);
        // The last argument lets the string spellings in. With false, the infinities and NaNs
        // written above would be refused as strings.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(jr::single(written, "/f", true)), c.bits);
    }
}

// Range and rounding are judged after conversion to the nearest float. Comparing the parsed double
// with the largest float would refuse 3.4028235e38, although that is how floatToJson writes this
// very float.
TEST(JsonReader, AFloatNumberReadsAsTheFloatItSpells) {
    // The shortest spelling of the largest float lies just above it, and still reads as it.
    EXPECT_EQ(jr::single(Json::parse("3.4028235e38"), "/f", false),
              std::numeric_limits<float>::max());
    // A number that is no float's shortest spelling reads as the nearest float.
    EXPECT_EQ(jr::single(Json::parse("0.1000000001"), "/f", false), 0.1f);
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218; the tie goes to the
    // even one, 16777216. It is also written as an integer, so the read has to take integers as
    // well as fractions.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(jr::single(Json::parse("16777217"), "/f", false)),
              std::bit_cast<std::uint32_t>(16777216.0f));
}

// Both texts are C strings, so a case with a zero byte inside would end at that byte.
struct Utf8Case {
    const char* why;
    const char* text;
    const char* valid;
};

// Each byte that is part of no valid letter becomes its own U+FFFD, spelled ef bf bd, so a letter
// cut after two bytes gives two of them, not one. When adding cases, mind that a \x escape
// swallows all hex digits that follow: "\x80z" ends at the z, but "\x80a" would not end at the a.
const Utf8Case kUtf8[] = {
    {"plain text", "cafe", "cafe"},
    {"two, three and four byte letters kept", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x97",
     "\xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x97"},
    {"a stray continuation byte", "a\x80z", "a\xef\xbf\xbdz"},
    {"an overlong slash, byte by byte", "\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},
    {"a surrogate", "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    {"cut short at the end", "ok\xe2\x82", "ok\xef\xbf\xbd\xef\xbf\xbd"},
};

TEST(JsonReader, TextBecomesValidUtf8ByteByByte) {
    for (const Utf8Case& c : kUtf8) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(jr::validUtf8(c.text), c.valid);
    }
}

TEST(JsonReader, ADocumentsFaultNamesTheFile) {
    // Set only once `member` has returned, so it shows whether a callback got through a document
    // that should have failed.
    bool read = false;
    const auto readObject = [&read](const Json& doc) {
        jr::member(doc, "", "a");
        read = true;
    };
    // The text is 6 bytes long, so the parser runs out of input at byte 7, counted from 1. Only
    // the start is compared, since what follows is the parser's own explanation.
    const std::string broken = jr::readDocument("{\"a\": ", "f.json", readObject);
    EXPECT_EQ(broken.rfind("f.json: not valid JSON at byte 7: ", 0), 0u) << broken;
    // This text parses, so the fault comes from the callback. The empty path of the root is shown
    // as "/".
    EXPECT_EQ(jr::readDocument("[]", "f.json", readObject),
              "f.json: /: must be an object, not an array");
    // A number too large for a double is reported without a byte position, unlike a syntax fault.
    EXPECT_EQ(jr::readDocument(R"({"a": 1e999})", "f.json", readObject),
              "f.json: not valid JSON: number overflow parsing "
              "'1e999'");
    // The callback calls the JSON library directly, so the exception is the library's own and not
    // a JsonProblem. It still comes back as text with the file name in front.
    EXPECT_EQ(jr::readDocument(R"({"a": 1})", "f.json",
                               [](const Json& doc) { (void)doc.at("a").get<std::string>(); }),
              "f.json: type must be string, but is number");
    // Checked before the good document below, which is the one that sets the flag.
    EXPECT_FALSE(read);
    EXPECT_EQ(jr::readDocument(R"({"a": 1})", "f.json", readObject), "");
    EXPECT_TRUE(read);
}

TEST(JsonReader, NoTextMakesTheParserThrowOrTheStackOverflow) {
    // Deep enough that a parser calling itself once per level would be likely to run out of stack.
    const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    // Exactly at the limit, so together with the deeper cases it pins down where refusal begins.
    const std::string deepest = std::string(jr::kMaxDepth, '[') + std::string(jr::kMaxDepth, ']');
    struct Case {
        const char* why;
        std::string text;
        std::string error;  ///< the start of it; empty when the text parses
    };
    // In the mixed case the outer object opens level 1 in 5 bytes, the 255 arrays fill levels 2 to
    // 256 in bytes 6 to 260, and the inner brace at byte 261 would be level 257. The strings case
    // has an escaped quote, which does not end its string, and an escaped backslash, after which
    // the quote does; mistaking either would count the brackets as nesting. The 255 and the 256 in
    // the messages are written out, so they have to change along with kMaxDepth.
    const Case cases[] = {
        {"a million nested arrays", deep,
         "not valid JSON at byte 257: nested deeper than 256 arrays and objects"},
        {"one level too deep, objects and arrays mixed",
         R"({"a":)" + std::string(255, '[') + R"({"b":1})" + std::string(255, ']') + "}",
         "not valid JSON at byte 261: nested deeper than 256"},
        {"as deep as allowed", deepest, ""},
        {"brackets in strings are text",
         R"([")" + std::string(300, '[') + R"(\"", "\\", ")" + std::string(300, '{') + R"("])", ""},
        {"a number beyond any double", "[1e400]",
         "not valid JSON: number overflow parsing '1e400'"},
        {"cut short", "[1, 2", "not valid JSON at byte 6: "},
        {"bytes that are no UTF-8", "[\"\xff\"]", "not valid JSON at byte 3: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        // Failure comes back as an empty optional with the reason in `error`. An exception here
        // would fail the test, as its name demands.
        const std::optional<Json> doc = jr::parse(c.text, error);
        EXPECT_EQ(doc.has_value(), c.error.empty());
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(JsonReader, ParsedObjectsKeepTheirMemberOrder) {
    std::string error;
    // The keys are out of alphabetical order at both levels, so a container that sorts its keys
    // would give "a" before "b" and "y" before "z".
    const std::optional<Json> doc = jr::parse(R"({"b":1,"a":{"z":2,"y":3}})", error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->dump(), R"({"b":1,"a":{"z":2,"y":3}})");
}

TEST(JsonReader, AFileIsReadWholeOrNamedAsUnreadable) {
    test::TempFolder folder;
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read. Binary mode keeps the line break a single byte.
    std::ofstream(folder / "data.json", std::ios::binary) << "{\"a\":\n1}";
    std::string error;
    const engine::FileLimit& limit = engine::fileLimits::kDataFile;
    EXPECT_EQ(jr::readFile(folder / "data.json", limit, error),
              std::optional<std::string>("{\"a\":\n1}"));
    EXPECT_EQ(jr::readFile(folder / "none.json", limit, error), std::nullopt);
    // `error` is shared by these calls. The exact comparisons show that a failed read replaces the
    // earlier text and does not add to it.
    EXPECT_EQ(error, (folder / "none.json").string() + ": no such file");
    EXPECT_EQ(jr::readFile(folder.path(), limit, error), std::nullopt);
    EXPECT_EQ(error, folder.path().string() + ": is a directory, not a file");
}

}  // namespace
