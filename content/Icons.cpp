// content/Icons.cpp
// [SECTION] Shapes the icons share
// [SECTION] Panels
// [SECTION] Icons (128 x 128 px, y up, centre at (64, 64))
// [SECTION] Posters of the studio's other games (256 x 160 px)
// [SECTION] The table
#include "content/Icons.h"

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "content/CockpitPictures.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePainter.h"

namespace content {

namespace {

using engine::SpritePainter;
using glm::vec2;
using glm::vec4;
namespace sdf = engine::sdf;

// The icon painters below write their coordinates in pixels for this size, and kC is its centre,
// so it cannot be changed alone.
constexpr int kIcon = 128;  // px
const vec2 kC{64.0f, 64.0f};
const vec4 kWhite{1.0f};
const vec4 kDetail{0.80f, 0.80f, 0.80f, 1.0f};  // tints to a darker shade of the same colour

// [SECTION] Shapes the icons share

float speaker(vec2 p) {
    // The shapes here are distance functions: negative inside, positive outside. The points are
    // static so they are built once, not again for each point sampled.
    static const std::array<vec2, 6> body = {vec2{22, 50},  vec2{40, 50}, vec2{62, 28},
                                             vec2{62, 100}, vec2{40, 78}, vec2{22, 78}};
    // Taking 3 off the distance moves the outline out by 3 px and rounds its corners, so the body
    // reaches from x = 19 to 65. The same step softens the other polygons below.
    return sdf::polygon(p, body) - 3.0f;
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. The first is at 90
// degrees, so one tip points straight up: corner 0 is at center.y + outer, and corner 1 at 126
// degrees is a notch. 57.29578 turns degrees into radians.
float star(vec2 p, vec2 center, float outer, float inner) {
    std::array<vec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a = (90.0f + 36.0f * static_cast<float>(i)) / 57.29578f;
        points[static_cast<std::size_t>(i)] = center + r * vec2(std::cos(a), std::sin(a));
    }
    return sdf::polygon(p, points);
}

// [SECTION] Panels

// Rounded panel, 9-sliced: corners of 18 px radius inside 24 px borders (64 x 64 px).
void paintPanel(SpritePainter& s) {
    // The half size of 31 leaves a 1 px margin on each side. With the radius of 18 the curve ends
    // 19 px in, inside the 24 px border given in kIcons, so stretching the middle does not bend
    // the corners. A larger radius needs a larger border.
    s.fill([](vec2 p) { return sdf::roundBox(p, {32, 32}, {31, 31}, 18); }, kWhite);
}

// Capsule bar, sliced so it stretches along its length and keeps round ends (64 x 32 px).
void paintBar(SpritePainter& s) {
    // The radius equals half the height, which makes the ends half circles. They run from x = 1 to
    // 16, just the border of 16 that kIcons gives the left and right sides.
    s.fill([](vec2 p) { return sdf::roundBox(p, {32, 16}, {31, 15}, 15); }, kWhite);
}

// [SECTION] Icons (128 x 128 px, y up, centre at (64, 64))

void paintCircle(SpritePainter& s) {
    s.fill([](vec2 p) { return sdf::circle(p, kC, 62); }, kWhite);
}

void paintRing(SpritePainter& s) {
    // The absolute value of a distance is 0 on the outline and grows both ways, so taking 7 off
    // leaves a band 7 px to each side of it: a ring from radius 47 to 61. Other rings and frames
    // below are made the same way.
    s.fill([](vec2 p) { return std::abs(sdf::circle(p, kC, 54)) - 7.0f; }, kWhite);
}

void paintArrow(SpritePainter& s) {  // points right
    s.fill(
        [](vec2 p) {
            static const std::array<vec2, 3> head = {vec2{70, 98}, vec2{108, 64}, vec2{70, 30}};
            // The shaft ends at x = 84, inside the head, so its round cap is hidden. paintBack
            // mirrors these numbers about x = 64 (22 becomes 106, 108 becomes 20); change both
            // together to keep them a pair.
            return sdf::unite(sdf::segment(p, {22, 64}, {84, 64}, 11),
                              sdf::polygon(p, head) - 4.0f);
        },
        kWhite);
}

void paintCheck(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            // Both strokes share the point (52, 38) and the radius, so the elbow is round and has
            // no notch.
            return sdf::unite(sdf::segment(p, {26, 66}, {52, 38}, 11),
                              sdf::segment(p, {52, 38}, {102, 92}, 11));
        },
        kWhite);
}

