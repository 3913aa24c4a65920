// tests/platform/tween/TweenConfigTest.cpp
// Tweens read from level data: every setting lands where it belongs, defaults fill the rest, and
// a bad row names its JSON path and what is wrong with it.
#include "platform/tween/TweenConfig.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using platform::Ease;
using platform::TweenConfig;
using platform::TweenKind;
using platform::TweenLoop;
using platform::TweenSpace;

// Reads one tween that is expected to be good. If it is refused, the error is recorded and a
// default config comes back, so the caller's checks go on without touching an empty optional. Text
// that is not JSON at all makes parse throw.
TweenConfig parsed(const char* json) {
    const platform::TweenConfigRead read =
        platform::readTweenConfig(nlohmann::ordered_json::parse(json), "/tweens/0");
    EXPECT_TRUE(read.config) << read.error;
    return read.config.value_or(TweenConfig{});
}

// The optional settings all get values other than their defaults, so one that the reader dropped
// would show up.
TEST(TweenConfig, ReadsEverySetting) {
    const TweenConfig c = parsed(R"({"kind": "position", "space": "world",
        "from": [0, 0.5, -1], "to": [0, 2, 3.25], "duration": 1.5, "delay": 0.25,
        "ease": "quadInOut", "loop": "pingPong", "loops": -1, "unscaled": true,
        "playOnEnable": true})");
    EXPECT_EQ(c.kind, TweenKind::POSITION);
    EXPECT_EQ(c.space, TweenSpace::WORLD);
    // The three components differ, so swapped axes would be noticed. All the values are exact in
    // binary, which is why plain equality works on these floats.
    EXPECT_EQ(c.from, glm::vec3(0.0f, 0.5f, -1.0f));
    EXPECT_EQ(c.to, glm::vec3(0.0f, 2.0f, 3.25f));
    EXPECT_FLOAT_EQ(c.duration, 1.5f);
    EXPECT_FLOAT_EQ(c.delay, 0.25f);
    EXPECT_EQ(c.ease, Ease::QUAD_IN_OUT);
    EXPECT_EQ(c.loop, TweenLoop::PING_PONG);
    EXPECT_EQ(c.loops, -1);
    EXPECT_TRUE(c.unscaled);
    EXPECT_TRUE(c.playOnEnable);
}

TEST(TweenConfig, LeftOutSettingsTakeTheirDefaults) {
    const TweenConfig c =
        parsed(R"({"kind": "rotation", "from": [0, 0, 0], "to": [0, 360, 0], "duration": 4})");
    // Only what the JSON sets to something other than the default is filled in; from is left alone
    // because zeros are its default. Comparing whole configs checks the settings that are not
    // named here too.
    TweenConfig expected;
    expected.kind = TweenKind::ROTATION;
    expected.to = {0.0f, 360.0f, 0.0f};
    expected.duration = 4.0f;
    EXPECT_EQ(c, expected) << "local, no delay, linear, once, scaled time, not on enable";
}

// A row that must be refused, with the complete message expected for it. The comparison is exact,
// so changing the wording in the reader means changing it here as well.
struct BadCase {
    const char* why;
    const char* json;
    const char* error;
};

