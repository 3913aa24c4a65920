// platform/tween/Easing.h
// The easing curves a tween can follow. Each maps the fraction of a leg's time that has passed,
// 0 to 1, to the fraction of the way from the start value to the end value. Pure functions.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    LINEAR = 0,
    QUAD_IN,
    QUAD_OUT,
    QUAD_IN_OUT,
    CUBIC_IN,
    CUBIC_OUT,
    CUBIC_IN_OUT,
    SINE_IN,
    SINE_OUT,
    SINE_IN_OUT,
    BACK_OUT,     ///< overshoots the end by about 10 % and settles back
    ELASTIC_OUT,  ///< overshoots and rings down around the end
    BOUNCE_OUT,   ///< reaches the end and bounces off it three times, smaller each time
};

/// The curve at `t` (clamped to 0..1); exactly 0 at 0 and exactly 1 at 1, so a finished tween
/// stands exactly on its end value.
float applyEase(Ease ease, float t);

/// The names level data uses: "linear", "quadIn", "quadOut", "quadInOut", "cubicIn", ...,
/// "sineInOut", "backOut", "elasticOut", "bounceOut".
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace platform
