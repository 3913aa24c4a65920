// engine/render/ProceduralTextures.cpp
// [SECTION] Noise
// [SECTION] Floors
// [SECTION] Markings
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// [SECTION] Noise

std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float hash01(int x, int y, std::uint64_t seed) {
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                              static_cast<std::uint32_t>(y);
    return static_cast<float>(mix64(key ^ mix64(seed)) >> 40) / static_cast<float>(1ull << 24);
}

int wrapIndex(int i, int period) {
    return ((i % period) + period) % period;
}

float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

glm::vec3 rgb(int r, int g, int b) {
    return glm::vec3(r, g, b) / 255.0f;
}

// Nearest of a jittered grid of cell centres (tileable): distance to the nearest and the second,
// and the nearest cell's own random value. Drives tiles of stone and pebbles.
struct CellHit {
    float d1 = 1e9f, d2 = 1e9f;
    float value = 0.0f;
};

CellHit cells(float x, float y, int period, std::uint64_t seed) {
    CellHit hit;
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const int gx = wrapIndex(cx + i, period), gy = wrapIndex(cy + j, period);
            const glm::vec2 centre(static_cast<float>(cx + i) + hash01(gx, gy, seed),
                                   static_cast<float>(cy + j) + hash01(gx, gy, seed + 7));
            const float d = glm::length(centre - glm::vec2(x, y));
            if (d < hit.d1) {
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

}  // namespace

float ProceduralTextures::tileNoise(float x, float y, int period, std::uint64_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = smooth(x - static_cast<float>(x0)), fy = smooth(y - static_cast<float>(y0));
    const int xa = wrapIndex(x0, period), xb = wrapIndex(x0 + 1, period);
    const int ya = wrapIndex(y0, period), yb = wrapIndex(y0 + 1, period);
    const float a = hash01(xa, ya, seed), b = hash01(xb, ya, seed);
    const float c = hash01(xa, yb, seed), d = hash01(xb, yb, seed);
    return (a + (b - a) * fx) * (1.0f - fy) + (c + (d - c) * fx) * fy;
}

float ProceduralTextures::tileFbm(float x, float y, int period, int octaves, std::uint64_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += tileNoise(x, y, period, seed + static_cast<std::uint64_t>(o) * 101) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        period *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

// [SECTION] Floors

RgbaImage ProceduralTextures::paintFloor(FloorKind kind, int size, std::uint64_t seed) {
    RgbaImage img(size, size);
    const float s = static_cast<float>(size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float u = (static_cast<float>(px) + 0.5f) / s;
            const float v = (static_cast<float>(py) + 0.5f) / s;
            glm::vec3 c(0.5f);
            switch (kind) {
                case FloorKind::ASPHALT: {
                    // Dark binder with light and dark grains and faint wear patches.
                    const float patch = tileFbm(u * 4, v * 4, 4, 3, seed);
                    const float grain = hash01(px, py, seed + 1);
                    c = glm::mix(rgb(52, 54, 58), rgb(74, 76, 80), patch);
                    if (grain > 0.93f) {
                        c += 0.10f * (grain - 0.93f) / 0.07f + 0.04f;
                    } else if (grain < 0.08f) {
                        c *= 0.78f;
                    }
                    c *= 0.94f + 0.12f * tileNoise(u * 64, v * 64, 64, seed + 2);
                    break;
                }
                case FloorKind::TILES: {
                    // 4 x 4 glazed tiles with grout lines and slightly varied tone.
                    const float tu = u * 4, tv = v * 4;
                    const float fu = tu - std::floor(tu), fv = tv - std::floor(tv);
                    const float edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
                    const float tone = hash01(static_cast<int>(tu), static_cast<int>(tv), seed);
                    c = rgb(196, 190, 178) * (0.92f + 0.12f * tone);
                    c *= 0.96f + 0.06f * tileFbm(u * 8, v * 8, 8, 2, seed + 3);
                    if (edge < 0.035f) {
                        c = rgb(120, 116, 110);
                    } else if (edge < 0.06f) {
                        c *= 0.9f;  // bevel of the tile's rim
                    }
                    break;
                }
                case FloorKind::CONCRETE: {
                    // Cast slabs: a cloudy grey, fine pores, and the joints between 2 x 2 slabs.
                    const float cloud = tileFbm(u * 6, v * 6, 6, 4, seed);
                    c = glm::mix(rgb(150, 150, 146), rgb(182, 181, 176), cloud);
                    if (hash01(px, py, seed + 4) > 0.97f) {
                        c *= 0.8f;
                    }
                    const float ju = std::abs(u * 2 - std::round(u * 2));
                    const float jv = std::abs(v * 2 - std::round(v * 2));
                    if (std::min(ju, jv) < 0.008f) {
                        c *= 0.62f;
                    }
                    break;
                }
                case FloorKind::GRASS: {
                    // Blades: stretched noise in two greens over darker soil, with lighter tips.
                    const float clumps = tileFbm(u * 5, v * 5, 5, 3, seed);
                    const float blades = tileNoise(u * 96, v * 24, 96, seed + 5);
                    const float fine = hash01(px, py, seed + 6);
                    c = glm::mix(rgb(58, 98, 36), rgb(96, 142, 52), clumps);
                    c *= 0.75f + 0.4f * blades;
                    if (fine > 0.9f) {
                        c = glm::mix(c, rgb(150, 176, 80), 0.5f);
                    }
                    break;
                }
                case FloorKind::SAND: {
                    // Warm, with wind ripples and scattered darker grains.
                    const float ripple =
                        0.5f + 0.5f * std::sin((v * 12 + 0.6f * tileFbm(u * 3, v * 3, 3, 3, seed)) *
                                               2.0f * 3.14159265f);
                    c = glm::mix(rgb(208, 182, 134), rgb(226, 204, 160), ripple * 0.7f);
                    const float grain = hash01(px, py, seed + 8);
                    if (grain > 0.95f) {
                        c *= 0.85f;
                    } else if (grain < 0.05f) {
                        c *= 1.06f;
                    }
                    break;
                }
                case FloorKind::GRAVEL: {
                    // Pebbles: cells of varied grey-brown, shaded towards their edges.
                    const CellHit hit = cells(u * 24, v * 24, 24, seed);
                    const float rim = std::clamp((hit.d2 - hit.d1) * 3.0f, 0.0f, 1.0f);
                    c = glm::mix(rgb(120, 112, 100), rgb(170, 164, 152), hit.value) *
                        (0.45f + 0.55f * rim);
                    break;
                }
                case FloorKind::COBBLESTONE: {
                    // Rounded stones set in dark mortar.
                    const CellHit hit = cells(u * 8, v * 8, 8, seed);
                    const float gap = hit.d2 - hit.d1;
                    c = glm::mix(rgb(112, 104, 98), rgb(150, 140, 128), hit.value);
                    c *= 0.85f + 0.25f * tileFbm(u * 16, v * 16, 16, 2, seed + 9);
                    if (gap < 0.08f) {
                        c = rgb(60, 56, 52);
                    } else if (gap < 0.2f) {
                        c *= 0.7f + 1.5f * (gap - 0.08f);
                    }
                    break;
                }
                case FloorKind::COUNT:
                    break;
            }
            img.set(px, py, glm::vec4(glm::clamp(c, 0.0f, 1.0f), 1.0f));
        }
    }
    return img;
}

// [SECTION] Markings

RgbaImage ProceduralTextures::paintRoadMarking(int width, int height) {
    RgbaImage img(width, height);
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            // Dash over 60 % of the length, 12 % of the width, with soft edges and worn paint.
            const float across =
                1.0f - std::clamp((std::abs(u - 0.5f) - 0.06f) * 60.0f, 0.0f, 1.0f);
            const float along = 1.0f - std::clamp((std::abs(v - 0.5f) - 0.3f) * 60.0f, 0.0f, 1.0f);
            const float wear = 0.8f + 0.2f * hash01(x, y, 99);
            img.set(x, y, glm::vec4(0.95f, 0.95f, 0.92f, across * along * wear));
        }
    }
    return img;
}

