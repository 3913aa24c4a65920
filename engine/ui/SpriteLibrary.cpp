// engine/ui/SpriteLibrary.cpp
// [SECTION] Painting the icons (128 x 128 px, y up, centre at (64, 64))
// [SECTION] The library
#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/ui/SpritePainter.h"

namespace engine {

namespace {

using glm::vec2;
using glm::vec4;

constexpr int kIcon = 128;  // px
const vec2 kC{64.0f, 64.0f};
const vec4 kWhite{1.0f};
const vec4 kDetail{0.80f, 0.80f, 0.80f, 1.0f};  // tints to a darker shade of the same colour

// [SECTION] Painting the icons (128 x 128 px, y up, centre at (64, 64))

std::shared_ptr<const Sprite> icon(const char* name,
                                   const std::function<void(SpritePainter&)>& paint) {
    SpritePainter painter(kIcon, kIcon);
    paint(painter);
    return Sprite::whole(name, painter.finish(name));
}

float speaker(vec2 p) {
    static const std::array<vec2, 6> body = {vec2{22, 50},  vec2{40, 50}, vec2{62, 28},
                                             vec2{62, 100}, vec2{40, 78}, vec2{22, 78}};
    return sdf::polygon(p, body) - 3.0f;
}

float star(vec2 p, vec2 center, float outer, float inner) {
    std::array<vec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a = (90.0f + 36.0f * static_cast<float>(i)) / 57.29578f;
        points[static_cast<std::size_t>(i)] = center + r * vec2(std::cos(a), std::sin(a));
    }
    return sdf::polygon(p, points);
}

std::vector<std::shared_ptr<const Sprite>> paintAll() {
    std::vector<std::shared_ptr<const Sprite>> out;

    {  // Rounded panel, 9-sliced: corners of 18 px radius inside 24 px borders.
        SpritePainter painter(64, 64);
        painter.fill([](vec2 p) { return sdf::roundBox(p, {32, 32}, {31, 31}, 18); }, kWhite);
        out.push_back(Sprite::whole("Panel", painter.finish("Panel"), vec4(24.0f)));
    }
    {  // Capsule bar, sliced so it stretches along its length and keeps round ends.
        SpritePainter painter(64, 32);
        painter.fill([](vec2 p) { return sdf::roundBox(p, {32, 16}, {31, 15}, 15); }, kWhite);
        out.push_back(Sprite::whole("Bar", painter.finish("Bar"), vec4(16, 15, 16, 15)));
    }
    out.push_back(icon("Circle", [](SpritePainter& s) {
        s.fill([](vec2 p) { return sdf::circle(p, kC, 62); }, kWhite);
    }));
    out.push_back(icon("Ring", [](SpritePainter& s) {
        s.fill([](vec2 p) { return std::abs(sdf::circle(p, kC, 54)) - 7.0f; }, kWhite);
    }));
    out.push_back(icon("Arrow", [](SpritePainter& s) {  // points right
        s.fill(
            [](vec2 p) {
                static const std::array<vec2, 3> head = {vec2{70, 98}, vec2{108, 64}, vec2{70, 30}};
                return sdf::unite(sdf::segment(p, {22, 64}, {84, 64}, 11),
                                  sdf::polygon(p, head) - 4.0f);
            },
            kWhite);
    }));
    out.push_back(icon("Check", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                return sdf::unite(sdf::segment(p, {26, 66}, {52, 38}, 11),
                                  sdf::segment(p, {52, 38}, {102, 92}, 11));
            },
            kWhite);
    }));
    out.push_back(icon("Close", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                return sdf::unite(sdf::segment(p, {34, 34}, {94, 94}, 10),
                                  sdf::segment(p, {34, 94}, {94, 34}, 10));
            },
            kWhite);
    }));
    out.push_back(icon("Play", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                static const std::array<vec2, 3> tri = {vec2{44, 96}, vec2{98, 64}, vec2{44, 32}};
                return sdf::polygon(p, tri) - 8.0f;
            },
            kWhite);
    }));
    out.push_back(icon("Pause", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                return sdf::unite(sdf::roundBox(p, {44, 64}, {13, 40}, 7),
                                  sdf::roundBox(p, {84, 64}, {13, 40}, 7));
            },
            kWhite);
    }));
    out.push_back(icon("Lock", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                const float body = sdf::roundBox(p, {64, 46}, {38, 32}, 9);
                const float shackle =
                    sdf::unite(sdf::arc(p, {64, 80}, 24, 11, 0, 180),
                               sdf::unite(sdf::segment(p, {40, 80}, {40, 66}, 5.5f),
                                          sdf::segment(p, {88, 80}, {88, 66}, 5.5f)));
                const float keyhole =
                    sdf::unite(sdf::circle(p, {64, 52}, 8), sdf::segment(p, {64, 50}, {64, 30}, 4));
                return sdf::subtract(sdf::unite(body, shackle), keyhole);
            },
            kWhite);
    }));
    out.push_back(icon("Coin", [](SpritePainter& s) {
        s.fill([](vec2 p) { return sdf::circle(p, kC, 60); }, kWhite);
        s.fill([](vec2 p) { return std::abs(sdf::circle(p, kC, 47)) - 3.0f; }, kDetail);
        s.fill([](vec2 p) { return star(p, {64, 62}, 30, 13) - 2.0f; }, kDetail);
    }));
    out.push_back(icon("Star", [](SpritePainter& s) {
        s.fill([](vec2 p) { return star(p, {64, 60}, 58, 24) - 4.0f; }, kWhite);
    }));
    out.push_back(icon("Home", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                static const std::array<vec2, 3> roof = {vec2{18, 64}, vec2{64, 106},
                                                         vec2{110, 64}};
                const float house = sdf::unite(sdf::unite(sdf::polygon(p, roof) - 4.0f,
                                                          sdf::roundBox(p, {64, 42}, {34, 30}, 5)),
                                               sdf::roundBox(p, {92, 92}, {7, 16}, 2));
                return sdf::subtract(house, sdf::roundBox(p, {64, 26}, {11, 18}, 4));
            },
            kWhite);
    }));
    out.push_back(icon("Retry", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                // A counter-clockwise stroke from 40 degrees round to 330, headed at its start.
                const float from = 40.0f / 57.29578f;
                const vec2 radial(std::cos(from), std::sin(from));
                const vec2 tangent(std::sin(from), -std::cos(from));  // clockwise
                const vec2 at = kC + 38.0f * radial;
                const std::array<vec2, 3> head = {at + radial * 20.0f, at + tangent * 22.0f,
                                                  at - radial * 20.0f};
                return sdf::unite(sdf::arc(p, kC, 38, 13, 52, 290), sdf::polygon(p, head) - 2.0f);
            },
            kWhite);
    }));
    out.push_back(icon("Settings", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                float cog = sdf::circle(p, kC, 40);
                for (int k = 0; k < 8; ++k) {
                    const vec2 q = sdf::rotate(p, kC, -45.0f * static_cast<float>(k));
                    cog = sdf::unite(cog, sdf::roundBox(q, {64, 106}, {10, 12}, 4));
                }
                return sdf::subtract(cog, sdf::circle(p, kC, 17));
            },
            kWhite);
    }));
    out.push_back(icon("Gear", [](SpritePainter& s) {  // the shift pattern of a gear lever
        s.fill(
            [](vec2 p) {
                float d = sdf::segment(p, {34, 64}, {94, 64}, 6);
                for (float x : {34.0f, 64.0f, 94.0f}) {
                    d = sdf::unite(d, sdf::segment(p, {x, 30}, {x, 98}, 6));
                    d = sdf::unite(d, sdf::circle(p, {x, 100}, 12));
                    d = sdf::unite(d, sdf::circle(p, {x, 28}, 12));
                }
                return d;
            },
            kWhite);
    }));
    out.push_back(icon("SteeringWheel", [](SpritePainter& s) {
        s.fill([](vec2 p) { return std::abs(sdf::circle(p, kC, 52)) - 9.0f; }, kWhite);
        s.fill(
            [](vec2 p) {
                float spokes = sdf::unite(sdf::segment(p, {64, 60}, {16, 62}, 8),
                                          sdf::segment(p, {64, 60}, {112, 62}, 8));
                spokes = sdf::unite(spokes, sdf::segment(p, {64, 60}, {64, 16}, 8));
                return sdf::unite(spokes, sdf::circle(p, {64, 60}, 19));
            },
            kDetail);
        s.fill([](vec2 p) { return sdf::circle(p, {64, 60}, 9); }, kWhite);
    }));
    out.push_back(icon("Pedal", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                float d = sdf::roundBox(p, kC, {32, 54}, 12);
                for (int k = 0; k < 4; ++k) {
                    d = sdf::subtract(
                        d, sdf::roundBox(p, {64, 34.0f + 20.0f * static_cast<float>(k)}, {21, 3.5f},
                                         3.5f));
                }
                return d;
            },
            kWhite);
    }));
    out.push_back(icon("Cart", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                static const std::array<vec2, 4> basket = {vec2{32, 90}, vec2{110, 90},
                                                           vec2{98, 50}, vec2{42, 50}};
                float d = sdf::polygon(p, basket) - 3.0f;
                d = sdf::subtract(d, sdf::segment(p, {60, 82}, {62, 58}, 2.5f));
                d = sdf::subtract(d, sdf::segment(p, {82, 82}, {80, 58}, 2.5f));
                d = sdf::unite(d, sdf::segment(p, {12, 102}, {28, 102}, 5));
                d = sdf::unite(d, sdf::segment(p, {28, 102}, {44, 44}, 5));
                d = sdf::unite(d, sdf::segment(p, {44, 44}, {98, 44}, 5));
                d = sdf::unite(d, sdf::circle(p, {50, 26}, 9));
                return sdf::unite(d, sdf::circle(p, {92, 26}, 9));
            },
            kWhite);
    }));
    out.push_back(icon("Car", [](SpritePainter& s) {  // seen from the side, facing right
        s.fill(
            [](vec2 p) {
                static const std::array<vec2, 4> cabin = {vec2{32, 60}, vec2{46, 88}, vec2{84, 88},
                                                          vec2{102, 60}};
                static const std::array<vec2, 4> rear = {vec2{44, 66}, vec2{52, 82}, vec2{61, 82},
                                                         vec2{61, 66}};
                static const std::array<vec2, 4> front = {vec2{67, 66}, vec2{67, 82}, vec2{80, 82},
                                                          vec2{92, 66}};
                float d = sdf::unite(sdf::roundBox(p, {64, 46}, {56, 17}, 10),
                                     sdf::polygon(p, cabin) - 4.0f);
                d = sdf::subtract(d, sdf::polygon(p, rear) - 1.0f);
                d = sdf::subtract(d, sdf::polygon(p, front) - 1.0f);
                for (float x : {34.0f, 94.0f}) {
                    d = sdf::unite(sdf::subtract(d, sdf::circle(p, {x, 30}, 17)),
                                   sdf::circle(p, {x, 30}, 12));
                }
                return d;
            },
            kWhite);
    }));
    out.push_back(icon("Trophy", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                const float bowl =
                    sdf::unite(sdf::intersect(sdf::circle(p, {64, 88}, 32), p.y - 100.0f),
                               sdf::roundBox(p, {64, 100}, {34, 6}, 3));
                const float handles = sdf::unite(std::abs(sdf::circle(p, {32, 84}, 14)) - 4.5f,
                                                 std::abs(sdf::circle(p, {96, 84}, 14)) - 4.5f);
                float d = sdf::unite(bowl, handles);
                d = sdf::unite(d, sdf::roundBox(p, {64, 48}, {6, 14}, 2));
                d = sdf::unite(d, sdf::roundBox(p, {64, 36}, {15, 5}, 2));
                return sdf::unite(d, sdf::roundBox(p, {64, 22}, {26, 8}, 3));
            },
            kWhite);
        s.fill([](vec2 p) { return star(p, {64, 80}, 14, 6) - 1.0f; }, kDetail);
    }));
    out.push_back(icon("SoundOn", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                return sdf::unite(speaker(p), sdf::unite(sdf::arc(p, {62, 64}, 22, 8, -45, 90),
                                                         sdf::arc(p, {62, 64}, 40, 8, -45, 90)));
            },
            kWhite);
    }));
    out.push_back(icon("SoundOff", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                return sdf::unite(speaker(p), sdf::unite(sdf::segment(p, {78, 48}, {108, 80}, 6),
                                                         sdf::segment(p, {78, 80}, {108, 48}, 6)));
            },
            kWhite);
    }));
    out.push_back(icon("Video", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                static const std::array<vec2, 3> lens = {vec2{86, 64}, vec2{116, 90},
                                                         vec2{116, 38}};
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
    }));
    out.push_back(icon("Back", [](SpritePainter& s) {  // points left
        s.fill(
            [](vec2 p) {
                static const std::array<vec2, 3> head = {vec2{58, 98}, vec2{20, 64}, vec2{58, 30}};
                return sdf::unite(sdf::segment(p, {44, 64}, {106, 64}, 11),
                                  sdf::polygon(p, head) - 4.0f);
            },
            kWhite);
    }));
    out.push_back(icon("Plus", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                return sdf::unite(sdf::segment(p, {64, 26}, {64, 102}, 12),
                                  sdf::segment(p, {26, 64}, {102, 64}, 12));
            },
            kWhite);
    }));
    out.push_back(icon("Clock", [](SpritePainter& s) {
        s.fill([](vec2 p) { return std::abs(sdf::circle(p, kC, 52)) - 7.0f; }, kWhite);
        s.fill(
            [](vec2 p) {
                const float hands =
                    sdf::unite(sdf::segment(p, kC, {64, 98}, 6), sdf::segment(p, kC, {88, 52}, 6));
                return sdf::unite(hands, sdf::circle(p, kC, 8));
            },
            kWhite);
    }));
    out.push_back(icon("Cash", [](SpritePainter& s) {  // a banknote
        s.fill([](vec2 p) { return sdf::roundBox(p, kC, {58, 34}, 8); }, kWhite);
        s.fill(
            [](vec2 p) {
                const float frame = std::abs(sdf::roundBox(p, kC, {46, 23}, 5)) - 2.5f;
                return sdf::unite(frame, sdf::circle(p, kC, 14));
            },
            kDetail);
    }));
    out.push_back(icon("Gift", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                const float box = sdf::unite(sdf::roundBox(p, {64, 46}, {40, 32}, 5),
                                             sdf::roundBox(p, {64, 84}, {48, 10}, 4));
                const float bow = sdf::unite(std::abs(sdf::circle(p, {50, 104}, 10)) - 4.0f,
                                             std::abs(sdf::circle(p, {78, 104}, 10)) - 4.0f);
                return sdf::unite(box, bow);
            },
            kWhite);
        s.fill(
            [](vec2 p) {
                return sdf::unite(sdf::roundBox(p, {64, 60}, {7, 46}, 1),
                                  sdf::roundBox(p, {64, 84}, {48, 3}, 1));
            },
            kDetail);
    }));
    out.push_back(icon("Share", [](SpritePainter& s) {  // three linked dots
        s.fill(
            [](vec2 p) {
                float d = sdf::unite(sdf::segment(p, {40, 64}, {88, 94}, 5),
                                     sdf::segment(p, {40, 64}, {88, 34}, 5));
                d = sdf::unite(d, sdf::circle(p, {38, 64}, 16));
                d = sdf::unite(d, sdf::circle(p, {90, 96}, 16));
                return sdf::unite(d, sdf::circle(p, {90, 32}, 16));
            },
            kWhite);
    }));
    out.push_back(icon("Apps", [](SpritePainter& s) {  // four tiles: more games
        s.fill(
            [](vec2 p) {
                float d = 1e9f;
                for (float x : {42.0f, 86.0f}) {
                    for (float y : {42.0f, 86.0f}) {
                        d = sdf::unite(d, sdf::roundBox(p, {x, y}, {18, 18}, 6));
                    }
                }
                return d;
            },
            kWhite);
    }));
    out.push_back(icon("Heart", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                static const std::array<vec2, 3> tip = {vec2{22, 78}, vec2{106, 78},
                                                        vec2{64, 24}};
                return sdf::unite(sdf::unite(sdf::circle(p, {44, 82}, 24),
                                             sdf::circle(p, {84, 82}, 24)),
                                  sdf::polygon(p, tip) - 2.0f);
            },
            kWhite);
    }));
    out.push_back(icon("Shield", [](SpritePainter& s) {
        s.fill(
            [](vec2 p) {
                static const std::array<vec2, 6> outline = {vec2{28, 100}, vec2{64, 112},
                                                            vec2{100, 100}, vec2{96, 50},
                                                            vec2{64, 16},  vec2{32, 50}};
                return sdf::polygon(p, outline) - 2.0f;
            },
            kWhite);
        s.fill([](vec2 p) {
                   return sdf::unite(sdf::segment(p, {48, 66}, {60, 52}, 6),
                                     sdf::segment(p, {60, 52}, {82, 80}, 6));
               },
               kDetail);
    }));
    // The cross-promotion posters: other games of the studio, in colour (drawn untinted).
    const auto poster = [&](const char* name, vec4 sky, vec4 ground,
                            const std::function<float(vec2)>& vehicle) {
        SpritePainter s(256, 160);
        s.fill([](vec2 p) { return sdf::roundBox(p, {128, 80}, {125, 77}, 18); }, sky);
        s.fill([](vec2 p) { return sdf::circle(p, {206, 122}, 20); },
               vec4(1.0f, 0.86f, 0.35f, 1.0f));
        s.fill(
            [](vec2 p) {
                return sdf::intersect(sdf::roundBox(p, {128, 80}, {125, 77}, 18), p.y - 44.0f);
            },
            ground);
        s.fill(vehicle, vec4(0.12f, 0.14f, 0.20f, 1.0f));
        out.push_back(Sprite::whole(name, s.finish(name)));
    };
    const auto wheels = [](vec2 p, std::initializer_list<float> xs, float y, float r) {
        float d = 1e9f;
        for (float x : xs) {
            d = sdf::unite(d, sdf::circle(p, {x, y}, r));
        }
        return d;
    };
    poster("PromoTruck", vec4(0.45f, 0.70f, 0.95f, 1.0f), vec4(0.36f, 0.38f, 0.42f, 1.0f),
           [wheels](vec2 p) {
               const float box = sdf::roundBox(p, {108, 84}, {62, 30}, 4);
               const float cab = sdf::roundBox(p, {192, 72}, {24, 20}, 6);
               return sdf::unite(sdf::unite(box, cab), wheels(p, {66, 100, 192}, 46, 13));
           });
    poster("PromoBus", vec4(0.98f, 0.72f, 0.45f, 1.0f), vec4(0.40f, 0.42f, 0.46f, 1.0f),
           [wheels](vec2 p) {
               float bus = sdf::roundBox(p, {128, 84}, {92, 32}, 10);
               for (float x : {64.0f, 104.0f, 144.0f, 184.0f}) {
                   bus = sdf::subtract(bus, sdf::roundBox(p, {x, 96}, {14, 10}, 3));
               }
               return sdf::unite(bus, wheels(p, {72, 184}, 50, 14));
           });
    poster("PromoClimb", vec4(0.55f, 0.82f, 0.92f, 1.0f), vec4(0.42f, 0.62f, 0.30f, 1.0f),
           [wheels](vec2 p) {
               static const std::array<vec2, 3> hill = {vec2{0, 44}, vec2{256, 44},
                                                        vec2{256, 120}};
               const float slope = sdf::intersect(sdf::polygon(p, hill),
                                                  sdf::roundBox(p, {128, 80}, {125, 77}, 18));
               const float jeep = sdf::roundBox(p, {120, 96}, {40, 16}, 6);
               return sdf::unite(sdf::unite(slope, jeep), wheels(p, {94, 146}, 76, 13));
           });
    return out;
}

