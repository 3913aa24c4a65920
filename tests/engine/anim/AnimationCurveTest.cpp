// tests/engine/anim/AnimationCurveTest.cpp
// Values of drawn curves between and beyond their keys.
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;

// Checks a straight line, an ease and a curve with a peak, both at their keys and between them.
TEST(AnimationCurve, FollowsItsKeysAndHoldsTheEndValuesBeyondThem) {
    const AnimationCurve line = AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    // From value 0 at time 0 to value 10 at time 2, flat at both ends.
    const AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 0.0f, 2.0f, 10.0f);
    // Keys given out of order: read by time all the same.
    const AnimationCurve hill(
        {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}});
    struct Case {
        const char* why;
        // A reference, so the curves above must outlive the table.
        const AnimationCurve& curve;
        float time, value;
    };
    // The ease at 0.2 is a tenth of the way: 3 * 0.01 - 2 * 0.001 = 0.028, times 10 is 0.28, and
    // 9.72 mirrors it. The hill at 0.75 is midway between 1.2 and 0 with flat keys, hence 0.6.
    const Case cases[] = {
        {"a line is halfway at half time", line, 0.5f, 0.5f},
        {"a line at a quarter", line, 0.25f, 0.25f},
        {"a line ends exactly on its last key", line, 1.0f, 1.0f},
        {"before the first key its value holds", line, -3.0f, 0.0f},
        {"after the last key its value holds", line, 7.0f, 1.0f},
        {"an ease is halfway at half time", ease, 1.0f, 5.0f},
        {"an ease starts slowly", ease, 0.2f, 0.28f},
        {"an ease ends slowly", ease, 1.8f, 9.72f},
        {"a middle key above 1 overshoots", hill, 0.5f, 1.2f},
        {"and the curve comes back down", hill, 0.75f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(c.curve.evaluate(c.time), c.value, 1e-4f);
    }
}

TEST(AnimationCurve, WithoutKeysIsZeroAndWithOneIsThatValue) {
    EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
    // The slopes of 1 must have no effect: with a single key there is nothing to lead to, so times
    // before and after it give exactly 3.5.
    const AnimationCurve one({{2.0f, 3.5f, 1.0f, 1.0f}});
    EXPECT_EQ(one.evaluate(0.0f), 3.5f);
    EXPECT_EQ(one.evaluate(9.0f), 3.5f);
}

}  // namespace