void paintClose(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            return sdf::unite(sdf::segment(p, {34, 34}, {94, 94}, 10),
                              sdf::segment(p, {34, 94}, {94, 34}, 10));
        },
        kWhite);
}

void paintPlay(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            // The tip lies further from the middle than the flat side does, 98 against 44, so that
            // the triangle's centre of mass, x = 62, falls near the icon's centre.
            static const std::array<vec2, 3> tri = {vec2{44, 96}, vec2{98, 64}, vec2{44, 32}};
            return sdf::polygon(p, tri) - 8.0f;
        },
        kWhite);
}

void paintPause(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            return sdf::unite(sdf::roundBox(p, {44, 64}, {13, 40}, 7),
                              sdf::roundBox(p, {84, 64}, {13, 40}, 7));
        },
        kWhite);
}

void paintLock(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            // The half ring of radius 24 ends at x = 40 and 88, where the legs carry on down.
            // Their radius of 5.5 is half the ring's width of 11, so the join is smooth, and they
            // stop at y = 66, below the body's top at 78, so no gap shows.
            const float body = sdf::roundBox(p, {64, 46}, {38, 32}, 9);
            const float shackle = sdf::unite(sdf::arc(p, {64, 80}, 24, 11, 0, 180),
                                             sdf::unite(sdf::segment(p, {40, 80}, {40, 66}, 5.5f),
                                                        sdf::segment(p, {88, 80}, {88, 66}, 5.5f)));
            const float keyhole =
                sdf::unite(sdf::circle(p, {64, 52}, 8), sdf::segment(p, {64, 50}, {64, 30}, 4));
            // The keyhole is taken out last, from the whole lock. It is a real hole that shows
            // what lies behind the icon, not a darker layer.
            return sdf::subtract(sdf::unite(body, shackle), keyhole);
        },
        kWhite);
}

void paintCoin(SpritePainter& s) {
    s.fill([](vec2 p) { return sdf::circle(p, kC, 60); }, kWhite);
    // Later fills lie on top of earlier ones, so the disc must come first. This ring runs from
    // radius 44 to 50.
    s.fill([](vec2 p) { return std::abs(sdf::circle(p, kC, 47)) - 3.0f; }, kDetail);
    // A five-pointed star reaches further up than down, here 30 px against about 24, so its centre
    // is set 2 px below the coin's to look even.
    s.fill([](vec2 p) { return star(p, {64, 62}, 30, 13) - 2.0f; }, kDetail);
}

void paintStar(SpritePainter& s) {
    // The centre is at y = 60 for the same reason as on the coin: with its 4 px of rounding the
    // star spans about 9 to 122.
    s.fill([](vec2 p) { return star(p, {64, 60}, 58, 24) - 4.0f; }, kWhite);
}

void paintHome(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            static const std::array<vec2, 3> roof = {vec2{18, 64}, vec2{64, 106}, vec2{110, 64}};
            const float house = sdf::unite(
                sdf::unite(sdf::polygon(p, roof) - 4.0f, sdf::roundBox(p, {64, 42}, {34, 30}, 5)),
                sdf::roundBox(p, {92, 92}, {7, 16}, 2));
            // The door reaches down to y = 8, past the floor of the house at 12, so it is open at
            // the bottom and leaves no sill.
            return sdf::subtract(house, sdf::roundBox(p, {64, 26}, {11, 18}, 4));
        },
        kWhite);
}

void paintRetry(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            // A counter-clockwise stroke from 40 degrees round to 330, headed at its start.
            const float from = 40.0f / 57.29578f;
            const vec2 radial(std::cos(from), std::sin(from));
            // This is the radial direction turned a quarter clockwise, with y up. It gives the
            // head its direction, so a change of the angle moves and turns the head together.
            const vec2 tangent(std::sin(from), -std::cos(from));  // clockwise
            const vec2 at = kC + 38.0f * radial;
            // The base of the head lies across the stroke, 20 px to each side of it, and its tip
            // is 22 px further clockwise, near (107, 72).
            const std::array<vec2, 3> head = {at + radial * 20.0f, at + tangent * 22.0f,
                                              at - radial * 20.0f};
            return sdf::unite(sdf::arc(p, kC, 38, 13, 52, 290), sdf::polygon(p, head) - 2.0f);
        },
        kWhite);
}

