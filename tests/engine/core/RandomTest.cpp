// tests/engine/core/RandomTest.cpp
// The seeded random source: repeatable sequences, ranges that keep their bounds, and the exact
// values a seed gives, so a recorded seed replays the same run on any build.
#include "engine/core/Random.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

using engine::Random;

// Interleaves the three kinds of draw so that one sequence covers them all: a count of 200 gives
// 600 numbers. The ints, -50 to 49, convert to float exactly, so whole vectors can be compared
// with ==.
std::vector<float> drawMixed(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<float>(Random::range(-50, 50)));
        out.push_back(Random::range(-1.0f, 1.0f));
        out.push_back(Random::value());
    }
    return out;
}

TEST(Random, SameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
    Random::seed(42);
    const std::vector<float> first = drawMixed(200);
    // Seeding again must wipe out everything the first 600 draws did to the shared generator
    // state.
    Random::seed(42);
    EXPECT_EQ(drawMixed(200), first);
    Random::seed(43);
    EXPECT_NE(drawMixed(200), first);
}

TEST(Random, ASeedGivesTheSameNumbersOnEveryBuild) {
    // Worked out independently from the published xoshiro256** and splitmix64 algorithms. If this
    // fails, recorded seeds no longer replay the runs they were recorded with.
    Random::seed(12345);
    const std::vector<int> ints = {Random::range(0, 1000), Random::range(0, 1000),
                                   Random::range(0, 1000), Random::range(0, 1000),
                                   Random::range(0, 1000), Random::range(0, 1000)};
    EXPECT_EQ(ints, (std::vector<int>{743, 130, 963, 48, 555, 10}));

    // Starts the same sequence over, so these floats come from the draws that gave the first three
    // ints. 12479030 / 2^24 is about 0.7438, which matches the 743 out of 1000 above; the next two
    // match 130 and 963 in the same way.
    Random::seed(12345);
    // The expected value is a 24-bit number moved up by 8, because unitFloatFromBits ignores the
    // low 8 bits. Both sides then hold the same float, and no tolerance is needed.
    EXPECT_EQ(Random::value(), Random::unitFloatFromBits(12479030u << 8));
    EXPECT_EQ(Random::value(), Random::unitFloatFromBits(2181802u << 8));
    EXPECT_EQ(Random::value(), Random::unitFloatFromBits(16162070u << 8));
}

struct IntRangeCase {
    const char* why;
    int min, maxExclusive;
    // False where 2000 draws could not possibly visit the whole range; only the bounds are checked
    // then.
    bool expectEveryValue;
};

const IntRangeCase kIntRanges[] = {
    {"a die", 1, 7, true},
    {"across zero", -3, 3, true},
    {"a single value", 9, 10, true},
    {"at the bottom of int", kIntMin, kIntMin + 4, true},
    {"at the top of int: max itself must never come", kIntMax - 4, kIntMax, true},
    {"the widest span, 2^32 - 1 values", kIntMin, kIntMax, false},
};

TEST(Random, IntRangeNeverYieldsMaxAndCoversEveryValue) {
    Random::seed(7);
    for (const IntRangeCase& c : kIntRanges) {
        SCOPED_TRACE(c.why);
        std::set<int> seen;
        // The widest range listed for full coverage has 6 values, so 2000 draws missing one of
        // them is practically impossible, and the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::range(c.min, c.maxExclusive);
            // ASSERT rather than EXPECT, so a broken range stops the test at the first bad value
            // instead of reporting up to 2000 of them.
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
            seen.insert(v);
        }
        if (c.expectEveryValue) {
            // The number of different values seen must equal the width of the range: -3 to 3 gives
            // 3 - (-3) = 6. The end is widened first so that the subtraction is done in 64 bits.
            EXPECT_EQ(static_cast<long long>(seen.size()),
                      static_cast<long long>(c.maxExclusive) - c.min);
        }
    }
}