RgbaImage ProceduralTextures::paintParkingBay(int width, int height, int lineWidth) {
    RgbaImage img(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row 0 is the top of the picture, which is v = 1: the back of the bay.
            const bool side = x < lineWidth || x >= width - lineWidth;
            const bool back = y < lineWidth;
            const float wear = 0.82f + 0.18f * hash01(x, y, 77);
            img.set(x, y, glm::vec4(0.96f, 0.96f, 0.94f, (side || back) ? wear : 0.0f));
        }
    }
    return img;
}

RgbaImage ProceduralTextures::paintSoftSpot(int size) {
    RgbaImage img(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float r = std::clamp(1.0f - glm::length(d), 0.0f, 1.0f);
            img.set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, r * r * (3.0f - 2.0f * r)));
        }
    }
    return img;
}

std::string_view ProceduralTextures::name(FloorKind kind) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "Asphalt", "Tiles", "Concrete", "Grass", "Sand", "Gravel", "Cobblestone"};
    const auto i = static_cast<std::size_t>(kind);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

std::shared_ptr<Texture> ProceduralTextures::floor(FloorKind kind) {
    static std::array<std::shared_ptr<Texture>, static_cast<std::size_t>(FloorKind::COUNT)> cache;
    auto& slot = cache[static_cast<std::size_t>(kind)];
    if (!slot) {
        slot = Texture::create(paintFloor(kind, kFloorSize, 0x5EED0000u + static_cast<int>(kind)));
    }
    return slot;
}

std::shared_ptr<Texture> ProceduralTextures::roadMarking() {
    static std::shared_ptr<Texture> texture;
    if (!texture) {
        texture = Texture::create(paintRoadMarking(32, 128));
    }
    return texture;
}

std::shared_ptr<Texture> ProceduralTextures::parkingBay() {
    static std::shared_ptr<Texture> texture;
    if (!texture) {
        texture = Texture::create(paintParkingBay(128, 256, 5));
        texture->wrap = TextureWrap::CLAMP;
    }
    return texture;
}

std::shared_ptr<Texture> ProceduralTextures::softSpot() {
    static std::shared_ptr<Texture> texture;
    if (!texture) {
        texture = Texture::create(paintSoftSpot(64));
        texture->wrap = TextureWrap::CLAMP;
    }
    return texture;
}

}  // namespace engine
