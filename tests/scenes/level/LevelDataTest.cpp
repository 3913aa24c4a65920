// tests/scenes/level/LevelDataTest.cpp
// The level files: the shipped ones read whole and every level in them can end; a broken file is
// refused with its name, the JSON path of the fault and what is wrong.
#include "scenes/level/LevelData.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/ui/ClassWideState.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

using Json = nlohmann::json;

/// The smallest good file: one level driven through two checkpoints to a finish, with a
/// computer car in the traffic.
Json goodFile() {
    // The text is parsed afresh on each call, so a test may change its copy without touching
    // another's. The ids tie the parts together: checkpoint "a" names "b" as its next point and
    // target, and the trigger names the explosive "boom". Renaming or reordering anything here
    // shifts what the pointers in kBroken hit, such as /levels/0/checkpoints/1 for the finish.
    return Json::parse(R"({
      "scene": "Test_Lot",
      "mode": "AMU",
      "environment": {
        "floorTextures": ["Asphalt", "Concrete", "Tiles", "Cobblestone", "Gravel", "Sand"],
        "dashboardProps": [{"kind": "dice"}, {"kind": "cube"}, {"kind": "flower"},
                           {"kind": "compass"}, {"kind": "bobbleHead"}, {"kind": "airFreshener"}]
      },
      "levels": [{
        "start": {"position": [0, 0, 0], "heading": 0},
        "checkpoints": [
          {"id": "a", "position": [0, 0, 20], "shape": "sphere", "radius": 2,
           "start": true, "nextPoint": "b", "target": "b"},
          {"id": "b", "position": [0, 0, 40], "shape": "box", "size": [4, 2, 4], "finish": true}
        ],
        "carLifts": [{"id": "lift", "position": [10, 0, 0],
                      "tween": {"kind": "position", "from": [0, 0, 0], "to": [0, 4, 0],
                                "duration": 3}}],
        "explosives": [{"id": "boom", "position": [5, 0, 30]}],
        "triggers": [{"position": [3, 0, 30], "action": "explode", "object": "boom"}],
        "route": {"points": [{"at": [0, 0, 20], "speed": 15}, {"at": [0, 0, 40], "speed": 10}]},
        "computerCars": [{"position": [4, 0, 0], "heading": 90, "role": "traffic"}],
        "waypoints": {"points": [[4, 0, 10], [-4, 0, 10], [-4, 0, -10]], "passRadius": 6}
      }]
    })");
}

// One row is one change to the good file and the refusal it must bring. The changed place and the
// blamed place may differ: setting start to false at /levels/0/checkpoints/0/start is blamed on
// the whole list, /levels/0/checkpoints, because it is the chain that then lacks a start.
struct BrokenCase {
    const char* why;
    const char* pointer;  ///< where the change is made
    // The text goes through the JSON parser, so a string value carries its own quotes inside the
    // raw literal: R"("c")" puts the string c there, while a bare c would not parse.
    const char* value;    ///< JSON put there; nullptr removes the member
    const char* path;     ///< JSON path the error must name
    const char* what;     ///< and a fragment of what it says
};