void paintSettings(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            float cog = sdf::circle(p, kC, 40);
            for (int k = 0; k < 8; ++k) {
                // Turning the sampled point instead of the shape lets one upright tooth serve for
                // all eight, 45 degrees apart. The tooth starts at y = 94, inside the disc whose
                // top is at 104, so it stays joined to it.
                const vec2 q = sdf::rotate(p, kC, -45.0f * static_cast<float>(k));
                cog = sdf::unite(cog, sdf::roundBox(q, {64, 106}, {10, 12}, 4));
            }
            return sdf::subtract(cog, sdf::circle(p, kC, 17));
        },
        kWhite);
}

void paintGear(SpritePainter& s) {  // the shift pattern of a gear lever
    s.fill(
        [](vec2 p) {
            float d = sdf::segment(p, {34, 64}, {94, 64}, 6);
            // Each gate adds an upright stroke through the crossbar and a knob at both ends. With
            // gates 30 px apart and knobs of radius 12, 6 px stay clear between neighbours.
            for (float x : {34.0f, 64.0f, 94.0f}) {
                d = sdf::unite(d, sdf::segment(p, {x, 30}, {x, 98}, 6));
                d = sdf::unite(d, sdf::circle(p, {x, 100}, 12));
                d = sdf::unite(d, sdf::circle(p, {x, 28}, 12));
            }
            return d;
        },
        kWhite);
}

void paintSteeringWheel(SpritePainter& s) {
    s.fill([](vec2 p) { return std::abs(sdf::circle(p, kC, 52)) - 9.0f; }, kWhite);
    s.fill(
        [](vec2 p) {
            // The side spokes end about 48 px from the centre, and their round caps reach 56. They
            // lap over the rim, which runs from radius 43 to 61, without passing its outer edge.
            float spokes = sdf::unite(sdf::segment(p, {64, 60}, {16, 62}, 8),
                                      sdf::segment(p, {64, 60}, {112, 62}, 8));
            spokes = sdf::unite(spokes, sdf::segment(p, {64, 60}, {64, 16}, 8));
            return sdf::unite(spokes, sdf::circle(p, {64, 60}, 19));
        },
        kDetail);
    // Painted last, or the darker hub of radius 19 would cover it.
    s.fill([](vec2 p) { return sdf::circle(p, {64, 60}, 9); }, kWhite);
}

void paintPedal(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            float d = sdf::roundBox(p, kC, {32, 54}, 12);
            for (int k = 0; k < 4; ++k) {
                // The corner radius equals the half height, so each groove has round ends. Their
                // centres at y = 34, 54, 74 and 94 lie evenly about the middle of the pedal.
                d = sdf::subtract(d, sdf::roundBox(p, {64, 34.0f + 20.0f * static_cast<float>(k)},
                                                   {21, 3.5f}, 3.5f));
            }
            return d;
        },
        kWhite);
}

void paintCart(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            static const std::array<vec2, 4> basket = {vec2{32, 90}, vec2{110, 90}, vec2{98, 50},
                                                       vec2{42, 50}};
            float d = sdf::polygon(p, basket) - 3.0f;
            // The slots are cut while the shape is still only the basket. The handle, frame and
            // wheels are added afterwards, so no slot can cut into them.
            d = sdf::subtract(d, sdf::segment(p, {60, 82}, {62, 58}, 2.5f));
            d = sdf::subtract(d, sdf::segment(p, {82, 82}, {80, 58}, 2.5f));
            d = sdf::unite(d, sdf::segment(p, {12, 102}, {28, 102}, 5));
            d = sdf::unite(d, sdf::segment(p, {28, 102}, {44, 44}, 5));
            d = sdf::unite(d, sdf::segment(p, {44, 44}, {98, 44}, 5));
            d = sdf::unite(d, sdf::circle(p, {50, 26}, 9));
            return sdf::unite(d, sdf::circle(p, {92, 26}, 9));
        },
        kWhite);
}

