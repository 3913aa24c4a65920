// engine/render/TextureNoise.cpp
#include "engine/render/TextureNoise.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine::noise {

namespace {

// Scrambles the bits so that neighbouring inputs give unrelated outputs. Each step can be undone
// (the multipliers are odd), so different inputs never collide.
std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// C++ keeps the sign in %, hence the second step: -1 with period 4 gives -1, then 3. The period
// must be positive.
int wrapIndex(int i, int period) {
    return ((i % period) + period) % period;
}

// The slope is 0 at both ends, so neighbouring cells join without a crease.
float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float hash01(int x, int y, std::uint64_t seed) {
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                              static_cast<std::uint32_t>(y);
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(mix64(key ^ mix64(seed)) >> 40) / static_cast<float>(1ull << 24);
}

float tile(float x, float y, int period, std::uint64_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = smooth(x - static_cast<float>(x0)), fy = smooth(y - static_cast<float>(y0));
    // Corners wrap, not the position: with period 4, cell 3 blends towards column 0, the same
    // values the next tile starts with.
    const int xa = wrapIndex(x0, period), xb = wrapIndex(x0 + 1, period);
    const int ya = wrapIndex(y0, period), yb = wrapIndex(y0 + 1, period);
    const float a = hash01(xa, ya, seed), b = hash01(xb, ya, seed);
    const float c = hash01(xa, yb, seed), d = hash01(xb, yb, seed);
    return (a + (b - a) * fx) * (1.0f - fy) + (c + (d - c) * fx) * fy;
}

float tileFbm(float x, float y, int period, int octaves, std::uint64_t seed) {
    // Dividing by the summed weights keeps the range: two octaves weigh 0.5 and 0.25, so the sum
    // is divided by 0.75. `octaves` must be at least 1.
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += tile(x, y, period, seed + static_cast<std::uint64_t>(o) * 101) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        // The period doubles with the coordinates, so finer layers repeat over the same stretch.
        period *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

CellHit cells(float x, float y, int period, std::uint64_t seed) {
    CellHit hit;
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const int gx = wrapIndex(cx + i, period), gy = wrapIndex(cy + j, period);
            // The hash takes the wrapped cell but the position the unwrapped one, so distances
            // stay right across the tile's edge.
            const glm::vec2 centre(static_cast<float>(cx + i) + hash01(gx, gy, seed),
                                   static_cast<float>(cy + j) + hash01(gx, gy, seed + 7));
            const float d = glm::length(centre - glm::vec2(x, y));
            if (d < hit.d1) {
                // The old nearest moves down to second before it is replaced.
                hit.d2 = hit.d1;
                hit.d1 = d;
                hit.value = hash01(gx, gy, seed + 13);
            } else if (d < hit.d2) {
                hit.d2 = d;
            }
        }
    }
    return hit;
}

}  // namespace engine::noise