// The rows do not build on one another, so they can be added or moved freely. Where a row expects
// a number in the message, it is the short printed form and not the text of the file:
// 9223372036854775808 is reported as 9.22337e+18 and 1e7 as 1e+07. A range row thus fixes the
// limits, the unit and the offending value together.
const BrokenCase kBroken[] = {
    {"a misspelt setting is not ignored", "/levels/0/tiemd", "true", "/levels/0/tiemd",
     "unknown setting"},
    {"the file of another scene", "/scene", R"("Car_Parking")", "/scene", "Test_Lot"},
    {"an unknown mode", "/mode", R"("RALLY")", "/mode", "unknown game mode \"RALLY\""},
    {"fewer than six floors", "/environment/floorTextures", R"(["Asphalt"])",
     "/environment/floorTextures", "at least 6"},
    {"an unknown floor", "/environment/floorTextures/2", R"("Lava")",
     "/environment/floorTextures/2", "unknown floor \"Lava\""},
    {"a colour that is no colour", "/environment/dashboardProps/0/color", R"("red")",
     "/environment/dashboardProps/0/color", "#RRGGBB"},
    {"a link to a checkpoint that is not there", "/levels/0/checkpoints/0/nextPoint", R"("c")",
     "/levels/0/checkpoints/0/nextPoint", "names no checkpoint"},
    {"an arrow target that is not there", "/levels/0/checkpoints/0/target", R"("bay9")",
     "/levels/0/checkpoints/0/target", "names no checkpoint or bay"},
    {"two objects of a level with one id", "/levels/0/checkpoints/1/id", R"("a")",
     "/levels/0/checkpoints/1/id",
     "already the id of the checkpoint at /levels/0/checkpoints/0/id"},
    {"a chain without a start", "/levels/0/checkpoints/0/start", "false", "/levels/0/checkpoints",
     "no start point"},
    {"a level that cannot be won", "/levels/0/checkpoints/1/finish", "false", "/levels/0",
     "no way to be won"},
    {"a sphere measured as a box", "/levels/0/checkpoints/0/size", "[1, 1, 1]",
     "/levels/0/checkpoints/0/size", "sphere takes \"radius\""},
    {"a box without its size", "/levels/0/checkpoints/1/size", nullptr,
     "/levels/0/checkpoints/1/size", "is missing"},
    {"a position of two numbers", "/levels/0/start/position", "[1, 2]", "/levels/0/start/position",
     "array of 3 numbers"},
    {"a timed level without its limit", "/levels/0/timed", "true", "/levels/0/time", "is missing"},
    {"survival without the clock", "/levels/0/survival", "true", "/levels/0/survival",
     "needs \"timed\": true"},
    {"an unknown tutorial step", "/levels/0/tutorial", R"("FLY")", "/levels/0/tutorial",
     "unknown tutorial step"},
    {"a computer car told its speed", "/levels/0/computerCars/0/speed", "30",
     "/levels/0/computerCars/0/speed", "unknown setting"},
    {"a computer car without a place", "/levels/0/computerCars/0/position", nullptr,
     "/levels/0/computerCars/0/position", "is missing"},
    {"a level without its drive line", "/levels/0/route", nullptr, "/levels/0/route", "is missing"},
    {"a standing route point", "/levels/0/route/points/1/speed", "0",
     "/levels/0/route/points/1/speed", "not 0"},
    {"a lift's tween fault keeps its own path", "/levels/0/carLifts/0/tween/duration", "-1",
     "/levels/0/carLifts/0/tween/duration", "must be more than 0 and at most 86400 s, not -1"},
    {"a lift that never arrives", "/levels/0/carLifts/0/tween",
     R"({"kind": "position", "from": [0, 0, 0], "to": [0, 4, 0], "duration": 3,
         "loop": "pingPong", "loops": -1})",
     "/levels/0/carLifts/0/tween/loops", "must end"},
    {"a trigger blowing up what cannot explode", "/levels/0/triggers/0/object", R"("lift")",
     "/levels/0/triggers/0/object", "only explosives explode"},
    {"a bay too narrow for any car", "/levels/0/bays", R"([{"id": "p", "position": [0, 0, 9],
     "size": [1.5, 5]}])",
     "/levels/0/bays/0/size/0", "from 2.2 to 6 m wide"},
    {"a hurdle that is neither kind", "/levels/0/hurdles",
     R"([{"model": "cone", "position": [0, 0, 9], "counting": false}])", "/levels/0/hurdles/0",
     "neither counting nor modern"},
    {"a finish that would reveal a checkpoint", "/levels/0/checkpoints/1/nextPoint", R"("a")",
     "/levels/0/checkpoints/1/nextPoint", "reveals no checkpoint"},
    {"no levels at all", "/levels", "[]", "/levels", "from 1 to 100 levels"},
    {"a start far outside the world", "/levels/0/start/position/0", "1e30",
     "/levels/0/start/position/0", "must be from -10000 to 10000 m, not 1e+30"},
    {"a heading of many turns", "/levels/0/start/heading", "1e308", "/levels/0/start/heading",
     "must be from -360 to 360 degrees, not 1e+308"},
    {"a ground of 2^63 m", "/environment/groundSize", "[9223372036854775808, 100]",
     "/environment/groundSize/0", "must be from 10 to 20000 m, not 9.22337e+18"},
    {"a ground too small to drive on", "/environment/groundSize", "[100, 5]",
     "/environment/groundSize/1", "must be from 10 to 20000 m, not 5"},
    {"a floor tile of no size", "/environment/floorTile", "0", "/environment/floorTile",
     "must be more than 0 and at most 20000 m, not 0"},
    {"a fractional count of hurdles in a row", "/levels/0/hurdleRows",
     R"([{"model": "cone", "from": [0, 0, 0], "to": [0, 0, 9], "count": 2.5}])",
     "/levels/0/hurdleRows/0/count", "must be a whole number from 2 to 200, not 2.5"},
    {"a checkpoint the size of a continent", "/levels/0/checkpoints/1/size/0", "1e7",
     "/levels/0/checkpoints/1/size/0", "must be more than 0 and at most 20000 m, not 1e+07"},
    {"a time limit of years", "/levels/0/time", "1e9", "/levels/0/time",
     "must be more than 0 and at most 86400 s, not 1e+09"},
    {"a brake zone whose limit is no speed a car reaches", "/levels/0/brakeZones",
     R"([{"position": [0, 0, 9], "targetSpeed": 5000}])", "/levels/0/brakeZones/0/targetSpeed",
     "must be from 0 to 1000"},
    {"a brake zone of no size", "/levels/0/brakeZones", R"([{"position": [0, 0, 9],
     "size": [4, 0, 4]}])",
     "/levels/0/brakeZones/0/size/1", "more than 0"},
    {"a racer in a level without a race line", "/levels/0/computerCars/0/role", R"("racer")",
     "/levels/0/computerCars/0/role", "needs the level's race line"},
    {"a car of no known role", "/levels/0/computerCars/0/role", R"("police")",
     "/levels/0/computerCars/0/role", "\"police\""},
    {"traffic without a route", "/levels/0/waypoints", nullptr, "/levels/0/waypoints",
     "is missing"},
    {"a route of two points makes no round", "/levels/0/waypoints/points", "[[0, 0, 0], [0, 0, 9]]",
     "/levels/0/waypoints/points", "at least 3 points"},
    {"a route point on the one before it", "/levels/0/waypoints/points/1", "[4, 0, 10.5]",
     "/levels/0/waypoints/points/1", "lies on the point before it"},
    {"a route with only chasers to drive it", "/levels/0/computerCars/0/role", R"("chaser")",
     "/levels/0/waypoints", "has no car to drive it"},
    {"a chase without a chaser", "/levels/0/chase", R"({"catchDistance": 5})", "/levels/0/chase",
     "has no chaser"},
    {"computer cars three times the racing line's pace", "/levels/0/computerPace",
     R"({"topSpeed": 3})", "/levels/0/computerPace/topSpeed", "from 0.3 to 1.5"},
    {"a crate heavier than a ship", "/levels/0/crates", R"([{"position": [0, 0, 9], "mass": 1e9}])",
     "/levels/0/crates/0/mass", "must be more than 0 and at most 100000 kg, not 1e+09"},
};