void paintCar(SpritePainter& s) {  // seen from the side, facing right
    s.fill(
        [](vec2 p) {
            static const std::array<vec2, 4> cabin = {vec2{32, 60}, vec2{46, 88}, vec2{84, 88},
                                                      vec2{102, 60}};
            static const std::array<vec2, 4> rear = {vec2{44, 66}, vec2{52, 82}, vec2{61, 82},
                                                     vec2{61, 66}};
            static const std::array<vec2, 4> front = {vec2{67, 66}, vec2{67, 82}, vec2{80, 82},
                                                      vec2{92, 66}};
            float d =
                sdf::unite(sdf::roundBox(p, {64, 46}, {56, 17}, 10), sdf::polygon(p, cabin) - 4.0f);
            // Each window grows by 1 px, to x = 62 and from x = 66, which leaves a pillar 4 px
            // wide between them.
            d = sdf::subtract(d, sdf::polygon(p, rear) - 1.0f);
            d = sdf::subtract(d, sdf::polygon(p, front) - 1.0f);
            for (float x : {34.0f, 94.0f}) {
                // The arch of radius 17 is cut before the wheel of radius 12 is added, leaving a
                // clear gap of 5 px around it. In the other order the cut would remove the wheel.
                // The wheels are 60 px apart, so the second arch does not touch the first wheel.
                d = sdf::unite(sdf::subtract(d, sdf::circle(p, {x, 30}, 17)),
                               sdf::circle(p, {x, 30}, 12));
            }
            return d;
        },
        kWhite);
}

void paintTrophy(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            // p.y - 100 is negative below y = 100, so the intersection keeps only that part of the
            // circle, a bowl from y = 56 to 100. The box then covers the flat cut as a rim.
            const float bowl =
                sdf::unite(sdf::intersect(sdf::circle(p, {64, 88}, 32), p.y - 100.0f),
                           sdf::roundBox(p, {64, 100}, {34, 6}, 3));
            const float handles = sdf::unite(std::abs(sdf::circle(p, {32, 84}, 14)) - 4.5f,
                                             std::abs(sdf::circle(p, {96, 84}, 14)) - 4.5f);
            float d = sdf::unite(bowl, handles);
            // The stem rises to y = 62, into the bowl whose bottom is at 56, so the two stay
            // joined.
            d = sdf::unite(d, sdf::roundBox(p, {64, 48}, {6, 14}, 2));
            d = sdf::unite(d, sdf::roundBox(p, {64, 36}, {15, 5}, 2));
            return sdf::unite(d, sdf::roundBox(p, {64, 22}, {26, 8}, 3));
        },
        kWhite);
    s.fill([](vec2 p) { return star(p, {64, 80}, 14, 6) - 1.0f; }, kDetail);
}

void paintSoundOn(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            // Both waves open 45 degrees up and down from (62, 64), on the speaker's front. At
            // radii 22 and 40 and a width of 8 they leave 10 px between them.
            return sdf::unite(speaker(p), sdf::unite(sdf::arc(p, {62, 64}, 22, 8, -45, 90),
                                                     sdf::arc(p, {62, 64}, 40, 8, -45, 90)));
        },
        kWhite);
}

void paintSoundOff(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            // The cross uses the same speaker() as paintSoundOn, so the speaker stays in place
            // when one icon replaces the other.
            return sdf::unite(speaker(p), sdf::unite(sdf::segment(p, {78, 48}, {108, 80}, 6),
                                                     sdf::segment(p, {78, 80}, {108, 48}, 6)));
        },
        kWhite);
}

void paintVideo(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            // The triangle's tip at x = 86 lies inside the body, which ends at 92, so the lens is
            // joined to it.
            static const std::array<vec2, 3> lens = {vec2{86, 64}, vec2{116, 90}, vec2{116, 38}};
            return sdf::unite(sdf::roundBox(p, {52, 64}, {40, 30}, 9),
                              sdf::polygon(p, lens) - 3.0f);
        },
        kWhite);
    s.fill(
        [](vec2 p) {
            static const std::array<vec2, 3> tri = {vec2{42, 80}, vec2{66, 64}, vec2{42, 48}};
            return sdf::polygon(p, tri) - 2.0f;
        },
        kDetail);
}