// [SECTION] The library

constexpr int kAtlasWidth = 1024;  // px
constexpr int kPadding = 2;        // px of clear atlas between pictures

// Every painted picture, and a small white block for plain rectangles, in one atlas: widgets
// drawn one after another then share a texture and the renderer draws them in one go.
std::vector<std::shared_ptr<const Sprite>> packIntoAtlas(
    const std::vector<std::shared_ptr<const Sprite>>& painted) {
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = kPadding;
    int y = kPadding;
    int rowHeight = 0;
    const auto place = [&](int w, int h) {
        if (x + w + kPadding > kAtlasWidth) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        const Place at{x, y};
        x += w + kPadding;
        rowHeight = std::max(rowHeight, h);
        return at;
    };
    for (const auto& sprite : painted) {
        places.push_back(place(sprite->texture->width(), sprite->texture->height()));
    }
    constexpr int kWhiteBlock = 4;  // px; only its inner 2 x 2 is sampled
    const Place white = place(kWhiteBlock, kWhiteBlock);
    int height = 1;
    while (height < y + rowHeight + kPadding) {
        height *= 2;
    }
    auto atlas = std::make_shared<UiImage>(kAtlasWidth, height, "Sprites");
    auto pixels = atlas->editPixels();
    const auto blit = [&](const UiImage& from, Place at) {
        const auto src = from.pixels();
        for (int row = 0; row < from.height(); ++row) {
            std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(row) * from.width() * 4,
                        from.width() * 4,
                        pixels.begin() +
                            (static_cast<std::ptrdiff_t>(at.y + row) * kAtlasWidth + at.x) * 4);
        }
    };
    const glm::vec2 atlasSize(kAtlasWidth, height);
    std::vector<std::shared_ptr<const Sprite>> out;
    for (std::size_t i = 0; i < painted.size(); ++i) {
        blit(*painted[i]->texture, places[i]);
        auto sprite = std::make_shared<Sprite>(*painted[i]);
        sprite->texture = atlas;
        sprite->uvMin = glm::vec2(places[i].x, places[i].y) / atlasSize;
        sprite->uvMax = (glm::vec2(places[i].x, places[i].y) + sprite->size) / atlasSize;
        out.push_back(std::move(sprite));
    }
    SpritePainter block(kWhiteBlock, kWhiteBlock);
    block.fill([](vec2) { return -1.0f; }, kWhite);
    blit(*block.finish("White"), white);
    auto whiteSprite = std::make_shared<Sprite>();
    whiteSprite->name = "White";
    whiteSprite->texture = atlas;
    whiteSprite->uvMin = (glm::vec2(white.x, white.y) + 1.0f) / atlasSize;
    whiteSprite->uvMax = (glm::vec2(white.x, white.y) + 3.0f) / atlasSize;
    whiteSprite->size = glm::vec2(2.0f);
    out.push_back(std::move(whiteSprite));
    return out;
}

std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& library() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> s_sprites = [] {
        std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
        for (auto& sprite : packIntoAtlas(paintAll())) {
            sprites[sprite->name] = sprite;
        }
        return sprites;
    }();
    return s_sprites;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteLibrary::get(std::string_view name) {
    auto& sprites = library();
    if (auto it = sprites.find(name); it != sprites.end()) {
        return it->second;
    }
    Log::warn("SpriteLibrary: no sprite named \"" + std::string(name) + "\"");
    return nullptr;
}

const std::shared_ptr<const Sprite>& SpriteLibrary::white() {
    static const std::shared_ptr<const Sprite> s_white = library().at("White");
    return s_white;
}

bool SpriteLibrary::has(std::string_view name) {
    return library().contains(name);
}

std::vector<std::string> SpriteLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : library()) {
        out.push_back(name);
    }
    return out;
}

void SpriteLibrary::add(std::shared_ptr<const Sprite> sprite) {
    if (!sprite || !sprite->texture) {
        Log::warn("SpriteLibrary: ignored a sprite without a picture");
        return;
    }
    library()[sprite->name] = std::move(sprite);
}

}  // namespace engine
