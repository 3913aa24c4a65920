// tests/platform/tween/EasingTest.cpp
// Every easing curve starts at 0, ends exactly at 1, passes its known midpoint, has no jumps, and
// the ones that should never turn back do not.
#include "platform/tween/Easing.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using platform::Ease;

struct CurveCase {
    Ease ease;
    const char* name;
    float atHalf;  // worked out by hand from the curve's formula
    bool monotonic;
};

const CurveCase kCurves[] = {
    {Ease::LINEAR, "linear", 0.5f, true},
    {Ease::QUAD_IN, "quadIn", 0.25f, true},
    {Ease::QUAD_OUT, "quadOut", 0.75f, true},
    {Ease::QUAD_IN_OUT, "quadInOut", 0.5f, true},
    {Ease::CUBIC_IN, "cubicIn", 0.125f, true},
    {Ease::CUBIC_OUT, "cubicOut", 0.875f, true},
    {Ease::CUBIC_IN_OUT, "cubicInOut", 0.5f, true},
    {Ease::SINE_IN, "sineIn", 1.0f - 0.70710678f, true},  // 1 - cos 45°
    {Ease::SINE_OUT, "sineOut", 0.70710678f, true},       // sin 45°
    {Ease::SINE_IN_OUT, "sineInOut", 0.5f, true},
    {Ease::BACK_OUT, "backOut", 1.0876975f, false},       // past the end on the way back
    {Ease::ELASTIC_OUT, "elasticOut", 1.015625f, false},  // 1 + sin 150° / 32
    {Ease::BOUNCE_OUT, "bounceOut", 0.765625f, false},    // bottom of the first bounce
};

TEST(Easing, EachCurveStartsAtZeroEndsExactlyAtOneAndPassesItsMidpoint) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::applyEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(platform::applyEase(c.ease, 1.0f), 1.0f) << "a finished tween stands on its end";
        EXPECT_NEAR(platform::applyEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_EQ(platform::applyEase(c.ease, -0.3f), 0.0f) << "clamped before the start";
        EXPECT_EQ(platform::applyEase(c.ease, 1.7f), 1.0f) << "clamped after the end";
    }
}

TEST(Easing, CurvesHaveNoJumpsAndMonotonicOnesNeverTurnBack) {
    constexpr int kSteps = 10000;
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        float previous = platform::applyEase(c.ease, 0.0f);
        float largestStep = 0.0f;
        bool turnedBack = false;
        for (int i = 1; i <= kSteps; ++i) {
            const float value = platform::applyEase(c.ease, static_cast<float>(i) / kSteps);
            largestStep = std::max(largestStep, std::abs(value - previous));
            turnedBack = turnedBack || value < previous;
            previous = value;
        }
        // The steepest curve here, elastic out, climbs about 15 per unit; a seam shows as more.
        EXPECT_LT(largestStep, 20.0f / kSteps) << "a piece of the curve does not meet the next";
        if (c.monotonic) {
            EXPECT_FALSE(turnedBack);
        }
    }
}

TEST(Easing, InOutCurvesAreSymmetricAboutTheirMiddle) {
    for (Ease ease : {Ease::QUAD_IN_OUT, Ease::CUBIC_IN_OUT, Ease::SINE_IN_OUT}) {
        for (float t : {0.1f, 0.3f, 0.45f}) {
            EXPECT_NEAR(platform::applyEase(ease, 1.0f - t), 1.0f - platform::applyEase(ease, t),
                        1e-6f)
                << platform::easeName(ease) << " at " << t;
        }
    }
}

TEST(Easing, NamesReadBackToTheirCurves) {
    for (const CurveCase& c : kCurves) {
        EXPECT_EQ(platform::easeFromName(c.name), c.ease) << c.name;
        EXPECT_EQ(platform::easeName(c.ease), c.name);
    }
    EXPECT_EQ(platform::easeFromName("QuadIn"), std::nullopt) << "names are case-sensitive";
    EXPECT_EQ(platform::easeFromName("wobble"), std::nullopt);
}

}  // namespace