TEST(LevelData, BrokenFilesAreRefusedNamingFilePathAndFault) {
    for (const BrokenCase& c : kBroken) {
        SCOPED_TRACE(c.why);
        // A new copy per row keeps one row's damage out of the next; otherwise the first fault
        // found could belong to an earlier row.
        Json j = goodFile();
        const Json::json_pointer at(c.pointer);
        if (c.value) {
            // Indexing by pointer creates a member that is absent, which is how the misspelt
            // "tiemd" or a whole "bays" list gets in; on a member that exists, the same line
            // replaces its value.
            j[at] = Json::parse(c.value);
        } else {
            // Removal goes through the parent: for /levels/0/route the parent is /levels/0 and the
            // last token is "route". Erasing by name works on objects, so a row with a null value
            // must point at an object's member and not at an array element.
            j[at.parent_pointer()].erase(at.back());
        }
        // The changed tree is turned back into text, so the reader meets it as it would meet a
        // file's contents. The last argument is the scene the caller expects, which is why
        // changing /scene alone is enough for a refusal.
        const scenes::LevelFileLoad load = scenes::parseLevelFile(j.dump(), "lot.json", "Test_Lot");
        EXPECT_FALSE(load.file);
        // The closing colon and space pin the path's end. Without them, an expected /levels/0
        // would also accept an error about /levels/0/route.
        const std::string prefix = std::string("lot.json: ") + c.path + ": ";
        // Searching backwards from position 0 can match at the very start and nowhere else, so a
        // result of 0 means that the error begins with the prefix.
        EXPECT_EQ(load.error.rfind(prefix, 0), 0u) << load.error;
        if (c.what) {
            EXPECT_NE(load.error.find(c.what), std::string::npos) << load.error;
        }
    }
}

