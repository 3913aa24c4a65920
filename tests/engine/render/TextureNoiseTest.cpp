// tests/engine/render/TextureNoiseTest.cpp
// The noise textures are painted with repeats over its period, so a texture painted from it
// tiles; stays within its range; and changes with its seed.
#include "engine/render/TextureNoise.h"

#include <gtest/gtest.h>

namespace {

namespace noise = engine::noise;

TEST(TextureNoise, RepeatsOverItsPeriodStaysInRangeAndFollowsItsSeed) {
    struct Case {
        const char* why;
        // A plain function pointer, so the lambdas in the table can capture nothing and each
        // writes the period of 4 into its own call.
        float (*at)(float x, float y, std::uint64_t seed);  // over a period of 4 cells
        // The cell distance is bounded by the diagonal of a unit cell, the square root of 2 or
        // about 1.41421, so its row allows just above that.
        float highest;
    };
    const Case cases[] = {
        {"value noise",
         [](float x, float y, std::uint64_t seed) { return noise::tile(x, y, 4, seed); }, 1.0f},
        {"layered noise",
         [](float x, float y, std::uint64_t seed) { return noise::tileFbm(x, y, 4, 3, seed); },
         1.0f},
        {"distance to the nearest cell, at most a cell's diagonal",
         [](float x, float y, std::uint64_t seed) { return noise::cells(x, y, 4, seed).d1; },
         1.4143f},
        {"value of the nearest cell",
         [](float x, float y, std::uint64_t seed) { return noise::cells(x, y, 4, seed).value; },
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        int changedBySeed = 0;
        // The odd steps keep the samples off whole coordinates, where cells meet. They give 11
        // values of x and 10 of y, the 110 points named below.
        for (float x = 0.05f; x < 4.0f; x += 0.37f) {
            for (float y = 0.05f; y < 4.0f; y += 0.41f) {
                const float v = c.at(x, y, 3);
                EXPECT_GE(v, 0.0f);
                EXPECT_LE(v, c.highest);
                EXPECT_NEAR(c.at(x + 4.0f, y, 3), v, 1e-5f) << x << ", " << y;
                // One period forward in x, but two back in y, which makes the coordinate negative
                // and so checks that wrapping works below zero too.
                EXPECT_NEAR(c.at(x, y - 8.0f, 3), v, 1e-5f) << x << ", " << y;
                // The comparison adds 1 for a point whose value differs under seed 4. Single
                // points may agree by chance, so fewer than half of them are required to change.
                changedBySeed += c.at(x, y, 4) != v;
            }
        }
        EXPECT_GT(changedBySeed, 50) << "of 110 points";
    }
}

// The same point and seed must give the same value on each call, or a repainted texture would
// differ. The other pairs change one thing at a time: the order of x and y, the seed, the sign.
TEST(TextureNoise, APixelsHashIsItsOwn) {
    EXPECT_EQ(noise::hash01(5, 9, 1), noise::hash01(5, 9, 1));
    EXPECT_NE(noise::hash01(5, 9, 1), noise::hash01(9, 5, 1)) << "x and y are not swapped";
    EXPECT_NE(noise::hash01(5, 9, 1), noise::hash01(5, 9, 2));
    EXPECT_NE(noise::hash01(-1, 0, 1), noise::hash01(1, 0, 1)) << "negative points differ";
}

}  // namespace