void paintCamera(SpritePainter& s) {  // the camera views
    s.fill(
        [](vec2 p) {
            return sdf::unite(sdf::roundBox(p, {64, 56}, {48, 32}, 8),
                              sdf::roundBox(p, {46, 92}, {16, 8}, 3));
        },
        kWhite);
    // The darker disc goes down before the smaller white one, which leaves a ring 10 px wide as
    // the lens.
    s.fill([](vec2 p) { return sdf::circle(p, {64, 56}, 22); }, kDetail);
    s.fill([](vec2 p) { return sdf::circle(p, {64, 56}, 12); }, kWhite);
}

void paintBack(SpritePainter& s) {  // points left
    s.fill(
        [](vec2 p) {
            static const std::array<vec2, 3> head = {vec2{58, 98}, vec2{20, 64}, vec2{58, 30}};
            return sdf::unite(sdf::segment(p, {44, 64}, {106, 64}, 11),
                              sdf::polygon(p, head) - 4.0f);
        },
        kWhite);
}

void paintPlus(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            return sdf::unite(sdf::segment(p, {64, 26}, {64, 102}, 12),
                              sdf::segment(p, {26, 64}, {102, 64}, 12));
        },
        kWhite);
}

void paintClock(SpritePainter& s) {
    s.fill([](vec2 p) { return std::abs(sdf::circle(p, kC, 52)) - 7.0f; }, kWhite);
    s.fill(
        [](vec2 p) {
            // The upright hand is 34 px long and the other about 27, so the clock reads close to
            // four.
            const float hands =
                sdf::unite(sdf::segment(p, kC, {64, 98}, 6), sdf::segment(p, kC, {88, 52}, 6));
            return sdf::unite(hands, sdf::circle(p, kC, 8));
        },
        kWhite);
}

void paintCash(SpritePainter& s) {  // a banknote
    s.fill([](vec2 p) { return sdf::roundBox(p, kC, {58, 34}, 8); }, kWhite);
    s.fill(
        [](vec2 p) {
            // The frame is the outline of a smaller box, 5 px wide, half to each side of that
            // box's edge.
            const float frame = std::abs(sdf::roundBox(p, kC, {46, 23}, 5)) - 2.5f;
            return sdf::unite(frame, sdf::circle(p, kC, 14));
        },
        kDetail);
}

void paintGift(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            const float box = sdf::unite(sdf::roundBox(p, {64, 46}, {40, 32}, 5),
                                         sdf::roundBox(p, {64, 84}, {48, 10}, 4));
            // The loops have an outer radius of 14 and their centres are 28 px apart, so they just
            // touch at x = 64.
            const float bow = sdf::unite(std::abs(sdf::circle(p, {50, 104}, 10)) - 4.0f,
                                         std::abs(sdf::circle(p, {78, 104}, 10)) - 4.0f);
            return sdf::unite(box, bow);
        },
        kWhite);
    s.fill(
        [](vec2 p) {
            // The upright ribbon starts at the foot of the box, y = 14, and runs 12 px past the
            // top of the lid at 94, where it forms the knot between the two loops.
            return sdf::unite(sdf::roundBox(p, {64, 60}, {7, 46}, 1),
                              sdf::roundBox(p, {64, 84}, {48, 3}, 1));
        },
        kDetail);
}

void paintShare(SpritePainter& s) {  // three linked dots
    s.fill(
        [](vec2 p) {
            // The links end 2 px short of the centres of the dots in x and y, well inside their
            // radius of 16, so their ends do not show.
            float d = sdf::unite(sdf::segment(p, {40, 64}, {88, 94}, 5),
                                 sdf::segment(p, {40, 64}, {88, 34}, 5));
            d = sdf::unite(d, sdf::circle(p, {38, 64}, 16));
            d = sdf::unite(d, sdf::circle(p, {90, 96}, 16));
            return sdf::unite(d, sdf::circle(p, {90, 32}, 16));
        },
        kWhite);
}

void paintApps(SpritePainter& s) {  // four tiles: more games
    s.fill(
        [](vec2 p) {
            // A huge distance stands for an empty shape: the first tile united with it replaces
            // it. The tiles span 24 to 60 and 68 to 104, 8 px apart.
            float d = 1e9f;
            for (float x : {42.0f, 86.0f}) {
                for (float y : {42.0f, 86.0f}) {
                    d = sdf::unite(d, sdf::roundBox(p, {x, y}, {18, 18}, 6));
                }
            }
            return d;
        },
        kWhite);
}