TEST(LevelData, TextThatIsNotJsonIsRefusedNamingTheFile) {
    // The object breaks off after its first key, so parsing fails before there is any JSON path to
    // name.
    const scenes::LevelFileLoad load =
        scenes::parseLevelFile("{\"scene\": ", "lot.json", "Test_Lot");
    EXPECT_FALSE(load.file);
    // The expected text stops before the byte number, so the exact position the parser reports is
    // left open.
    EXPECT_EQ(load.error.rfind("lot.json: not valid JSON at byte", 0), 0u) << load.error;
}

TEST(LevelData, AMissingFileIsReportedAndLogged) {
    // The capture has to be in place before the load, or the line logged during it would be
    // missed.
    engine::LogCapture log;
    const scenes::LevelFileLoad load = scenes::loadLevelFile("/nonexistent/x.json", "x");
    EXPECT_FALSE(load.file);
    // The whole message is compared. It gives the path as it was passed, not the scene name "x",
    // and has no JSON path since nothing was read.
    EXPECT_EQ(load.error, "/nonexistent/x.json: no such file");
    // Exactly one line: the loader logs the failure itself, so a caller that logged the error
    // again would double it.
    EXPECT_EQ(log.count(load.error), 1);
}

TEST(LevelData, RowsExpandIntoEvenlySpacedObjects) {
    Json j = goodFile();
    // Both ends belong to the row, so 4 cones over 9 m stand 9 / (4 - 1) = 3 m apart, at z = 0, 3,
    // 6 and 9.
    j["levels"][0]["hurdleRows"] =
        Json::parse(R"([{"model": "cone", "from": [0, 0, 0], "to": [0, 0, 9], "count": 4}])");
    // By the same rule, 3 coins from z = 0 to z = 4 are 4 / (3 - 1) = 2 m apart, and the middle
    // one lies at z = 2.
    j["levels"][0]["coinRows"] =
        Json::parse(R"([{"from": [2, 1, 0], "to": [2, 1, 4], "count": 3}])");
    const scenes::LevelFileLoad load = scenes::parseLevelFile(j.dump(), "lot.json", "Test_Lot");
    // The load must stop the test here when it fails, because the next line reads through
    // load.file.
    ASSERT_TRUE(load.file) << load.error;
    const scenes::LevelData& l = load.file->levels[0];
    // The good file has no hurdles of its own, so all four come from the row and the indexes below
    // follow its order.
    ASSERT_EQ(l.hurdles.size(), 4u);
    EXPECT_FLOAT_EQ(l.hurdles[1].pose.position.z, 3.0f);
    EXPECT_FLOAT_EQ(l.hurdles[3].pose.position.z, 9.0f);
    // The row sets neither "counting" nor "modern", so these two checks are about the values a
    // hurdle gets by default in a file of this mode.
    EXPECT_TRUE(l.hurdles[0].counting);
    EXPECT_FALSE(l.hurdles[0].modern);  // the AMU file's hurdles count and do not flash
    ASSERT_EQ(l.coins.size(), 3u);
    EXPECT_FLOAT_EQ(l.coins[1].pose.position.z, 2.0f);
}

