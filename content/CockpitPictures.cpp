// content/CockpitPictures.cpp
// [SECTION] Shapes and colours the pictures share
// [SECTION] Steering wheels (192 x 192 px)
// [SECTION] Hanging ornaments (96 x 192 px, hung from the top edge)
// [SECTION] Dashboard ornaments (128 x 128 px, standing on the bottom edge)
// [SECTION] Gear sticks (96 x 192 px) and their shift plates (96 x 64 px)
// [SECTION] Dashboards (500 x 110 px)
// [SECTION] Stickers (128 x 128 px)
// [SECTION] The screen's tabs and slots
// [SECTION] The table
#include "content/CockpitPictures.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePainter.h"

namespace content {

namespace {

using engine::SpritePainter;
using glm::vec2;
using glm::vec3;
using glm::vec4;
namespace sdf = engine::sdf;

// [SECTION] Shapes and colours the pictures share

constexpr float kDegrees = 57.29578f;

constexpr vec4 rgb(float r, float g, float b, float a = 1.0f) {
    return {r, g, b, a};
}

// These shared colours stand before the tables below, whose entries copy their values.
const vec4 kBlack = rgb(0.09f, 0.09f, 0.11f);
const vec4 kCharcoal = rgb(0.18f, 0.19f, 0.22f);
const vec4 kChrome = rgb(0.74f, 0.77f, 0.82f);
const vec4 kPaper = rgb(0.97f, 0.97f, 0.95f);
const vec4 kGloss = rgb(1.0f, 1.0f, 1.0f, 0.45f);
const vec4 kCord = rgb(0.30f, 0.30f, 0.34f);

// The shapes here are signed distances in pixels, negative inside. Taking the absolute value of a
// circle's distance and subtracting half the thickness leaves a band: with radius 80 and half 10,
// a point 85 from the centre gives 5 - 10 = -5, inside.
float ring(vec2 p, vec2 center, float radius, float halfThickness) {
    return std::abs(sdf::circle(p, center, radius)) - halfThickness;
}

// Squeezes the ellipse into a unit circle and scales back by the smaller radius. The sign is
// exact, but far out along the longer axis the value is too small: for radii {22, 34}, a point 68
// above the centre gives 22 where the true distance is 34. Neither radius may be zero.
float ellipse(vec2 p, vec2 center, vec2 radii) {  // close to the true distance near the edge
    const vec2 q = (p - center) / radii;
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

template <std::size_t N>
float poly(vec2 p, const std::array<vec2, N>& points) {
    return sdf::polygon(p, points);
}

// Corners alternate between the outer and inner radius, and the default turn of 90 degrees points
// the first tip straight up. With five points there are ten corners, 36 degrees apart: the first
// at 90 on the outer radius, the next at 126 on the inner one.
float starShape(vec2 p, vec2 center, float outer, float inner, int points, float turnDeg = 90.0f) {
    std::array<vec2, 16> corners{};
    // The array has room for 16 corners, so more than eight points are drawn as eight.
    const int n = std::min(points, 8) * 2;
    for (int i = 0; i < n; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a =
            (turnDeg + 180.0f * static_cast<float>(i) / static_cast<float>(n / 2)) / kDegrees;
        corners[static_cast<std::size_t>(i)] = center + r * vec2(std::cos(a), std::sin(a));
    }
    // Only the corners filled in are passed on, as the unused ones are zero and would drag the
    // outline to the origin.
    return sdf::polygon(p, std::span<const vec2>(corners.data(), static_cast<std::size_t>(n)));
}

float heartShape(vec2 p, vec2 center, float size) {
    const vec2 q = (p - center) / size;  // a heart about 2 units wide, its tip at y = -1.1
    const std::array<vec2, 3> tip = {vec2{-0.92f, 0.18f}, vec2{0.92f, 0.18f}, vec2{0.0f, -1.1f}};
    // Two circles make the lobes and a triangle the tip, widened by 0.04 units to round its
    // corners. At size 36 that is about 1.4 px.
    const float d = sdf::unite(
        sdf::unite(sdf::circle(q, {-0.48f, 0.3f}, 0.5f), sdf::circle(q, {0.48f, 0.3f}, 0.5f)),
        sdf::polygon(q, tip) - 0.04f);
    // The distance was measured in heart units, so it is scaled back to pixels, which callers need
    // when they grow a shape or soften its edge by pixels.
    return d * size;
}

// [SECTION] Steering wheels (192 x 192 px)

const vec2 kWheelCentre{96.0f, 96.0f};

enum class Rim { ROUND, FLAT_BOTTOM, YOKE };

// The entries of kWheels are filled in by position, so a field that is added or moved here has to
// be followed in each of them.
struct WheelLook {
    vec4 rim, grip, spoke, hub, accent;
    Rim rimShape;
    std::array<float, 4> spokeAngles;  ///< degrees, 0 right; unused ones are NaN
    float rimHalf;                     ///< px: half the rim's thickness
    bool topMarker;                    ///< a stripe at the top of the rim, for straight ahead
    bool holedSpokes;
};

// Marks an unused spoke angle. NaN is not equal even to itself, so it can be found only with
// std::isnan, and zero could not serve because it is a real angle, pointing right.
constexpr float kNo = NAN;

// The position in this table is the item number, so reordering the entries changes which wheel an
// existing number shows. An entry left out at the end would still compile, as zeros.
const std::array<WheelLook, kCockpitItems> kWheels = {{
    // The car's own: black three-spoke.
    {kBlack,
     kCharcoal,
     kCharcoal,
     kCharcoal,
     kChrome,
     Rim::ROUND,
     {0, 180, 270, kNo},
     10,
     false,
     false},
    // Sport: flat bottom, red stripe at the top.
    {kBlack,
     rgb(0.55f, 0.08f, 0.08f),
     kChrome,
     kBlack,
     rgb(0.92f, 0.16f, 0.14f),
     Rim::FLAT_BOTTOM,
     {0, 180, 270, kNo},
     11,
     true,
     false},
    // Classic wood rim on chrome spokes.
    {rgb(0.50f, 0.29f, 0.13f),
     rgb(0.62f, 0.38f, 0.18f),
     kChrome,
     kChrome,
     rgb(0.32f, 0.17f, 0.07f),
     Rim::ROUND,
     {0, 180, 240, 300},
     9,
     false,
     false},
    // Rally: drilled spokes and a yellow stripe.
    {kCharcoal,
     kBlack,
     rgb(0.80f, 0.62f, 0.10f),
     kBlack,
     rgb(1.0f, 0.84f, 0.10f),
     Rim::ROUND,
     {30, 150, 270, kNo},
     10,
     true,
     true},
    // Chrome cross, blue grips.
    {kChrome,
     rgb(0.16f, 0.36f, 0.78f),
     kChrome,
     rgb(0.20f, 0.40f, 0.82f),
     kPaper,
     Rim::ROUND,
     {45, 135, 225, 315},
     9,
     false,
     false},
    // Racing yoke.
    {kBlack,
     rgb(0.85f, 0.35f, 0.08f),
     kCharcoal,
     kCharcoal,
     rgb(0.98f, 0.50f, 0.12f),
     Rim::YOKE,
     {0, 180, kNo, kNo},
     12,
     true,
     false},
    // White two-spoke of an old coupe.
    {kPaper,
     rgb(0.85f, 0.85f, 0.80f),
     kPaper,
     rgb(0.75f, 0.12f, 0.12f),
     rgb(0.85f, 0.70f, 0.25f),
     Rim::ROUND,
     {200, 340, kNo, kNo},
     8,
     false,
     false},
    // Green sport, flat bottom, drilled.
    {rgb(0.08f, 0.30f, 0.18f),
     rgb(0.12f, 0.48f, 0.26f),
     kCharcoal,
     kBlack,
     rgb(0.30f, 0.95f, 0.50f),
     Rim::FLAT_BOTTOM,
     {0, 180, 270, kNo},
     11,
     true,
     true},
}};

// The rim's distance alone, kept apart because paintWheel needs the same outline for the rim, the
// grips and the top marker.
float wheelRim(const WheelLook& w, vec2 p) {
    switch (w.rimShape) {
        case Rim::FLAT_BOTTOM:
            // 28 - p.y is negative above y = 28, so the ring is cut off below that height. The cut
            // ends lie near x = 58 and x = 134, and the straight bar from 54 to 138 covers both.
            return sdf::unite(sdf::intersect(ring(p, kWheelCentre, 78, w.rimHalf), 28.0f - p.y),
                              sdf::segment(p, {54, 28}, {138, 28}, w.rimHalf));
        case Rim::YOKE: {
            // The absolute value turns a filled rounded box into its outline, whose middle line
            // runs from y = 42 to 150. The cut at 132 then takes the top away.
            const float frame = std::abs(sdf::roundBox(p, kWheelCentre, {80, 54}, 34)) - w.rimHalf;
            return sdf::intersect(frame, p.y - 132.0f);  // open at the top
        }
        case Rim::ROUND:
            break;
    }
    return ring(p, kWheelCentre, 80, w.rimHalf);
}

// Starts from a huge distance, meaning no shape at all, so the first union simply takes the first
// spoke.
float wheelSpokes(const WheelLook& w, vec2 p) {
    float d = 1e9f;
    for (float angle : w.spokeAngles) {
        if (std::isnan(angle)) {
            continue;
        }
        const vec2 dir(std::cos(angle / kDegrees), std::sin(angle / kDegrees));
        // Spokes run 76 px out from the centre, which ends them inside the rim's band, so no gap
        // shows where they meet.
        d = sdf::unite(d, sdf::segment(p, kWheelCentre, kWheelCentre + 76.0f * dir, 9.0f));
        if (w.holedSpokes) {
            // The hole lies 50 px out, between the 27 px hub and the rim, so neither hides it.
            // Whatever was painted before the spokes shows through.
            d = sdf::subtract(d, sdf::circle(p, kWheelCentre + 50.0f * dir, 4.0f));
        }
    }
    return d;
}

// Fills are laid one over another, so their order is the depth order: rim, grips, spokes, then the
// hub over the spokes' inner ends, and the accent and gloss on top.
void paintWheel(SpritePainter& s, const WheelLook& w) {
    s.fill([&](vec2 p) { return wheelRim(w, p); }, w.rim);
    // Grips where the hands rest, at a quarter to three.
    s.fill(
        [&](vec2 p) {
            // Adding 2 to a distance shrinks the shape by 2 px, which leaves an edge of rim colour
            // round the grips. The second term keeps only the band from y = 70 to 122.
            return sdf::intersect(wheelRim(w, p) + 2.0f, std::abs(p.y - 96.0f) - 26.0f);
        },
        w.grip);
    s.fill([&](vec2 p) { return wheelSpokes(w, p); }, w.spoke);
    s.fill([](vec2 p) { return sdf::circle(p, kWheelCentre, 27); }, w.hub);
    s.fill([](vec2 p) { return ring(p, kWheelCentre, 17, 3); }, w.accent);
    s.fill([](vec2 p) { return sdf::circle(p, kWheelCentre + vec2(-9, 9), 6); }, kGloss);
    if (w.topMarker) {
        s.fill(
            [&](vec2 p) {
                // A stripe 12 px wide. The second term drops the lower half of the wheel, where
                // the same stripe would otherwise mark the bottom of the rim as well.
                const float top = sdf::intersect(std::abs(p.x - 96.0f) - 6.0f, 96.0f - p.y);
                return sdf::intersect(wheelRim(w, p) + 1.0f, top);
            },
            w.accent);
    }
}

// A recipe's painter is a plain function pointer that takes only the painter object, so the item
// number is built in as a template argument. The same is done for gears, shift plates and
// dashboards.
template <int I>
void paintWheelAt(SpritePainter& s) {
    paintWheel(s, kWheels[I]);
}

// [SECTION] Hanging ornaments (96 x 192 px, hung from the top edge)

float cord(vec2 p, float lowestY) {
    // The ornaments paint their cord first, so whatever part of them overlaps it lies in front.
    return sdf::segment(p, {48, 189}, {48, lowestY}, 1.6f);
}

void paintDice(SpritePainter& s) {
    s.fill([](vec2 p) { return cord(p, 104); }, kCord);
    const vec4 red = rgb(0.86f, 0.14f, 0.16f);
    const vec2 a{34, 78};
    const vec2 b{62, 56};
    // The sampled point is turned about the die's centre, not the box itself, so the box can stay
    // described as upright.
    s.fill([&](vec2 p) { return sdf::roundBox(sdf::rotate(p, a, 12), a, {20, 20}, 6); }, red);
    s.fill([&](vec2 p) { return sdf::roundBox(sdf::rotate(p, b, -18), b, {20, 20}, 6); }, red);
    s.fill(
        [&](vec2 p) {
            // The pips use the same turn and centre as their die and so keep their places on its
            // face. This die has three on a diagonal, the other one four near its corners.
            const vec2 q = sdf::rotate(p, a, 12);
            float d = sdf::circle(q, a, 4.0f);
            d = sdf::unite(d, sdf::circle(q, a + vec2(-10, 10), 4.0f));
            d = sdf::unite(d, sdf::circle(q, a + vec2(10, -10), 4.0f));
            const vec2 r = sdf::rotate(p, b, -18);
            for (vec2 o : {vec2{-9, -9}, vec2{9, 9}, vec2{-9, 9}, vec2{9, -9}}) {
                d = sdf::unite(d, sdf::circle(r, b + o, 4.0f));
            }
            return d;
        },
        kPaper);
}

void paintPine(SpritePainter& s) {
    s.fill([](vec2 p) { return cord(p, 150); }, kCord);
    s.fill([](vec2 p) { return sdf::roundBox(p, {48, 34}, {6, 14}, 2); }, rgb(0.45f, 0.28f, 0.14f));
    s.fill(
        [](vec2 p) {
            float d = 1e9f;
            // Three tiers, each 32 px higher and 9 px narrower on each side than the one below:
            // their bases are at y = 44, 76 and 108 and their tips at 92, 124 and 156. Each tip
            // reaches 16 px into the next tier, so the tree has no gaps.
            for (int k = 0; k < 3; ++k) {
                const float y = 44.0f + 32.0f * static_cast<float>(k);
                const float w = 40.0f - 9.0f * static_cast<float>(k);
                const std::array<vec2, 3> tier = {vec2{48 - w, y}, vec2{48 + w, y},
                                                  vec2{48, y + 48}};
                d = sdf::unite(d, poly(p, tier) - 2.0f);
            }
            return d;
        },
        rgb(0.13f, 0.58f, 0.28f));
    s.fill(
        [](vec2 p) {
            return sdf::segment(p, {48, 60}, {48, 138}, 2.0f);
        },
        rgb(0.55f, 0.85f, 0.45f, 0.7f));
}

void paintHeartCharm(SpritePainter& s) {
    s.fill([](vec2 p) { return cord(p, 110); }, kCord);
    s.fill([](vec2 p) { return heartShape(p, {48, 86}, 36); }, rgb(0.93f, 0.27f, 0.48f));
    s.fill([](vec2 p) { return heartShape(p, {48, 90}, 22); }, rgb(1.0f, 0.55f, 0.70f));
    s.fill([](vec2 p) { return sdf::circle(p, {36, 102}, 5); }, kGloss);
}

void paintStarCharm(SpritePainter& s) {
    s.fill([](vec2 p) { return cord(p, 120); }, kCord);
    s.fill(
        [](vec2 p) {
            // Subtracting 2 grows the star by 2 px and rounds its tips. Its top then lies at y =
            // 124, over the cord's end at 120.
            return starShape(p, {48, 80}, 42, 18, 5) - 2.0f;
        },
        rgb(0.98f, 0.78f, 0.16f));
    s.fill([](vec2 p) { return starShape(p, {48, 80}, 24, 10, 5); }, rgb(1.0f, 0.92f, 0.50f));
}

void paintMoon(SpritePainter& s) {
    s.fill([](vec2 p) { return cord(p, 124); }, kCord);
    s.fill(
        [](vec2 p) {
            // The second circle, set up and to the right, bites into the first and leaves a
            // crescent at the lower left.
            return sdf::subtract(sdf::circle(p, {48, 82}, 38), sdf::circle(p, {66, 94}, 32));
        },
        rgb(0.98f, 0.90f, 0.55f));
    s.fill([](vec2 p) { return starShape(p, {70, 60}, 9, 4, 4); }, rgb(1.0f, 0.96f, 0.80f));
}

void paintHorseshoe(SpritePainter& s) {
    s.fill([](vec2 p) { return cord(p, 116); }, kCord);
    const vec4 steel = rgb(0.70f, 0.72f, 0.76f);
    s.fill([](vec2 p) { return sdf::arc(p, {48, 80}, 30, 9, 215, 290); }, steel);
    s.fill(
        [](vec2 p) {
            float d = 1e9f;
            // The five nail holes are 67.5 degrees apart, from 225 to 495. The arc runs from 215
            // to 505, so the first and last holes sit 10 degrees inside its ends.
            for (int k = 0; k < 5; ++k) {
                const float a = (225.0f + 67.5f * static_cast<float>(k)) / kDegrees;
                d = sdf::unite(
                    d, sdf::circle(p, vec2{48, 80} + 30.0f * vec2(std::cos(a), std::sin(a)), 2.6f));
            }
            return d;
        },
        kCharcoal);
    s.fill([](vec2 p) { return sdf::roundBox(p, {48, 114}, {10, 4}, 2); }, rgb(0.78f, 0.16f, 0.2f));
}

void paintBell(SpritePainter& s) {
    s.fill([](vec2 p) { return cord(p, 130); }, rgb(0.78f, 0.14f, 0.16f));
    const vec4 gold = rgb(0.93f, 0.70f, 0.20f);
    s.fill(
        [](vec2 p) {
            const std::array<vec2, 6> body = {vec2{16, 52},  vec2{80, 52},  vec2{70, 84},
                                              vec2{64, 118}, vec2{32, 118}, vec2{26, 84}};
            // The circle at the top is united with the body before filling, so the two make one
            // gold outline.
            return sdf::unite(poly(p, body) - 4.0f, sdf::circle(p, {48, 120}, 14));
        },
        gold);
    s.fill([](vec2 p) { return sdf::circle(p, {48, 46}, 9); }, rgb(0.75f, 0.52f, 0.12f));
    s.fill([](vec2 p) { return sdf::roundBox(p, {48, 60}, {34, 3}, 2); }, rgb(1.0f, 0.86f, 0.45f));
    s.fill([](vec2 p) { return sdf::segment(p, {36, 70}, {40, 106}, 3.5f); }, kGloss);
}

void paintFish(SpritePainter& s) {
    s.fill([](vec2 p) { return cord(p, 114); }, kCord);
    const vec4 blue = rgb(0.18f, 0.56f, 0.90f);
    s.fill(
        [](vec2 p) {
            const std::array<vec2, 3> tail = {vec2{48, 54}, vec2{30, 24}, vec2{66, 24}};
            return sdf::unite(ellipse(p, {48, 80}, {22, 34}), poly(p, tail) - 2.0f);
        },
        blue);
    s.fill(
        [](vec2 p) {
            // p.x - 48 is negative to the left of the middle, so the lighter colour covers the
            // left half of the body. The ellipse must match the one above, or the light would miss
            // the fish's edge.
            return sdf::intersect(ellipse(p, {48, 80}, {22, 34}), p.x - 48.0f);
        },
        rgb(0.40f, 0.74f, 0.98f));
    s.fill([](vec2 p) { return sdf::circle(p, {48, 100}, 6); }, kPaper);
    s.fill([](vec2 p) { return sdf::circle(p, {48, 99}, 3); }, kBlack);
}

// [SECTION] Dashboard ornaments (128 x 128 px, standing on the bottom edge)

void paintDuck(SpritePainter& s) {
    const vec4 yellow = rgb(1.0f, 0.83f, 0.14f);
    s.fill(
        [](vec2 p) {
            // Body and head are one shape, so the yellow has no seam between them. Wing, beak and
            // eye are laid over it afterwards.
            return sdf::unite(ellipse(p, {62, 34}, {46, 28}), sdf::circle(p, {76, 78}, 24));
        },
        yellow);
    s.fill([](vec2 p) { return ellipse(p, {48, 40}, {22, 12}); }, rgb(0.95f, 0.70f, 0.08f));
    s.fill([](vec2 p) { return ellipse(p, {104, 72}, {14, 7}); }, rgb(0.98f, 0.46f, 0.10f));
    s.fill([](vec2 p) { return sdf::circle(p, {82, 86}, 4.5f); }, kBlack);
    s.fill([](vec2 p) { return sdf::circle(p, {66, 90}, 6); }, kGloss);
}

void paintBobbleDog(SpritePainter& s) {
    const vec4 brown = rgb(0.66f, 0.42f, 0.22f);
    s.fill([](vec2 p) { return sdf::roundBox(p, {64, 14}, {34, 10}, 6); }, kCharcoal);
    s.fill([](vec2 p) { return ellipse(p, {64, 40}, {26, 20}); }, brown);
    s.fill(
        [](vec2 p) {
            float d = 1e9f;
            // Four slanted strokes, 5 px apart from y = 58, make the spring of the neck. The head
            // is painted later and hides the upper ones, so the spring seems to run up into it.
            for (int k = 0; k < 4; ++k) {
                const float y = 58.0f + 5.0f * static_cast<float>(k);
                d = sdf::unite(d, sdf::segment(p, {58, y}, {70, y + 2.5f}, 1.6f));
            }
            return d;
        },
        kChrome);
    s.fill([](vec2 p) { return sdf::circle(p, {64, 90}, 26); }, brown);
    s.fill(
        [](vec2 p) {
            return sdf::unite(ellipse(p, {38, 86}, {9, 20}), ellipse(p, {90, 86}, {9, 20}));
        },
        rgb(0.42f, 0.24f, 0.10f));
    s.fill([](vec2 p) { return ellipse(p, {64, 80}, {14, 10}); }, rgb(0.92f, 0.82f, 0.66f));
    s.fill([](vec2 p) { return ellipse(p, {64, 86}, {5, 4}); }, kBlack);
    s.fill(
        [](vec2 p) {
            return sdf::unite(sdf::circle(p, {54, 98}, 3.5f), sdf::circle(p, {74, 98}, 3.5f));
        },
        kBlack);
}

void paintCactus(SpritePainter& s) {
    const vec4 green = rgb(0.24f, 0.62f, 0.30f);
    s.fill(
        [](vec2 p) {
            // A thick trunk and two arms, each arm a level piece and an upright one sharing an end
            // point, so the round caps form the elbow.
            float d = sdf::segment(p, {64, 40}, {64, 106}, 15);
            d = sdf::unite(d, sdf::segment(p, {64, 64}, {38, 66}, 8));
            d = sdf::unite(d, sdf::segment(p, {38, 66}, {38, 92}, 8));
            d = sdf::unite(d, sdf::segment(p, {64, 76}, {90, 76}, 8));
            return sdf::unite(d, sdf::segment(p, {90, 76}, {90, 98}, 8));
        },
        green);
    s.fill(
        [](vec2 p) {
            return sdf::segment(p, {60, 46}, {60, 104}, 3);
        },
        rgb(0.40f, 0.80f, 0.45f));
    s.fill([](vec2 p) { return sdf::circle(p, {64, 118}, 7); }, rgb(0.96f, 0.40f, 0.62f));
    s.fill(
        [](vec2 p) {
            // Painted after the plant, so the pot hides the trunk's rounded lower end, which
            // reaches down to y = 25.
            const std::array<vec2, 4> pot = {vec2{36, 44}, vec2{92, 44}, vec2{84, 4}, vec2{44, 4}};
            return poly(p, pot) - 2.0f;
        },
        rgb(0.80f, 0.42f, 0.24f));
    s.fill([](vec2 p) { return sdf::roundBox(p, {64, 42}, {32, 6}, 3); }, rgb(0.88f, 0.52f, 0.32f));
}

void paintLuckyCat(SpritePainter& s) {
    const vec4 fur = kPaper;
    s.fill(
        [](vec2 p) {
            const std::array<vec2, 3> left = {vec2{32, 88}, vec2{36, 122}, vec2{56, 102}};
            const std::array<vec2, 3> right = {vec2{96, 88}, vec2{92, 122}, vec2{72, 102}};
            // Body, head, ears and paw are united into one outline and filled once, so no joins
            // show in the fur.
            float d = sdf::roundBox(p, {64, 28}, {34, 26}, 16);
            d = sdf::unite(d, sdf::circle(p, {64, 82}, 32));
            d = sdf::unite(d, poly(p, left) - 2.0f);
            d = sdf::unite(d, poly(p, right) - 2.0f);
            return sdf::unite(d, sdf::roundBox(p, {104, 74}, {9, 22}, 8));  // the waving paw
        },
        fur);
    s.fill([](vec2 p) { return sdf::roundBox(p, {64, 54}, {30, 5}, 4); }, rgb(0.86f, 0.14f, 0.16f));
    s.fill([](vec2 p) { return sdf::circle(p, {64, 44}, 7); }, rgb(0.98f, 0.78f, 0.18f));
    s.fill(
        [](vec2 p) {
            // An arc takes a start angle and a sweep: 20 and 140 cover 20 to 160 degrees, the
            // upper part of a circle, which draws the eyes as closed and smiling.
            return sdf::unite(sdf::arc(p, {52, 86}, 6, 1.8f, 20, 140),
                              sdf::arc(p, {76, 86}, 6, 1.8f, 20, 140));
        },
        kBlack);
    s.fill([](vec2 p) { return ellipse(p, {64, 74}, {4, 3}); }, rgb(0.95f, 0.50f, 0.60f));
}

void paintGlobe(SpritePainter& s) {
    s.fill([](vec2 p) { return sdf::roundBox(p, {64, 10}, {28, 6}, 3); }, kCharcoal);
    s.fill([](vec2 p) { return sdf::segment(p, {64, 14}, {64, 30}, 4); }, kCharcoal);
    s.fill(
        [](vec2 p) {
            // The stand's arc passes under the ball from 200 to 340 degrees. Its inner edge is at
            // 44.5 px and the ball's radius is 40, which leaves a narrow gap between them.
            return sdf::arc(p, {64, 72}, 48, 3.5f, 200, 140);
        },
        rgb(0.80f, 0.66f, 0.30f));
    s.fill([](vec2 p) { return sdf::circle(p, {64, 72}, 40); }, rgb(0.18f, 0.52f, 0.88f));
    s.fill(
        [](vec2 p) {
            const float land = sdf::unite(
                ellipse(p, {48, 86}, {16, 12}),
                sdf::unite(ellipse(p, {78, 60}, {14, 18}), ellipse(p, {58, 54}, {8, 6})));
            // Cutting the land with the ball's own circle keeps it within the ball even if an
            // ellipse is moved or enlarged. The radius must be the one used for the sea.
            return sdf::intersect(land, sdf::circle(p, {64, 72}, 40));
        },
        rgb(0.30f, 0.72f, 0.36f));
    s.fill([](vec2 p) { return sdf::circle(p, {50, 90}, 10); }, kGloss);
}

void paintMiniTrophy(SpritePainter& s) {
    const vec4 gold = rgb(0.96f, 0.74f, 0.18f);
    s.fill(
        [](vec2 p) {
            // The cup is a disc cut off above y = 110. The bar united with it below lies across
            // that cut and forms the lip.
            const float cup = sdf::intersect(sdf::circle(p, {64, 92}, 30), p.y - 110.0f);
            const float handles = sdf::unite(ring(p, {34, 90}, 12, 4), ring(p, {94, 90}, 12, 4));
            float d = sdf::unite(sdf::unite(cup, sdf::roundBox(p, {64, 110}, {32, 5}, 2)), handles);
            d = sdf::unite(d, sdf::roundBox(p, {64, 50}, {6, 14}, 2));
            return sdf::unite(d, sdf::roundBox(p, {64, 34}, {18, 5}, 2));
        },
        gold);
    s.fill(
        [](vec2 p) {
            return sdf::roundBox(p, {64, 16}, {30, 12}, 3);
        },
        rgb(0.36f, 0.22f, 0.12f));
    s.fill([](vec2 p) { return sdf::roundBox(p, {64, 16}, {16, 4}, 1); }, gold);
    s.fill([](vec2 p) { return starShape(p, {64, 88}, 13, 5, 5); }, rgb(1.0f, 0.93f, 0.60f));
}

void paintFlower(SpritePainter& s) {
    s.fill([](vec2 p) { return sdf::segment(p, {64, 40}, {64, 84}, 3); }, rgb(0.20f, 0.56f, 0.26f));
    s.fill(
        [](vec2 p) {
            // The leaf is a level ellipse tilted by turning the sampled point 30 degrees about the
            // leaf's own centre.
            return ellipse(sdf::rotate(p, {76, 58}, 30), {76, 58}, {12, 5});
        },
        rgb(0.28f, 0.68f, 0.32f));
    s.fill(
        [](vec2 p) {
            float d = 1e9f;
            // Six petals stand 60 degrees apart on a circle of radius 17, so neighbouring centres
            // are also 17 px apart. With a radius of 11 each petal overlaps the next.
            for (int k = 0; k < 6; ++k) {
                const float a = static_cast<float>(k) * 60.0f / kDegrees;
                d = sdf::unite(
                    d, sdf::circle(p, vec2{64, 94} + 17.0f * vec2(std::cos(a), std::sin(a)), 11));
            }
            return d;
        },
        rgb(0.96f, 0.52f, 0.20f));
    s.fill([](vec2 p) { return sdf::circle(p, {64, 94}, 10); }, rgb(1.0f, 0.88f, 0.30f));
    s.fill(
        [](vec2 p) {
            // The vase comes after the stem and covers its foot. At 90% opacity, a trace of the
            // stem still shows through.
            return sdf::unite(ellipse(p, {64, 26}, {22, 24}),
                              sdf::roundBox(p, {64, 48}, {10, 6}, 3));
        },
        rgb(0.40f, 0.72f, 0.86f, 0.9f));
    s.fill([](vec2 p) { return sdf::segment(p, {52, 16}, {50, 34}, 3); }, kGloss);
}

void paintCompass(SpritePainter& s) {
    s.fill([](vec2 p) { return sdf::roundBox(p, {64, 12}, {36, 8}, 4); }, kCharcoal);
    s.fill([](vec2 p) { return sdf::circle(p, {64, 66}, 46); }, rgb(0.78f, 0.60f, 0.24f));
    s.fill([](vec2 p) { return sdf::circle(p, {64, 66}, 38); }, rgb(0.12f, 0.16f, 0.24f));
    s.fill(
        [](vec2 p) {
            // Both halves of the needle share the base at y = 66, one pointing up and the other
            // down. The small disc painted last covers the joint.
            const std::array<vec2, 3> north = {vec2{56, 66}, vec2{72, 66}, vec2{64, 100}};
            return poly(p, north);
        },
        rgb(0.92f, 0.20f, 0.18f));
    s.fill(
        [](vec2 p) {
            const std::array<vec2, 3> south = {vec2{56, 66}, vec2{72, 66}, vec2{64, 32}};
            return poly(p, south);
        },
        kPaper);
    s.fill([](vec2 p) { return sdf::circle(p, {64, 66}, 4); }, rgb(0.78f, 0.60f, 0.24f));
    s.fill([](vec2 p) { return sdf::arc(p, {64, 66}, 30, 2.5f, 110, 60); }, kGloss);
}

// [SECTION] Gear sticks (96 x 192 px) and their shift plates (96 x 64 px)

enum class Knob { BALL, CYLINDER, EIGHT_BALL, CRYSTAL, TEARDROP, T_HANDLE };

// One look colours both the stick and its shift plate, so the two always match for the same item
// number.
struct GearLook {
    vec4 knob, shine, boot;
    Knob shape;
};

// As with the wheels, the position here is the item number, and it is used by paintGearAt and
// paintPlateAt alike.
const std::array<GearLook, kCockpitItems> kGears = {{
    {kBlack, rgb(0.45f, 0.45f, 0.50f), kCharcoal, Knob::BALL},
    {kChrome, kPaper, kCharcoal, Knob::BALL},
    {rgb(0.52f, 0.30f, 0.14f), rgb(0.72f, 0.48f, 0.24f), rgb(0.30f, 0.20f, 0.12f), Knob::BALL},
    {rgb(0.86f, 0.14f, 0.14f), rgb(1.0f, 0.52f, 0.48f), kBlack, Knob::CYLINDER},
    {kBlack, kPaper, kCharcoal, Knob::EIGHT_BALL},
    {rgb(0.30f, 0.66f, 0.96f, 0.92f), rgb(0.80f, 0.94f, 1.0f), kCharcoal, Knob::CRYSTAL},
    {rgb(0.94f, 0.72f, 0.18f), rgb(1.0f, 0.92f, 0.60f), rgb(0.22f, 0.16f, 0.10f), Knob::TEARDROP},
    {rgb(0.98f, 0.50f, 0.12f), rgb(1.0f, 0.78f, 0.50f), kBlack, Knob::T_HANDLE},
}};

// The knob shapes are placed relative to this point, so moving it moves the knob, the number on
// the eight ball and the highlight together.
const vec2 kKnob{48.0f, 146.0f};

// Gives the knob's outline for both the knob's own fill and the clipping of its highlight.
float knobShape(Knob shape, vec2 p) {
    switch (shape) {
        case Knob::CYLINDER:
            return sdf::roundBox(p, kKnob + vec2(0, 6), {20, 30}, 10);
        case Knob::CRYSTAL: {
            std::array<vec2, 6> hex{};
            for (int k = 0; k < 6; ++k) {
                // Starting at 90 degrees puts a corner of the hexagon at the top. The 2 px taken
                // off the distance afterwards round the corners.
                const float a = (90.0f + 60.0f * static_cast<float>(k)) / kDegrees;
                hex[static_cast<std::size_t>(k)] = kKnob + 30.0f * vec2(std::cos(a), std::sin(a));
            }
            return sdf::polygon(p, hex) - 2.0f;
        }
        case Knob::TEARDROP: {
            // The triangle tapers down to y = 110, below the ball and over the end of the rod.
            const std::array<vec2, 3> neck = {kKnob + vec2(-20, -8), kKnob + vec2(20, -8),
                                              kKnob + vec2(0, -36)};
            return sdf::unite(sdf::circle(p, kKnob + vec2(0, 6), 24), sdf::polygon(p, neck));
        }
        case Knob::T_HANDLE:
            return sdf::unite(sdf::roundBox(p, kKnob + vec2(0, 12), {40, 12}, 10),
                              sdf::roundBox(p, kKnob - vec2(0, 8), {10, 16}, 4));
        // The eight ball has the plain ball's outline and differs only in what paintGearStick lays
        // over it.
        case Knob::BALL:
        case Knob::EIGHT_BALL:
            break;
    }
    return sdf::circle(p, kKnob, 28);
}

// Painted from the back: boot, its folds, the rod out of the boot, then the knob over the rod's
// upper end, and finally the markings and the highlight.
void paintGearStick(SpritePainter& s, const GearLook& g) {
    s.fill(
        [](vec2 p) {
            const std::array<vec2, 4> boot = {vec2{10, 4}, vec2{86, 4}, vec2{58, 58}, vec2{38, 58}};
            return poly(p, boot) - 3.0f;
        },
        g.boot);
    s.fill(
        [](vec2 p) {
            float d = 1e9f;
            for (int k = 0; k < 4; ++k) {
                // The folds narrow as the boot does: the lowest, at y = 14, is 32 px to each side,
                // and the top one, at y = 50, is 14 px. The boot's sides there are about 33 and 14
                // px from the middle, so a change to the boot's corners needs new numbers here.
                const float y = 14.0f + 12.0f * static_cast<float>(k);
                const float half = 32.0f - 6.0f * static_cast<float>(k);
                d = sdf::unite(d, sdf::segment(p, {48 - half, y}, {48 + half, y}, 1.2f));
            }
            return d;
        },
        rgb(0.0f, 0.0f, 0.0f, 0.35f));
    s.fill([](vec2 p) { return sdf::segment(p, {48, 56}, {48, 124}, 6); }, kChrome);
    s.fill([&](vec2 p) { return knobShape(g.shape, p); }, g.knob);
    if (g.shape == Knob::EIGHT_BALL) {
        // The figure is built from two rings, the upper one slightly smaller, on a white disc.
        // Their centres are 9 px apart, so the bands overlap and read as a single 8.
        s.fill([](vec2 p) { return sdf::circle(p, kKnob + vec2(2, 4), 14); }, kPaper);
        s.fill(
            [](vec2 p) {
                return sdf::unite(ring(p, kKnob + vec2(2, 9), 3.5f, 1.6f),
                                  ring(p, kKnob + vec2(2, 0), 4.5f, 1.6f));
            },
            kBlack);
    }
    s.fill(
        [&](vec2 p) {
            // The highlight is a circle at the upper left, cut by the knob shrunk by 4 px. This
            // keeps it off the knob's edge for each shape, including the narrow ones.
            return sdf::intersect(knobShape(g.shape, p) + 4.0f,
                                  sdf::circle(p, kKnob + vec2(-10, 12), 9));
        },
        vec4(vec3(g.shine), 0.8f));
}

template <int I>
void paintGearAt(SpritePainter& s) {
    paintGearStick(s, kGears[I]);
}

// The shift plate in the stick's colours: the five forward gates in lines, the reverse gate at
// the top left marked.
void paintShiftPlate(SpritePainter& s, const GearLook& g) {
    // The alpha is forced to 1 because a knob colour may be translucent, as the crystal's 0.92 is,
    // and the plate should not be.
    const vec4 knob(vec3(g.knob), 1.0f);
    s.fill([](vec2 p) { return sdf::roundBox(p, {48, 32}, {44, 28}, 10); }, knob);
    // The inner box is 4 px smaller on each side, which leaves a border in the knob's colour.
    s.fill([](vec2 p) { return sdf::roundBox(p, {48, 32}, {40, 24}, 7); }, g.boot);
    s.fill(
        [](vec2 p) {
            // The level line at y = 32 joins the gates. Three of them run both up and down from
            // it, while the one at x = 24 only goes up, to the marked spot.
            float d = sdf::segment(p, {24, 32}, {72, 32}, 2.2f);
            for (float x : {36.0f, 54.0f, 72.0f}) {
                d = sdf::unite(d, sdf::segment(p, {x, 14}, {x, 50}, 2.2f));
            }
            return sdf::unite(d, sdf::segment(p, {24, 32}, {24, 50}, 2.2f));
        },
        g.shine);
    s.fill([](vec2 p) { return sdf::circle(p, {24, 50}, 6.5f); }, knob);
    s.fill([](vec2 p) { return ring(p, {24, 50}, 6.5f, 1.2f); }, kPaper);
}

template <int I>
void paintPlateAt(SpritePainter& s) {
    paintShiftPlate(s, kGears[I]);
}

// [SECTION] Dashboards (500 x 110 px)

enum class Finish { PLAIN, CARBON, WOOD, STITCHED };

// `finish` selects a pattern drawn faintly over `face`, in the colour of `top`.
struct DashLook {
    vec4 face, top, trim, dial;
    Finish finish;
};

const std::array<DashLook, kCockpitItems> kDashboards = {{
    {rgb(0.16f, 0.17f, 0.20f), rgb(0.10f, 0.11f, 0.13f), kChrome, kPaper, Finish::PLAIN},
    {rgb(0.70f, 0.56f, 0.40f), rgb(0.30f, 0.24f, 0.18f), rgb(0.52f, 0.30f, 0.14f), kPaper,
     Finish::STITCHED},
    {rgb(0.13f, 0.13f, 0.15f), rgb(0.08f, 0.08f, 0.09f), rgb(0.90f, 0.18f, 0.14f),
     rgb(0.95f, 0.30f, 0.25f), Finish::CARBON},
    {rgb(0.24f, 0.20f, 0.18f), rgb(0.14f, 0.12f, 0.11f), rgb(0.58f, 0.34f, 0.15f),
     rgb(0.98f, 0.88f, 0.62f), Finish::WOOD},
    {rgb(0.72f, 0.12f, 0.12f), rgb(0.14f, 0.12f, 0.12f), kBlack, kPaper, Finish::STITCHED},
    {rgb(0.86f, 0.87f, 0.88f), rgb(0.28f, 0.30f, 0.34f), rgb(0.20f, 0.50f, 0.86f),
     rgb(0.25f, 0.60f, 0.95f), Finish::PLAIN},
    {rgb(0.14f, 0.22f, 0.40f), rgb(0.08f, 0.12f, 0.22f), rgb(0.92f, 0.74f, 0.24f),
     rgb(0.40f, 0.90f, 1.0f), Finish::CARBON},
    {rgb(0.32f, 0.36f, 0.24f), rgb(0.18f, 0.20f, 0.14f), rgb(0.85f, 0.52f, 0.15f),
     rgb(0.70f, 1.0f, 0.55f), Finish::PLAIN},
}};

// Two to a row of the atlas; as wide as a landscape window is for the height of a cockpit.
constexpr int kDashboardWidth = 500;   // px
constexpr int kDashboardHeight = 110;  // px

// The panel: long and low with rounded ends, the cluster's hood rising over the driver's side.
float dashShape(vec2 p) {
    // The panel spans x = 4 to 496 and y = 3 to 77, and the hood reaches up to y = 107, so both
    // stay inside the 500 x 110 picture with a few pixels to spare.
    const float panel = sdf::roundBox(p, {250, 40}, {246, 37}, 18);
    const float hood = sdf::roundBox(p, {150, 78}, {78, 29}, 22);
    return sdf::unite(panel, hood);
}

// Tells by its sign where the pattern's marks fall. The values are not true distances, and the
// marks are not bounded by the panel, so the caller intersects them with the dashboard's shape.
float finishPattern(Finish finish, vec2 p) {
    switch (finish) {
        case Finish::CARBON: {
            // Squares of 5 px, with every other one marked: the point (12, 3) falls in column 2,
            // row 0, an even sum, and is inside.
            const int cx = static_cast<int>(std::floor(p.x / 5.0f));
            const int cy = static_cast<int>(std::floor(p.y / 5.0f));
            return ((cx + cy) % 2 == 0) ? -1.0f : 1.0f;
        }
        case Finish::WOOD:
            // Marks the thin lines where the outer sine is within 0.25 of zero, roughly every 6 px
            // in height. The inner sine shifts them slowly along x, which makes the grain wavy.
            return std::abs(std::sin(p.y * 0.5f + std::sin(p.x * 0.03f) * 3.0f)) - 0.25f;
        case Finish::STITCHED:
            // A row of stitches 2 px high at y = 62, just under the top band that starts at 66. In
            // each 10 px the part from 2.5 to 7.5 is thread.
            return sdf::intersect(std::abs(p.y - 62.0f) - 1.0f,
                                  std::abs(std::fmod(p.x, 10.0f) - 5.0f) - 2.5f);
        case Finish::PLAIN:
            break;
    }
    // A positive value everywhere means outside, so a plain finish paints nothing.
    return 1.0f;
}

void paintGauge(SpritePainter& s, const DashLook& d, vec2 centre, float needleDeg) {
    s.fill([=](vec2 p) { return sdf::circle(p, centre, 22); }, kBlack);
    // The scale starts at -45 degrees and sweeps 270, ending at 225, so it is open at the bottom
    // like a real dial.
    s.fill([=](vec2 p) { return sdf::arc(p, centre, 17, 1.5f, -45, 270); }, d.dial);
    s.fill(
        [=](vec2 p) {
            // The needle's angle is in degrees counter-clockwise from the right, so 150 points to
            // the upper left and 60 to the upper right.
            const vec2 dir(std::cos(needleDeg / kDegrees), std::sin(needleDeg / kDegrees));
            return sdf::segment(p, centre, centre + 15.0f * dir, 1.4f);
        },
        rgb(0.95f, 0.25f, 0.15f));
    s.fill([=](vec2 p) { return sdf::circle(p, centre, 3.5f); }, kCharcoal);
}

void paintVents(SpritePainter& s) {
    // `inset` shrinks both openings by that many pixels on each side, so one function gives the
    // openings and the smaller area that the slats may fill.
    const auto vents = [](vec2 p, float inset) {
        return sdf::unite(sdf::roundBox(p, {300, 50}, vec2{18, 10} - inset, 4),
                          sdf::roundBox(p, {344, 50}, vec2{18, 10} - inset, 4));
    };
    s.fill([=](vec2 p) { return vents(p, 0.0f); }, kBlack);
    s.fill(
        [=](vec2 p) {
            float slats = 1e9f;
            // Each slat is drawn as one line across both vents. The intersection below removes the
            // piece between them and keeps the slats 2 px inside the openings.
            for (float y : {46.0f, 50.0f, 54.0f}) {
                slats = sdf::unite(slats, sdf::segment(p, {280, y}, {364, y}, 0.8f));
            }
            return sdf::intersect(slats, vents(p, 2.0f));
        },
        kCharcoal);
}

// Later fills cover earlier ones, so the face and its pattern go first, then the top band, the
// black cluster and the gauges on it. Moving the pattern later would draw it over the instruments.
void paintDashboard(SpritePainter& s, const DashLook& d) {
    s.fill([](vec2 p) { return dashShape(p); }, d.face);
    // The outline is shrunk by 2 px so that the pattern stops short of the panel's edge, and it is
    // mixed in at 35% so the face colour stays dominant.
    s.fill([&](vec2 p) { return sdf::intersect(dashShape(p) + 2.0f, finishPattern(d.finish, p)); },
           vec4(vec3(d.top), 0.35f));
    // Keeps the part of the outline above y = 66, which takes in the panel's upper edge and most
    // of the hood.
    s.fill([](vec2 p) { return sdf::intersect(dashShape(p), 66.0f - p.y); }, d.top);
    s.fill([](vec2 p) { return sdf::roundBox(p, {150, 76}, {68, 24}, 20); }, kBlack);
    paintGauge(s, d, {118, 76}, 150);
    paintGauge(s, d, {182, 76}, 60);
    // Centre vents, a strip of trim, the glovebox's seam on the passenger side.
    paintVents(s);
    s.fill([](vec2 p) { return sdf::roundBox(p, {300, 28}, {190, 2.5f}, 1.5f); }, d.trim);
    s.fill(
        [](vec2 p) {
            // The absolute value leaves only the outline of the lid, a seam 1.8 px wide.
            return std::abs(sdf::roundBox(p, {432, 46}, {46, 14}, 6)) - 0.9f;
        },
        vec4(0.0f, 0.0f, 0.0f, 0.45f));
    s.fill([](vec2 p) { return sdf::roundBox(p, {432, 40}, {9, 2.2f}, 1.5f); }, d.trim);
}

template <int I>
void paintDashboardAt(SpritePainter& s) {
    paintDashboard(s, kDashboards[I]);
}

// [SECTION] Stickers (128 x 128 px)

// A sticker is its shape laid on a white backing a little larger, as the printed ones are.
void sticker(SpritePainter& s, const engine::SpritePainter::Shape& shape, vec4 color) {
    // Subtracting 6 grows the shape by 6 px all round. A disc of radius 50 gets a backing of 56,
    // which still leaves 8 px to the picture's edge, so a sticker's shape needs at least 6 px of
    // margin.
    s.fill([&](vec2 p) { return shape(p) - 6.0f; }, kPaper);
    s.fill(shape, color);
}

void paintFlame(SpritePainter& s) {
    const auto flame = [](vec2 p, float scale) {
        // Scales the flame about its foot at {64, 20} by dividing the point's offset, and the
        // result is multiplied by the scale to be in pixels again. At 0.6 the tip moves from y =
        // 112 down to about 75, so the inner flame sits at the base of the outer one.
        const vec2 q = vec2{64, 20} + (p - vec2{64, 20}) / scale;
        const std::array<vec2, 7> outline = {vec2{26, 44},  vec2{36, 80}, vec2{48, 70},
                                             vec2{60, 112}, vec2{76, 78}, vec2{90, 96},
                                             vec2{102, 44}};
        return sdf::unite(sdf::circle(q, {64, 46}, 32), sdf::polygon(q, outline)) * scale;
    };
    sticker(
        s, [&](vec2 p) { return flame(p, 1.0f); }, rgb(0.96f, 0.36f, 0.10f));
    s.fill([&](vec2 p) { return flame(p, 0.6f); }, rgb(1.0f, 0.80f, 0.18f));
}

void paintBolt(SpritePainter& s) {
    sticker(
        s,
        [](vec2 p) {
            const std::array<vec2, 6> bolt = {vec2{72, 118}, vec2{30, 58}, vec2{60, 58},
                                              vec2{48, 10},  vec2{98, 74}, vec2{66, 74}};
            return sdf::polygon(p, bolt) - 2.0f;
        },
        rgb(1.0f, 0.82f, 0.10f));
}

void paintStarBadge(SpritePainter& s) {
    sticker(
        s,
        [](vec2 p) {
            return sdf::circle(p, {64, 64}, 50);
        },
        rgb(0.16f, 0.40f, 0.86f));
    s.fill([](vec2 p) { return starShape(p, {64, 62}, 36, 15, 5); }, kPaper);
}

void paintSmiley(SpritePainter& s) {
    sticker(
        s,
        [](vec2 p) {
            return sdf::circle(p, {64, 64}, 50);
        },
        rgb(1.0f, 0.84f, 0.18f));
    s.fill(
        [](vec2 p) {
            const float eyes =
                sdf::unite(ellipse(p, {48, 78}, {6, 10}), ellipse(p, {80, 78}, {6, 10}));
            // The mouth's arc runs from 200 to 340 degrees, through the bottom of the circle,
            // which makes it a smile.
            return sdf::unite(eyes, sdf::arc(p, {64, 64}, 28, 4, 200, 140));
        },
        kBlack);
}

void paintPaw(SpritePainter& s) {
    sticker(
        s,
        [](vec2 p) {
            float d = ellipse(p, {64, 46}, {30, 24});
            // Four toes in an arch above the pad. They are part of the shape given to sticker, so
            // the white backing follows round each of them.
            for (vec2 toe : {vec2{30, 78}, vec2{52, 98}, vec2{76, 98}, vec2{98, 78}}) {
                d = sdf::unite(d, ellipse(p, toe, {12, 15}));
            }
            return d;
        },
        rgb(0.50f, 0.28f, 0.62f));
}

void paintChequered(SpritePainter& s) {
    // The pole is painted before the cloth, so the cloth and its white backing lie over it.
    s.fill([](vec2 p) { return sdf::segment(p, {22, 10}, {22, 116}, 4); }, kCharcoal);
    sticker(
        s,
        [](vec2 p) {
            return sdf::roundBox(p, {68, 84}, {42, 30}, 3);
        },
        kPaper);
    s.fill(
        [](vec2 p) {
            // The squares are counted from the cloth's lower left corner at {26, 54}. The cloth is
            // 84 by 60 px, so cells of 14 by 15 fit exactly, six across and four up.
            const int cx = static_cast<int>(std::floor((p.x - 26.0f) / 14.0f));
            const int cy = static_cast<int>(std::floor((p.y - 54.0f) / 15.0f));
            const float square = (cx + cy) % 2 == 0 ? -1.0f : 1.0f;
            // Only the sign of `square` matters. Cutting it with the same box as the cloth stops
            // the pattern at the cloth's edge and rounded corners.
            return sdf::intersect(square, sdf::roundBox(p, {68, 84}, {42, 30}, 3));
        },
        kBlack);
}

void paintCrown(SpritePainter& s) {
    sticker(
        s,
        [](vec2 p) {
            // The outline runs along the base, then up and down over three points. The 3 px taken
            // off below round the tips.
            const std::array<vec2, 7> crown = {vec2{18, 30}, vec2{110, 30}, vec2{116, 96},
                                               vec2{86, 64}, vec2{64, 104}, vec2{42, 64},
                                               vec2{12, 96}};
            return sdf::polygon(p, crown) - 3.0f;
        },
        rgb(0.96f, 0.74f, 0.16f));
    s.fill([](vec2 p) { return sdf::circle(p, {64, 46}, 8); }, rgb(0.86f, 0.14f, 0.26f));
    s.fill(
        [](vec2 p) {
            return sdf::unite(sdf::circle(p, {36, 44}, 6), sdf::circle(p, {92, 44}, 6));
        },
        rgb(0.20f, 0.52f, 0.90f));
}

void paintTarget(SpritePainter& s) {
    sticker(
        s,
        [](vec2 p) {
            return sdf::circle(p, {64, 64}, 50);
        },
        rgb(0.88f, 0.16f, 0.18f));
    // The rings come from painting ever smaller discs over each other, in turn white, red and
    // white, so this order must be kept.
    s.fill([](vec2 p) { return sdf::circle(p, {64, 64}, 36); }, kPaper);
    s.fill([](vec2 p) { return sdf::circle(p, {64, 64}, 22); }, rgb(0.88f, 0.16f, 0.18f));
    s.fill([](vec2 p) { return sdf::circle(p, {64, 64}, 9); }, kPaper);
}

// [SECTION] The screen's tabs and slots

const vec4 kFace = rgb(0.20f, 0.23f, 0.31f);
const vec4 kRim = rgb(0.32f, 0.37f, 0.48f);
const vec4 kLit = rgb(1.0f, 0.78f, 0.20f);

// The face is a disc 5 px smaller than the one beneath, which leaves a ring in the rim's colour.
// The lit version leaves a wider ring of 8 px.
void paintTab(SpritePainter& s) {  // 128 x 128 px
    s.fill([](vec2 p) { return sdf::circle(p, {64, 64}, 60); }, kRim);
    s.fill([](vec2 p) { return sdf::circle(p, {64, 64}, 55); }, kFace);
}

void paintTabLit(SpritePainter& s) {
    s.fill([](vec2 p) { return sdf::circle(p, {64, 64}, 60); }, kLit);
    s.fill([](vec2 p) { return sdf::circle(p, {64, 64}, 52); }, rgb(0.22f, 0.52f, 0.88f));
}

void paintSlot(SpritePainter& s) {  // 160 x 160 px
    s.fill([](vec2 p) { return sdf::roundBox(p, {80, 80}, {76, 76}, 22); }, kRim);
    // The face is centred 2 px higher than the rim, so the border is 6 px at the bottom, 4 at the
    // sides and 2 at the top, which makes the slot look raised.
    s.fill([](vec2 p) { return sdf::roundBox(p, {80, 82}, {72, 72}, 19); }, kFace);
}

void paintSlotLit(SpritePainter& s) {
    s.fill([](vec2 p) { return sdf::roundBox(p, {80, 80}, {76, 76}, 22); }, kLit);
    // Unlike the plain slot, the lit one is centred, with an even border of 8 px.
    s.fill(
        [](vec2 p) {
            return sdf::roundBox(p, {80, 80}, {68, 68}, 17);
        },
        rgb(0.26f, 0.30f, 0.40f));
}

const engine::SpriteRecipe kFrames[] = {
    {kCockpitTab, 128, 128, vec4(0.0f), paintTab},
    {kCockpitTabLit, 128, 128, vec4(0.0f), paintTabLit},
    {kCockpitSlot, 160, 160, vec4(0.0f), paintSlot},
    {kCockpitSlotLit, 160, 160, vec4(0.0f), paintSlotLit},
};

// [SECTION] The table

constexpr const char* kPartNames[] = {"Steering",  "Hanging", "DashItem", "Gear",
                                      "Dashboard", "Sticker", "Reverse"};

// One row for each kind of picture: its size and its painters, where the index into `paint` is the
// item number. The painters draw in fixed pixel positions, so the size cannot be changed on its
// own.
struct PartPainters {
    CockpitPart part;
    int width, height;  // px
    std::array<void (*)(SpritePainter&), kCockpitItems> paint;
};

// In atlas order, the widest first, so that the atlas packs into 1024 x 2048 px.
const PartPainters kParts[] = {
    {CockpitPart::DASHBOARD,
     kDashboardWidth,
     kDashboardHeight,
     {paintDashboardAt<0>, paintDashboardAt<1>, paintDashboardAt<2>, paintDashboardAt<3>,
      paintDashboardAt<4>, paintDashboardAt<5>, paintDashboardAt<6>, paintDashboardAt<7>}},
    {CockpitPart::STEERING,
     192,
     192,
     {paintWheelAt<0>, paintWheelAt<1>, paintWheelAt<2>, paintWheelAt<3>, paintWheelAt<4>,
      paintWheelAt<5>, paintWheelAt<6>, paintWheelAt<7>}},
    {CockpitPart::HANGING,
     96,
     192,
     {paintPine, paintDice, paintHeartCharm, paintStarCharm, paintMoon, paintHorseshoe, paintBell,
      paintFish}},
    {CockpitPart::GEAR,
     96,
     192,
     {paintGearAt<0>, paintGearAt<1>, paintGearAt<2>, paintGearAt<3>, paintGearAt<4>,
      paintGearAt<5>, paintGearAt<6>, paintGearAt<7>}},
    {CockpitPart::DASH_ITEM,
     128,
     128,
     {paintDuck, paintBobbleDog, paintCactus, paintLuckyCat, paintGlobe, paintMiniTrophy,
      paintFlower, paintCompass}},
    {CockpitPart::STICKER,
     128,
     128,
     {paintStarBadge, paintFlame, paintBolt, paintSmiley, paintPaw, paintChequered, paintCrown,
      paintTarget}},
    {CockpitPart::REVERSE,
     96,
     64,
     {paintPlateAt<0>, paintPlateAt<1>, paintPlateAt<2>, paintPlateAt<3>, paintPlateAt<4>,
      paintPlateAt<5>, paintPlateAt<6>, paintPlateAt<7>}},
};

// Taken from the table, so that the arrays of names and recipes below grow with it.
constexpr std::size_t kPartCount = std::size(kParts);

// The recipes keep their names alive for the library: made once, at the first registration.
const std::array<std::string, kPartCount * kCockpitItems>& recipeNames() {
    static const auto names = [] {
        std::array<std::string, kPartCount * kCockpitItems> out;
        for (std::size_t part = 0; part < kPartCount; ++part) {
            for (int item = 0; item < kCockpitItems; ++item) {
                // A flat index of row times items plus item. Rows are counted in the order of
                // kParts, not by the value of the part: row 2 is HANGING, so its item 3 goes to 2
                // * 8 + 3 = 19.
                out[part * kCockpitItems + static_cast<std::size_t>(item)] =
                    cockpitPicture(kParts[part].part, item);
            }
        }
        return out;
    }();
    return names;
}

}  // namespace

// Gives the name under which a picture is registered, the part's word followed by the number, such
// as "Steering3". The part's value indexes kPartNames directly, so that list has to stay in the
// order of the enum. The name is only composed here, and no check is made that the item exists.
std::string cockpitPicture(CockpitPart part, int item) {
    return kPartNames[static_cast<int>(part)] + std::to_string(item);
}

void registerCockpitPictures() {
    // Built on the first call and then kept, so later calls hand over the same recipes.
    static const auto recipes = [] {
        std::array<engine::SpriteRecipe, kPartCount * kCockpitItems> out{};
        for (std::size_t part = 0; part < kPartCount; ++part) {
            for (std::size_t item = 0; item < kCockpitItems; ++item) {
                // This must be the same formula as in recipeNames, or pictures would be registered
                // under each other's names.
                const std::size_t i = part * kCockpitItems + item;
                // The recipe stores a bare pointer into the name's text. It stays good because
                // recipeNames returns a static array that is not changed after it is made, whereas
                // a temporary string from cockpitPicture would be gone by the next statement.
                out[i] = {recipeNames()[i].c_str(), kParts[part].width, kParts[part].height,
                          vec4(0.0f), kParts[part].paint[item]};
            }
        }
        return out;
    }();
    // The parts and the screen's own tabs and slots are added in two calls under the same
    // "Cockpit" name.
    engine::SpriteLibrary::addPainted(recipes, "Cockpit");
    engine::SpriteLibrary::addPainted(kFrames, "Cockpit");
}

}  // namespace content