void paintHeart(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            static const std::array<vec2, 3> tip = {vec2{22, 78}, vec2{106, 78}, vec2{64, 24}};
            // The lobes overlap between x = 60 and 68, so no gap opens between them, and the
            // triangle's tip ends the heart at y = 22.
            return sdf::unite(
                sdf::unite(sdf::circle(p, {44, 82}, 24), sdf::circle(p, {84, 82}, 24)),
                sdf::polygon(p, tip) - 2.0f);
        },
        kWhite);
}

void paintShield(SpritePainter& s) {
    s.fill(
        [](vec2 p) {
            static const std::array<vec2, 6> outline = {vec2{28, 100},  vec2{64, 112},
                                                        vec2{100, 100}, vec2{96, 50},
                                                        vec2{64, 16},   vec2{32, 50}};
            return sdf::polygon(p, outline) - 2.0f;
        },
        kWhite);
    s.fill(
        [](vec2 p) {
            return sdf::unite(sdf::segment(p, {48, 66}, {60, 52}, 6),
                              sdf::segment(p, {60, 52}, {82, 80}, 6));
        },
        kDetail);
}

// [SECTION] Posters of the studio's other games (256 x 160 px)

// A rounded sky with a sun, the ground below it and a dark vehicle on it; drawn untinted.
void paintPoster(SpritePainter& s, vec4 sky, vec4 ground,
                 const std::function<float(vec2)>& vehicle) {
    // The layers go from back to front: sky, sun, ground, vehicle. Only the ground is cut to the
    // card's shape, so a vehicle that reaches the card's edge has to cut itself, as the hill in
    // paintPromoClimb does.
    s.fill([](vec2 p) { return sdf::roundBox(p, {128, 80}, {125, 77}, 18); }, sky);
    s.fill([](vec2 p) { return sdf::circle(p, {206, 122}, 20); }, vec4(1.0f, 0.86f, 0.35f, 1.0f));
    s.fill(
        [](vec2 p) {
            // Keeps the part of the card below y = 44, so the ground follows its rounded lower
            // corners.
            return sdf::intersect(sdf::roundBox(p, {128, 80}, {125, 77}, 18), p.y - 44.0f);
        },
        ground);
    s.fill(vehicle, vec4(0.12f, 0.14f, 0.20f, 1.0f));
}

float wheels(vec2 p, std::initializer_list<float> xs, float y, float r) {
    // Starts as an empty shape, so an empty list of wheels adds nothing to the vehicle.
    float d = 1e9f;
    for (float x : xs) {
        d = sdf::unite(d, sdf::circle(p, {x, y}, r));
    }
    return d;
}

void paintPromoTruck(SpritePainter& s) {
    paintPoster(s, vec4(0.45f, 0.70f, 0.95f, 1.0f), vec4(0.36f, 0.38f, 0.42f, 1.0f), [](vec2 p) {
        const float box = sdf::roundBox(p, {108, 84}, {62, 30}, 4);
        const float cab = sdf::roundBox(p, {192, 72}, {24, 20}, 6);
        // The wheels reach down to y = 33, below the horizon at 44, so the truck stands on the
        // ground and not on its edge. The box and the cab overlap by 2 px, which keeps them one
        // shape.
        return sdf::unite(sdf::unite(box, cab), wheels(p, {66, 100, 192}, 46, 13));
    });
}

void paintPromoBus(SpritePainter& s) {
    paintPoster(s, vec4(0.98f, 0.72f, 0.45f, 1.0f), vec4(0.40f, 0.42f, 0.46f, 1.0f), [](vec2 p) {
        float bus = sdf::roundBox(p, {128, 84}, {92, 32}, 10);
        // The windows are holes in the dark shape, so the sky painted before it shows through.
        // They are 28 px wide and 40 px apart, leaving pillars of 12 px.
        for (float x : {64.0f, 104.0f, 144.0f, 184.0f}) {
            bus = sdf::subtract(bus, sdf::roundBox(p, {x, 96}, {14, 10}, 3));
        }
        return sdf::unite(bus, wheels(p, {72, 184}, 50, 14));
    });
}