TEST(LevelData, ComputerCarsKeepTheirStartPoses) {
    const scenes::LevelFileLoad load =
        scenes::parseLevelFile(goodFile().dump(), "lot.json", "Test_Lot");
    ASSERT_TRUE(load.file) << load.error;
    // This is a reference into the loaded file, so load has to stay alive for as long as cars is
    // used.
    const std::vector<scenes::ComputerCarData>& cars = load.file->levels[0].computerCars;
    ASSERT_EQ(cars.size(), 1u);
    // Exact comparison is fine here, since 4 and 0 have exact float forms and nothing is computed
    // from them.
    EXPECT_EQ(cars[0].position, glm::vec3(4.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(cars[0].heading, 90.0f);
    EXPECT_EQ(cars[0].role, scenes::ComputerCarRole::TRAFFIC);
    EXPECT_EQ(load.file->levels[0].waypoints.points.size(), 3u);
    EXPECT_FLOAT_EQ(load.file->levels[0].waypoints.passRadius, 6.0f);
}

// The game lowers the levels a mode offers to what its files hold; that must not make a longer
// file unreadable afterwards.
TEST(LevelData, AFileLongerThanTheLevelsOnOfferStillReads) {
    // The limit is set below the two levels the file will hold, so a reader that took it as the
    // longest allowed file would refuse this one.
    game::MConstants::MAX_LEVELS = 1;
    Json j = goodFile();
    // The second level repeats the ids of the first, "a", "b", "lift" and "boom", and is still
    // accepted: ids have to differ within a level, not across the file.
    j["levels"].push_back(j["levels"][0]);
    const scenes::LevelFileLoad load = scenes::parseLevelFile(j.dump(), "lot.json", "Test_Lot");
    // This comes before the assertion because a failed ASSERT leaves the test at once, and the
    // lowered limit would then carry over into later tests.
    game::resetClassWideState();
    ASSERT_TRUE(load.file) << load.error;
    EXPECT_EQ(load.file->levels.size(), 2u);
}

// A file is checked once for the same bytes, but every load reads what the file holds now.
TEST(LevelData, EachLoadReadsTheFileAsItIsNow) {
    test::TempFolder folder;
    const std::filesystem::path path = folder / "lot.json";
    Json two = goodFile();
    two["levels"].push_back(two["levels"][0]);
    const std::string broken = "{\"scene\": ";
    struct Step {
        std::string text;
        std::size_t levels;  ///< 0: refused
    };
    // The order matters. The repeated first text meets a file already checked, the third must show
    // the new level count, the fourth must be refused although the path was good before, and the
    // last must recover from that refusal.
    const Step steps[] = {{goodFile().dump(), 1},
                          {goodFile().dump(), 1},
                          {two.dump(), 2},
                          {broken, 0},
                          {goodFile().dump(), 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text.substr(0, 40));
        // The stream is a temporary, so it is closed at the end of this statement and the text is
        // on disk before the load below. Truncating matters when a shorter text follows a longer
        // one, as the broken one does.
        std::ofstream(path, std::ios::trunc) << step.text;
        // A capture made anew in each step counts that step's lines alone.
        engine::LogCapture log;
        const scenes::LevelFileLoad load = scenes::loadLevelFile(path, "Test_Lot");
        if (step.levels == 0) {
            ASSERT_FALSE(load.file);
            // A refusal found in the file's contents is logged once, just as a missing file is.
            EXPECT_EQ(log.count(load.error), 1);
            continue;
        }
        ASSERT_TRUE(load.file) << load.error;
        EXPECT_EQ(load.file->levels.size(), step.levels);
    }
    // The same bytes read under another scene's name are that scene's, and checked as such.
    engine::LogCapture log;
    // The last step left a good file on disk, so the scene name is the sole reason to refuse it:
    // the text says "Test_Lot". A result remembered for these bytes must not be handed out under
    // another name.
    const scenes::LevelFileLoad other = scenes::loadLevelFile(path, "Other_Lot");
    ASSERT_FALSE(other.file);
    EXPECT_EQ(log.count(other.error), 1);
}

// The scene name serves twice, as the stem of the file name and as the scene the file must
// declare, so a shipped file cannot be renamed without changing its "scene" as well.
struct ShippedCase {
    const char* scene;
    game::MConstants::GAME_MODES mode;
};

TEST(LevelData, ShippedFilesReadWhole) {
    const ShippedCase cases[] = {{"Car_Parking", game::MConstants::GAME_MODES::AMU},
                                 {"City_Car_Parking_Final", game::MConstants::GAME_MODES::MODERN}};
    for (const ShippedCase& c : cases) {
        SCOPED_TRACE(c.scene);
        const scenes::LevelFileLoad load = scenes::loadLevelFile(
            test::gameData() / "levels" / (std::string(c.scene) + ".json"), c.scene);
        // A failed read ends the whole test, so a fault in the first shipped file hides the result
        // for the second.
        ASSERT_TRUE(load.file) << load.error;
        EXPECT_EQ(load.file->mode, c.mode);
    }
}

}  // namespace