TEST(Random, IntRangeIsNotBiasedTowardsLowValuesOfAWideSpan) {
    // A span of 3 * 2^30: taking the raw 32 bits modulo the span would put half the draws in the
    // lowest third instead of a third.
    Random::seed(99);
    const int min = kIntMin;
    const int maxExclusive = 1 << 30;  // kIntMin + 3 * 2^30
    // The lowest third is the first 2^30 values, from -2^31 up to but not including -2^30.
    const int lowestThirdEnd = kIntMin + (1 << 30);
    int low = 0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        low += Random::range(min, maxExclusive) < lowestThirdEnd ? 1 : 0;
    }
    // A fair source gives about 1000 low draws with a deviation of sqrt(3000 * 1/3 * 2/3), near
    // 26. Plain modulo would give about 1500, far outside the 850 to 1150 allowed.
    EXPECT_NEAR(low, draws / 3, 150);  // about six standard deviations
}

struct UnitCase {
    const char* why;
    std::uint32_t bits;
    float expected;
};

// The expected values follow from dropping 8 bits and dividing by 2^24 - 1 = 16777215. For
// example, 0x80000000 becomes 8388608, and 0x00000100 becomes 1, the smallest step.
const UnitCase kUnitCases[] = {
    {"all zero bits give exactly 0", 0u, 0.0f},
    {"all one bits give exactly 1", 0xFFFFFFFFu, 1.0f},
    {"the low 8 bits are dropped", 0x000000FFu, 0.0f},
    {"the top 24 bits all set give exactly 1", 0xFFFFFF00u, 1.0f},
    {"the smallest step above 0", 0x00000100u, 1.0f / 16777215.0f},
    {"the middle step", 0x80000000u, 8388608.0f / 16777215.0f},
};

TEST(Random, UnitFloatReachesBothEndsAndDropsTheLowBits) {
    for (const UnitCase& c : kUnitCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Random::unitFloatFromBits(c.bits), c.expected);
    }
    // One step below 1 is still below 1 after rounding, so 1 is reached only by the top step.
    EXPECT_LT(Random::unitFloatFromBits(0xFFFFFE00u), 1.0f);
}

struct FloatRangeCase {
    const char* why;
    float min, maxInclusive;
};

// For the widest span, max - min is twice FLT_MAX, which is infinity in float, so an
// implementation that scales by the plain difference fails here. The adjacent pair has no float
// between its ends, so rounding may pick either end but nothing beyond.
const FloatRangeCase kFloatRanges[] = {
    {"ordinary", -2.5f, 7.25f},
    {"inexact decimal ends", 0.1f, 0.7f},
    {"the widest finite span: no overflow to infinity", -FLT_MAX, FLT_MAX},
    {"adjacent floats: both ends come up", 1.0f, std::nextafter(1.0f, 2.0f)},
};

TEST(Random, FloatRangeStaysWithinItsInclusiveBounds) {
    Random::seed(5);
    for (const FloatRangeCase& c : kFloatRanges) {
        SCOPED_TRACE(c.why);
        std::set<float> seen;
        for (int i = 0; i < 2000; ++i) {
            const float v = Random::range(c.min, c.maxInclusive);
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.maxInclusive);
            seen.insert(v);
        }
        // With adjacent floats only two results are possible, so more than one distinct value
        // means that both ends came up.
        EXPECT_GT(seen.size(), 1u) << "draws should vary";
    }
}

struct DegenerateCase {
    const char* why;
    float min, max, expected;
};

TEST(Random, DegenerateRangesReturnMinAndDrawNothing) {
    // Every ordering comparison with NaN is false, so a range that tests only for max below min
    // would let this case through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const DegenerateCase floatCases[] = {
        {"empty float range", 2.5f, 2.5f, 2.5f},
        {"reversed float range", 3.0f, 1.0f, 3.0f},
        {"not-a-number max", 1.0f, nan, 1.0f},
    };

    Random::seed(11);
    // The reference: the first value that seed 11 gives when nothing has been drawn before it.
    const float firstAfterSeed = Random::value();

    Random::seed(11);
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
    // The two ends are further apart than an int can hold, so the reversed order has to be
    // recognised without subtracting them as ints.
    EXPECT_EQ(Random::range(kIntMax, kIntMin), kIntMax);
    for (const DegenerateCase& c : floatCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Random::range(c.min, c.max), c.expected);
    }
    // Equal only if the calls above left the generator untouched; a single draw used up by any of
    // them would make this the second value of the sequence.
    EXPECT_EQ(Random::value(), firstAfterSeed) << "a degenerate range consumed a draw";
}

}  // namespace
