// tests/platform/vehicle/VehicleCatalogTest.cpp
// The shipped vehicle list reads and its cars differ; a broken file names its JSON path.
#include "platform/vehicle/VehicleCatalog.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TestPaths.h"
#include "tests/support/TestScene.h"

namespace {

// Reads the real data file rather than a sample, so an edit that drops a car or makes two cars too
// alike fails here. The curve checks use the sports car's own figures and have to move with them.
TEST(VehicleCatalog, ShippedFileHoldsSixDifferentVehicles) {
    const platform::VehicleCatalogLoad load =
        platform::VehicleCatalog::load(test::gameData() / "vehicles.json");
    // Stops the test on a failed load, because the next line dereferences the optional catalog.
    // The parser's message becomes the failure text.
    ASSERT_TRUE(load.catalog) << load.error;
    const platform::VehicleCatalog& catalog = *load.catalog;
    EXPECT_GE(catalog.size(), 6);
    for (const char* id : {"hatchback", "sedan", "suv", "pickup", "sports", "van"}) {
        EXPECT_NE(catalog.find(id), nullptr) << id;
    }
    // A set keeps one copy of equal values, so its size counts the distinct ones. Masses must all
    // differ, while locks and grips may repeat between some cars.
    std::set<float> masses, locks, grips;
    for (const platform::VehicleData& v : catalog.vehicles()) {
        masses.insert(v.mass);
        locks.insert(v.steering.lock);
        grips.insert(v.grip);
    }
    EXPECT_EQ(masses.size(), catalog.vehicles().size()) << "every car weighs differently";
    EXPECT_GE(locks.size(), 4u);
    EXPECT_GE(grips.size(), 3u);
    const platform::VehicleData& sports = *catalog.find("sports");
    // Colour text is stored as channels from 0 to 1: the byte C0 is 192, and 192 / 255 is about
    // 0.753.
    EXPECT_FLOAT_EQ(sports.colours.trim.r, 0xC0 / 255.0f);
    EXPECT_FLOAT_EQ(sports.engine.peakTorque(), 330.0f);
    EXPECT_FLOAT_EQ(sports.engine.torqueAt(4000.0f), 315.0f) << "linear between points";
    // 9000 rpm lies beyond the curve's last point, so the last torque is held instead of the line
    // being extended.
    EXPECT_FLOAT_EQ(sports.engine.torqueAt(9000.0f), 260.0f) << "flat past the end";
}

// A valid one-vehicle file, broken one way per row.
const char* kGood = R"({"vehicles": [{
  "id": "a", "displayName": "A",
  "body": {"length": 4, "width": 1.8, "height": 0.7, "groundClearance": 0.15},
  "cabin": {"length": 2, "height": 0.6, "offset": 0, "topTaper": 0.7},
  "wheels": {"wheelbase": 2.6, "track": 1.5, "radius": 0.3, "width": 0.2, "mass": 15},
  "mass": 1200, "centreOfMassHeight": 0.4,
  "engine": {"idleRpm": 800, "maxRpm": 6000, "torqueCurve": [[800, 100], [4000, 200]]},
  "drive": "FWD",
  "gearbox": {"ratios": [3.5, 2.0, 1.3], "reverse": 3.3, "finalDrive": 4.0},
  "brakes": {"torque": 800, "handbrakeTorque": 1500},
  "grip": 1.0,
  "steering": {"lock": 30, "highSpeedLock": 10, "highSpeedAt": 100},
  "suspension": {"distance": 0.2, "spring": 30000, "damper": 3000, "targetPosition": 0.5},
  "colours": {"body": "#FF0000", "cabin": "#000000", "trim": "#ffffff"}
}]})";

