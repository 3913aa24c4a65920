// tests/engine/system/QualityTest.cpp
// The quality level stays within 0..5 and tells its listeners of real changes only.
#include "engine/system/Quality.h"

#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

// The extremes of int show that clamping also holds where arithmetic on the requested level could
// overflow.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

using engine::Quality;

// The level is shared by the whole process, so it is reset on both sides of each test: before, for
// a known start, and after, for whatever runs next.
class QualityTest : public testing::Test {
protected:
    void SetUp() override { Quality::setLevel(Quality::kDefault); }
    void TearDown() override { Quality::setLevel(Quality::kDefault); }
};

struct LevelCase {
    const char* why;
    int requested, expected;
    // True for the rows where requested and expected differ, as clamping is what causes the
    // warning.
    bool warned;
};

const LevelCase kLevelCases[] = {
    {"within range", 4, 4, false},     {"the lowest", 0, 0, false},
    {"the highest", 5, 5, false},      {"below the lowest", -1, 0, true},
    {"above the highest", 6, 5, true}, {"far above", kIntMax, 5, true},
    {"far below", kIntMin, 0, true},
};

TEST_F(QualityTest, SetLevelClampsToTheRangeAndWarnsWhenItHadTo) {
    for (const LevelCase& c : kLevelCases) {
        SCOPED_TRACE(c.why);
        // A fresh capture per row, so the count covers this one call and not the warnings of
        // earlier rows.
        engine::LogCapture log;
        Quality::setLevel(c.requested);
        EXPECT_EQ(Quality::level(), c.expected);
        EXPECT_EQ(log.countContaining("Quality: level "), c.warned ? 1 : 0);
    }
    engine::LogCapture log;
    Quality::setLevel(9);
    EXPECT_EQ(log.count("Quality: level 9 is outside 0..5; using 5"), 1);
}

TEST_F(QualityTest, ListenersHearRealChangesUntilRemoved) {
    std::vector<int> heard;
    engine::LogCapture log;
    // The listener refers to a local vector, so it must be removed before the test returns:
    // TearDown sets the level again and would call it after the vector is gone.
    const int id = Quality::onChanged([&heard](int level) { heard.push_back(level); });
    Quality::setLevel(1);
    Quality::setLevel(1);  // no change
    // The level goes from 1 to 5, and the listener is given the clamped 5, not the requested 7.
    Quality::setLevel(7);  // clamped to 5
    Quality::setLevel(5);  // no change after clamping
    Quality::removeOnChanged(id);
    Quality::setLevel(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 5}));
    EXPECT_EQ(log.count("Quality: level 7 is outside 0..5; using 5"), 1);
}

TEST_F(QualityTest, AListenerMayRemoveItselfOrAnotherWhileBeingNotified) {
    std::vector<char> heard;
    // Both ids are declared ahead of the listeners, which capture them by reference. The first
    // listener can thus read the id of the second, which is assigned only after the first was
    // registered.
    int first = 0;
    int second = 0;
    first = Quality::onChanged([&](int) {
        heard.push_back('a');
        Quality::removeOnChanged(first);
        Quality::removeOnChanged(second);  // removed before its turn: not called
    });
    second = Quality::onChanged([&](int) { heard.push_back('b'); });
    const int third = Quality::onChanged([&](int) { heard.push_back('c'); });
    // Notifies 'a', which removes itself and 'b', and then 'c'. The next change finds only 'c',
    // which gives a, c, c. This relies on listeners being called in the order they were
    // registered.
    Quality::setLevel(0);
    Quality::setLevel(1);
    Quality::removeOnChanged(third);
    EXPECT_EQ(heard, (std::vector<char>{'a', 'c', 'c'}));
}

}  // namespace

namespace {

TEST(QualityDefault, TheMachinesDefaultIsClampedAndLeavesTheLevelAlone) {
    engine::Quality::setLevel(engine::Quality::kDefault);
    // Pairs of requested and expected default: one within the range, one below and one above it.
    for (const auto& [requested, expected] : {std::pair{2, 2}, {-3, 0}, {8, 5}}) {
        engine::Quality::setDefaultLevel(requested);
        EXPECT_EQ(engine::Quality::defaultLevel(), expected) << requested;
    }
    EXPECT_EQ(engine::Quality::level(), engine::Quality::kDefault) << "only the default moved";
    // The default is shared state too, and this test has no fixture to reset it.
    engine::Quality::setDefaultLevel(engine::Quality::kDefault);
}

}  // namespace