void paintPromoClimb(SpritePainter& s) {
    paintPoster(s, vec4(0.55f, 0.82f, 0.92f, 1.0f), vec4(0.42f, 0.62f, 0.30f, 1.0f), [](vec2 p) {
        static const std::array<vec2, 3> hill = {vec2{0, 44}, vec2{256, 44}, vec2{256, 120}};
        // The hill runs from x = 0 to 256, past the card's sides at 3 and 253, so it is cut to the
        // card. Being part of the vehicle's shape, it is painted in the same dark colour.
        const float slope =
            sdf::intersect(sdf::polygon(p, hill), sdf::roundBox(p, {128, 80}, {125, 77}, 18));
        const float jeep = sdf::roundBox(p, {120, 96}, {40, 16}, 6);
        return sdf::unite(sdf::unite(slope, jeep), wheels(p, {94, 146}, 76, 13));
    });
}

// [SECTION] The table

// In atlas order: the order they were first painted in, so the atlas keeps its layout.
const engine::SpriteRecipe kIcons[] = {
    {"Panel", 64, 64, vec4(24.0f), paintPanel},
    {"Bar", 64, 32, vec4(16, 15, 16, 15), paintBar},
    {"Circle", kIcon, kIcon, vec4(0.0f), paintCircle},
    {"Ring", kIcon, kIcon, vec4(0.0f), paintRing},
    {"Arrow", kIcon, kIcon, vec4(0.0f), paintArrow},
    {"Check", kIcon, kIcon, vec4(0.0f), paintCheck},
    {"Close", kIcon, kIcon, vec4(0.0f), paintClose},
    {"Play", kIcon, kIcon, vec4(0.0f), paintPlay},
    {"Pause", kIcon, kIcon, vec4(0.0f), paintPause},
    {"Lock", kIcon, kIcon, vec4(0.0f), paintLock},
    {"Coin", kIcon, kIcon, vec4(0.0f), paintCoin},
    {"Star", kIcon, kIcon, vec4(0.0f), paintStar},
    {"Home", kIcon, kIcon, vec4(0.0f), paintHome},
    {"Retry", kIcon, kIcon, vec4(0.0f), paintRetry},
    {"Settings", kIcon, kIcon, vec4(0.0f), paintSettings},
    {"Gear", kIcon, kIcon, vec4(0.0f), paintGear},
    {"SteeringWheel", kIcon, kIcon, vec4(0.0f), paintSteeringWheel},
    {"Pedal", kIcon, kIcon, vec4(0.0f), paintPedal},
    {"Cart", kIcon, kIcon, vec4(0.0f), paintCart},
    {"Car", kIcon, kIcon, vec4(0.0f), paintCar},
    {"Trophy", kIcon, kIcon, vec4(0.0f), paintTrophy},
    {"SoundOn", kIcon, kIcon, vec4(0.0f), paintSoundOn},
    {"SoundOff", kIcon, kIcon, vec4(0.0f), paintSoundOff},
    {"Video", kIcon, kIcon, vec4(0.0f), paintVideo},
    {"Camera", kIcon, kIcon, vec4(0.0f), paintCamera},
    {"Back", kIcon, kIcon, vec4(0.0f), paintBack},
    {"Plus", kIcon, kIcon, vec4(0.0f), paintPlus},
    {"Clock", kIcon, kIcon, vec4(0.0f), paintClock},
    {"Cash", kIcon, kIcon, vec4(0.0f), paintCash},
    {"Gift", kIcon, kIcon, vec4(0.0f), paintGift},
    {"Share", kIcon, kIcon, vec4(0.0f), paintShare},
    {"Apps", kIcon, kIcon, vec4(0.0f), paintApps},
    {"Heart", kIcon, kIcon, vec4(0.0f), paintHeart},
    {"Shield", kIcon, kIcon, vec4(0.0f), paintShield},
    {"PromoTruck", 256, 160, vec4(0.0f), paintPromoTruck},
    {"PromoBus", 256, 160, vec4(0.0f), paintPromoBus},
    {"PromoClimb", 256, 160, vec4(0.0f), paintPromoClimb},
};

}  // namespace

// A painter can be drawn by name only once it has a row in kIcons. The table lives as long as the
// program, so its rows stay valid after this call.
void registerIcons() {
    engine::SpriteLibrary::addPainted(kIcons);
    registerCockpitPictures();
}

}  // namespace content