// Returns a copy of kGood with the first match of the text replaced; an empty replacement removes
// it. The text must be long enough to hit the right place: the wheels have a mass of 15 before the
// vehicle's own, so the rows search for the mass together with 1200. Text that is not found fails
// the test and returns the copy unchanged, since replace would throw at npos.
std::string broken(const std::string& from, const std::string& to) {
    std::string s = kGood;
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

// Each row makes one change to a file that otherwise reads, so the error can only come from that
// change. The name passed to parse has to lead the message, followed by the path.
TEST(VehicleCatalog, BrokenFileNamesTheFileThePathAndTheFault) {
    struct Case {
        const char* why;
        std::string json;
        const char* error;
    };
    // Paths count from zero: torqueCurve/1/0 is the rpm of the second point, where 700 comes after
    // 800 and so fails to rise. The upper limit of 30 for highSpeedLock is the lock of this same
    // vehicle, not a fixed bound.
    const Case cases[] = {
        {"not JSON at all", "{\"vehicles\": [", "cars.json: not valid JSON at byte"},
        {"no list", "{}", "cars.json: /vehicles: is missing"},
        {"empty list", "{\"vehicles\": []}", "cars.json: /vehicles: lists no vehicle"},
        {"a missing field", broken("\"mass\": 1200, ", ""),
         "cars.json: /vehicles/0/mass: is missing"},
        {"a string for a number", broken("\"grip\": 1.0", "\"grip\": \"high\""),
         "cars.json: /vehicles/0/grip: must be a number, not a string"},
        {"out of range", broken("\"radius\": 0.3", "\"radius\": -1"),
         "cars.json: /vehicles/0/wheels/radius: must be from 0.1 to 1, not -1"},
        {"torque curve going backwards", broken("[4000, 200]", "[700, 200]"),
         "cars.json: /vehicles/0/engine/torqueCurve/1/0: rpm must rise along the curve"},
        {"gears out of order", broken("[3.5, 2.0, 1.3]", "[3.5, 3.6]"),
         "cars.json: /vehicles/0/gearbox/ratios/1: ratios must fall from first gear up"},
        {"unknown drive", broken("\"FWD\"", "\"4x4\""),
         "cars.json: /vehicles/0/drive: must be \"FWD\", \"RWD\" or \"AWD\", not \"4x4\""},
        {"a bad colour", broken("#FF0000", "red"),
         "cars.json: /vehicles/0/colours/body: must be a colour \"#RRGGBB\", not \"red\""},
        {"high-speed lock above the lock", broken("\"highSpeedLock\": 10", "\"highSpeedLock\": 40"),
         "cars.json: /vehicles/0/steering/highSpeedLock: must be from 1 to 30, not 40"},
        {"a misspelt vehicle setting", broken("\"grip\"", "\"grp\": 1, \"grip\""),
         "cars.json: /vehicles/0/grp: unknown setting"},
        {"a misspelt part setting", broken("\"damper\"", "\"dampr\": 1, \"damper\""),
         "cars.json: /vehicles/0/suspension/dampr: unknown setting"},
        {"a stray top-level member", broken("{\"vehicles\"", "{\"trucks\": [], \"vehicles\""),
         "cars.json: /trucks: unknown setting"},
        {"a mass of 1e30 kg, printed short", broken("\"mass\": 1200", "\"mass\": 1e30"),
         "cars.json: /vehicles/0/mass: must be from 100 to 20000, not 1e+30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each row, in place before the parse, keeps a message from an earlier
        // row from satisfying the check below.
        engine::LogCapture log;
        const platform::VehicleCatalogLoad load =
            platform::VehicleCatalog::parse(c.json, "cars.json");
        EXPECT_FALSE(load.catalog);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It leaves room for text that follows, such as the byte offset after a JSON fault.
        EXPECT_EQ(load.error.rfind(c.error, 0), 0u) << load.error;
        EXPECT_TRUE(log.contains(c.error)) << "logged as well";
    }
}

// Doubles the one good entry, so the repeated id is the only thing wrong with the list.
TEST(VehicleCatalog, TwoVehiclesWithOneIdAreRefused) {
    std::string two = kGood;
    // The first opening bracket and the last closing one belong to the vehicles list; those of the
    // torque curve and the ratios lie between them. The text cut out is therefore the whole
    // vehicle object.
    const std::string entry = two.substr(two.find('[') + 1, two.rfind(']') - two.find('[') - 1);
    // Goes in just before the list's closing bracket, so the copy has index 1 and is the one the
    // error names.
    two.insert(two.rfind(']'), "," + entry);
    engine::LogCapture log;
    const platform::VehicleCatalogLoad load = platform::VehicleCatalog::parse(two, "cars.json");
    EXPECT_EQ(load.error, "cars.json: /vehicles/1/id: \"a\" is used by an earlier vehicle");
    EXPECT_EQ(log.count(load.error), 1) << "the fault reaches the log too";
    // Also guards the table of broken files: if kGood itself stopped reading, those rows would no
    // longer prove anything about their single change.
    EXPECT_TRUE(platform::VehicleCatalog::parse(kGood, "cars.json").catalog)
        << "the base case reads";
}

// Here the message starts with the whole path given to load, where parse uses the name handed to
// it.
TEST(VehicleCatalog, MissingFileSaysSo) {
    engine::LogCapture log;
    const auto load = platform::VehicleCatalog::load("/nonexistent/vehicles.json");
    EXPECT_EQ(load.error, "/nonexistent/vehicles.json: no such file");
    EXPECT_EQ(log.count(load.error), 1) << "the fault reaches the log too";
}

}  // namespace