// Each row is the good tween below with one thing wrong.
//   {"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1}
const BadCase kBad[] = {
    {"not an object", R"([1, 2])", "/tweens/2: must be an object, not an array"},
    {"kind missing", R"({"from": [1, 1, 1], "to": [2, 2, 2], "duration": 1})",
     "/tweens/2/kind: is missing"},
    {"unknown kind lists the kinds",
     R"({"kind": "colour", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1})",
     "/tweens/2/kind: unknown kind \"colour\" (position, rotation, scale)"},
    {"unknown easing",
     R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1, "ease": "wobble"})",
     "/tweens/2/ease: unknown easing \"wobble\""},
    {"a vector of two numbers",
     R"({"kind": "scale", "from": [1, 1], "to": [2, 2, 2], "duration": 1})",
     "/tweens/2/from: must be an array of 3 numbers [x, y, z], not one of 2"},
    {"a text inside a vector",
     R"({"kind": "scale", "from": [1, 1, 1], "to": [2, "2", 2], "duration": 1})",
     "/tweens/2/to/1: must be a number, not a string"},
    {"no length", R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 0})",
     "/tweens/2/duration: must be more than 0 and at most 86400 s, not 0"},
    {"a leg longer than a day",
     R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1e308})",
     "/tweens/2/duration: must be more than 0 and at most 86400 s, not 1e+308"},
    {"negative delay",
     R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1, "delay": -0.5})",
     "/tweens/2/delay: must be from 0 to 86400 s, not -0.5"},
    {"a move past the level's bounds",
     R"({"kind": "position", "from": [0, 0, 0], "to": [0, 1e30, 0], "duration": 1})",
     "/tweens/2/to/1: must be from -10000 to 10000 m, not 1e+30"},
    {"a spin of more than ten turns",
     R"({"kind": "rotation", "from": [0, 0, 0], "to": [0, 3601, 0], "duration": 1})",
     "/tweens/2/to/1: must be from -3600 to 3600 degrees, not 3601"},
    {"a scale past a thousand",
     R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2e6, 2], "duration": 1})",
     "/tweens/2/to/1: must be from -1000 to 1000, not 2e+06"},
    {"zero loops", R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1,
        "loop": "loop", "loops": 0})",
     "/tweens/2/loops: must be -1 (endless) or a whole number from 1, not 0"},
    {"half a loop", R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1,
        "loop": "pingPong", "loops": 2.5})",
     "/tweens/2/loops: must be -1 (endless) or a whole number from 1, not 2.5"},
    {"repeats asked of a tween that plays once",
     R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1, "loops": 3})",
     "/tweens/2/loops: a \"once\" tween plays one leg; repeating needs \"loop\": \"loop\" or "
     "\"pingPong\""},
    {"unknown loop style",
     R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1, "loop": "bounce"})",
     "/tweens/2/loop: unknown loop style \"bounce\" (once, loop, pingPong)"},
    {"world space is for positions only",
     R"({"kind": "scale", "space": "world", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 1})",
     "/tweens/2/space: only a position tween can move in world space"},
    {"a flag written as text", R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2],
        "duration": 1, "unscaled": "yes"})",
     "/tweens/2/unscaled: must be true or false, not a string"},
    {"a misspelt setting is not ignored",
     R"({"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "durration": 1})",
     "/tweens/2/durration: unknown setting"},
};

TEST(TweenConfig, BadRowsNameTheirPathAndFault) {
    // The limits have to be tested on the number as JSON holds it. A duration of 1e308 fits a
    // double but not a float, and the message must still say 1e+308 and not infinity.
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.why);
        // The path is a prefix given by the caller and has nothing to do with the row's place in
        // the table. The reader adds the setting and, inside a vector, the index from 0, so the
        // second number of "to" is /tweens/2/to/1.
        const platform::TweenConfigRead read =
            platform::readTweenConfig(nlohmann::ordered_json::parse(c.json), "/tweens/2");
        EXPECT_FALSE(read.config);
        // The order of the checks matters where a row has two faults. The one with "durration"
        // also lacks "duration", and the unknown setting must be reported before the missing one,
        // since it tells the writer what went wrong.
        EXPECT_EQ(read.error, c.error);
    }
}

// Reads a good list, then the same list with one fault in its second element, and last something
// that is not a list.
TEST(TweenConfig, ListReadsInOrderAndStopsAtTheFirstBadElement) {
    const auto json = nlohmann::ordered_json::parse(R"({"tweens": [
        {"kind": "position", "from": [0, 0, 0], "to": [0, 2, 0], "duration": 1},
        {"kind": "scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 2}]})");
    const platform::TweenConfigListRead good =
        platform::readTweenConfigs(json["tweens"], "/tweens");
    ASSERT_TRUE(good.ok()) << good.error;
    // The next line indexes the second config, so a shorter list must stop the test here.
    ASSERT_EQ(good.configs.size(), 2u);
    EXPECT_EQ(good.configs[1].kind, TweenKind::SCALE);

    // This is a copy, so the good document stays as it was and can be used again at the end.
    auto bad = json;
    // Only the second element is spoiled, so the error path is the list's path, then index 1, then
    // the setting.
    bad["tweens"][1]["ease"] = "wobble";
    const platform::TweenConfigListRead read = platform::readTweenConfigs(bad["tweens"], "/tweens");
    EXPECT_EQ(read.error, "/tweens/1/ease: unknown easing \"wobble\"");
    // The first element was good and came before the fault, yet it is not handed out either: a
    // caller gets the whole list or nothing.
    EXPECT_TRUE(read.configs.empty()) << "nothing half-read";

    // Here the whole document is passed, an object that holds the list. With an empty path the
    // message names the root as "/".
    EXPECT_EQ(platform::readTweenConfigs(json, "").error,
              "/: must be an array of tweens, not an object");
}

}  // namespace
