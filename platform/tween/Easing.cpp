// platform/tween/Easing.cpp
#include "platform/tween/Easing.h"

#include <array>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Computes the easing curves and translates between them and their names. applyEase settles the
// two ends itself and hands a t strictly between 0 and 1 to one curve function, none of which
// clamps. The name lookups both search kNames, so a new Ease needs a row there as well as a case
// in applyEase.
constexpr float kPi = 3.14159265358979f;

float quadIn(float t) {
    return t * t;
}
float quadOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
float quadInOut(float t) {
    // The halves meet at t = 0.5: 2 * 0.25 and 1 - 2 * 0.25 both give 0.5.
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

float cubicIn(float t) {
    return t * t * t;
}
float cubicOut(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
float cubicInOut(float t) {
    const float u = 1.0f - t;
    return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
}

float sineIn(float t) {
    // A quarter turn of the cosine, slow at first: t = 0.5 gives about 0.29.
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float sineOut(float t) {
    return std::sin(t * kPi / 2.0f);
}
float sineInOut(float t) {
    return (1.0f - std::cos(t * kPi)) / 2.0f;
}

float backOut(float t) {
    constexpr float kOvershoot = 1.70158f;  // about 10 % past the end at the peak
    // u runs from -1 to 0; at t = 0.5 the result is already about 1.09, past the end.
    const float u = t - 1.0f;
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

float elasticOut(float t) {
    constexpr float kPeriod = 2.0f * kPi / 3.0f;  // one ring per 0.3 of the leg
    // The 0.75 shift starts the sine at -1, so t = 0 gives 0. At t = 1 the formula gives about
    // 1.0005, which applyEase never lets through.
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kPeriod) + 1.0f;
}

float bounceOut(float t) {
    // Four parabolas: the fall to the end, then three bounces of a quarter of the height each.
    constexpr float kStiffness = 7.5625f;
    constexpr float kSpan = 2.75f;
    // The stiffness is the span squared, so the first fall reaches exactly 1 at t = 1 / 2.75,
    // about 0.36.
    if (t < 1.0f / kSpan) {
        return kStiffness * t * t;
    }
    if (t < 2.0f / kSpan) {
        // Measures t from the middle of the arc: there the value dips to 0.75, and at either edge
        // 7.5625 * (0.5 / 2.75)^2 adds 0.25, so neighbouring arcs join at 1.
        t -= 1.5f / kSpan;
        return kStiffness * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kStiffness * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kStiffness * t * t + 0.984375f;
}

constexpr std::array<std::pair<Ease, std::string_view>, 13> kNames{{
    {Ease::LINEAR, "linear"},
    {Ease::QUAD_IN, "quadIn"},
    {Ease::QUAD_OUT, "quadOut"},
    {Ease::QUAD_IN_OUT, "quadInOut"},
    {Ease::CUBIC_IN, "cubicIn"},
    {Ease::CUBIC_OUT, "cubicOut"},
    {Ease::CUBIC_IN_OUT, "cubicInOut"},
    {Ease::SINE_IN, "sineIn"},
    {Ease::SINE_OUT, "sineOut"},
    {Ease::SINE_IN_OUT, "sineInOut"},
    {Ease::BACK_OUT, "backOut"},
    {Ease::ELASTIC_OUT, "elasticOut"},
    {Ease::BOUNCE_OUT, "bounceOut"},
}};

}  // namespace

float applyEase(Ease ease, float t) {
    // The ends are pinned rather than computed: elastic and bounce curves miss 1 by rounding.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::LINEAR:
            return t;
        case Ease::QUAD_IN:
            return quadIn(t);
        case Ease::QUAD_OUT:
            return quadOut(t);
        case Ease::QUAD_IN_OUT:
            return quadInOut(t);
        case Ease::CUBIC_IN:
            return cubicIn(t);
        case Ease::CUBIC_OUT:
            return cubicOut(t);
        case Ease::CUBIC_IN_OUT:
            return cubicInOut(t);
        case Ease::SINE_IN:
            return sineIn(t);
        case Ease::SINE_OUT:
            return sineOut(t);
        case Ease::SINE_IN_OUT:
            return sineInOut(t);
        case Ease::BACK_OUT:
            return backOut(t);
        case Ease::ELASTIC_OUT:
            return elasticOut(t);
        case Ease::BOUNCE_OUT:
            return bounceOut(t);
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames) {
        // The match is exact, case included: "QuadIn" finds nothing.
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    for (const auto& [e, text] : kNames) {
        if (e == ease) {
            return text;
        }
    }
    return "linear";
}

}  // namespace platform
