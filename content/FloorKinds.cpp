// content/FloorKinds.cpp
#include "content/FloorKinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureNoise.h"

namespace content {

namespace {

using engine::RgbaImage;
namespace noise = engine::noise;

// Takes channels from 0 to 255 and scales them to 0..1. The vec3 is built first, so the division
// works on floats: 52 becomes 0.204, not 0.
glm::vec3 rgb(int r, int g, int b) {
    return glm::vec3(r, g, b) / 255.0f;
}

}  // namespace

// Each pixel is worked out alone, from its place and the seed. u and v run from 0 to 1 across the
// image, so tiles and slabs scale with the size, while the hash01 grains are taken per pixel and
// stay one pixel wide at any size.
RgbaImage FloorKinds::paint(FloorKind kind, int size, std::uint64_t seed) {
    RgbaImage img(size, size);
    const float s = static_cast<float>(size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float u = (static_cast<float>(px) + 0.5f) / s;
            const float v = (static_cast<float>(py) + 0.5f) / s;
            // COUNT paints nothing, so this mid grey is what it leaves in the image.
            glm::vec3 c(0.5f);
            switch (kind) {
                case FloorKind::ASPHALT: {
                    // Dark binder with light and dark grains and faint wear patches.
                    const float patch = noise::tileFbm(u * 4, v * 4, 4, 3, seed);
                    const float grain = noise::hash01(px, py, seed + 1);
                    c = glm::mix(rgb(52, 54, 58), rgb(74, 76, 80), patch);
                    // A light grain gains more the higher its hash: 0.93 adds 0.04 and 0.965 adds
                    // 0.09.
                    if (grain > 0.93f) {
                        c += 0.10f * (grain - 0.93f) / 0.07f + 0.04f;
                    } else if (grain < 0.08f) {
                        c *= 0.78f;
                    }
                    c *= 0.94f + 0.12f * noise::tile(u * 64, v * 64, 64, seed + 2);
                    break;
                }
                case FloorKind::TILES: {
                    // 4 x 4 glazed tiles with grout lines and slightly varied tone.
                    const float tu = u * 4, tv = v * 4;
                    const float fu = tu - std::floor(tu), fv = tv - std::floor(tv);
                    // Distance to the nearest side of the tile in tile widths, 0 at the rim and
                    // 0.5 in the middle. With u = 0.3, tu is 1.2 and fu is 0.2.
                    const float edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
                    const float tone =
                        noise::hash01(static_cast<int>(tu), static_cast<int>(tv), seed);
                    c = rgb(196, 190, 178) * (0.92f + 0.12f * tone);
                    c *= 0.96f + 0.06f * noise::tileFbm(u * 8, v * 8, 8, 2, seed + 3);
                    // Grout replaces the colour, so the tile's tone does not reach it. At 256 px a
                    // tile is 64 px wide and 0.035 takes two pixels on each side of a seam; the
                    // bevel takes the next two.
                    if (edge < 0.035f) {
                        c = rgb(120, 116, 110);
                    } else if (edge < 0.06f) {
                        c *= 0.9f;  // bevel of the tile's rim
                    }
                    break;
                }
                case FloorKind::CONCRETE: {
                    // Cast slabs: a cloudy grey, fine pores, and the joints between 2 x 2 slabs.
                    const float cloud = noise::tileFbm(u * 6, v * 6, 6, 4, seed);
                    c = glm::mix(rgb(150, 150, 146), rgb(182, 181, 176), cloud);
                    if (noise::hash01(px, py, seed + 4) > 0.97f) {
                        c *= 0.8f;
                    }
                    // Distance to the nearest joint in slab widths. Joints lie at u = 0, 0.5 and
                    // 1, so the one on the image's border is completed by the next repeat. At 256
                    // px the limit of 0.008 takes one pixel on each side.
                    const float ju = std::abs(u * 2 - std::round(u * 2));
                    const float jv = std::abs(v * 2 - std::round(v * 2));
                    if (std::min(ju, jv) < 0.008f) {
                        c *= 0.62f;
                    }
                    break;
                }
                case FloorKind::GRASS: {
                    // Blades: stretched noise in two greens over darker soil, with lighter tips.
                    const float clumps = noise::tileFbm(u * 5, v * 5, 5, 3, seed);
                    const float blades = noise::tile(u * 96, v * 24, 96, seed + 5);
                    const float fine = noise::hash01(px, py, seed + 6);
                    c = glm::mix(rgb(58, 98, 36), rgb(96, 142, 52), clumps);
                    c *= 0.75f + 0.4f * blades;
                    if (fine > 0.9f) {
                        c = glm::mix(c, rgb(150, 176, 80), 0.5f);
                    }
                    break;
                }
                // Before the noise bends it, the phase makes 12 whole turns from v = 0 to v = 1,
                // so the waves line up where the floor repeats.
                case FloorKind::SAND: {
                    // Warm, with wind ripples and scattered darker grains.
                    const float ripple =
                        0.5f +
                        0.5f * std::sin((v * 12 + 0.6f * noise::tileFbm(u * 3, v * 3, 3, 3, seed)) *
                                        2.0f * 3.14159265f);
                    c = glm::mix(rgb(208, 182, 134), rgb(226, 204, 160), ripple * 0.7f);
                    const float grain = noise::hash01(px, py, seed + 8);
                    if (grain > 0.95f) {
                        c *= 0.85f;
                    } else if (grain < 0.05f) {
                        c *= 1.06f;
                    }
                    break;
                }
                case FloorKind::GRAVEL: {
                    // Pebbles: cells of varied grey-brown, shaded towards their edges.
                    const noise::CellHit hit = noise::cells(u * 24, v * 24, 24, seed);
                    // The two distances draw level on the border between cells, so their
                    // difference shades the pebble: 0.1 gives a rim of 0.3 and a brightness of
                    // 0.615, and from a third upwards it is fully lit.
                    const float rim = std::clamp((hit.d2 - hit.d1) * 3.0f, 0.0f, 1.0f);
                    c = glm::mix(rgb(120, 112, 100), rgb(170, 164, 152), hit.value) *
                        (0.45f + 0.55f * rim);
                    break;
                }
                case FloorKind::COBBLESTONE: {
                    // Rounded stones set in dark mortar.
                    const noise::CellHit hit = noise::cells(u * 8, v * 8, 8, seed);
                    const float gap = hit.d2 - hit.d1;
                    c = glm::mix(rgb(112, 104, 98), rgb(150, 140, 128), hit.value);
                    c *= 0.85f + 0.25f * noise::tileFbm(u * 16, v * 16, 16, 2, seed + 9);
                    // Mortar replaces the stone's colour. Beyond it the stone's edge rises from
                    // 0.7 to 0.88 of its tone, which makes it look rounded; a gap of 0.14 gives
                    // 0.79.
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

// The cache keeps each texture for the rest of the run. It is indexed directly and filled without
// a lock, so pass a kind below COUNT and call from one thread.
std::shared_ptr<engine::Texture> FloorKinds::texture(FloorKind kind) {
    static std::array<std::shared_ptr<engine::Texture>, static_cast<std::size_t>(FloorKind::COUNT)>
        cache;
    auto& slot = cache[static_cast<std::size_t>(kind)];
    if (!slot) {
        // The painter runs after this call has returned, so it holds the kind by value. Adding the
        // kind gives each floor its own seed.
        slot = engine::Texture::painted(kSize, kSize, [kind] {
            return paint(kind, kSize, 0x5EED0000u + static_cast<int>(kind));
        });
    }
    return slot;
}

void FloorKinds::paintAhead() {
    static std::jthread worker;  // joined when the program ends
    // A finished thread stays joinable until it is joined, so this also stops later calls after
    // the painting is done.
    if (worker.joinable()) {
        return;
    }
    // The menu's floors first: the menu is the first scene after the splash that draws one.
    constexpr std::array<FloorKind, static_cast<std::size_t>(FloorKind::COUNT)> kOrder = {
        FloorKind::TILES, FloorKind::CONCRETE, FloorKind::ASPHALT,    FloorKind::GRASS,
        FloorKind::SAND,  FloorKind::GRAVEL,   FloorKind::COBBLESTONE};
    std::vector<std::shared_ptr<engine::Texture>> floors;
    // The textures are fetched here because texture() fills the cache without a lock; the worker
    // only paints them. A kind left out of kOrder would leave a zero entry, which is ASPHALT
    // again.
    for (const FloorKind kind : kOrder) {
        floors.push_back(texture(kind));
    }
    // The worker owns the list, so the textures outlive this call.
    worker = std::jthread([floors = std::move(floors)] {
        for (const std::shared_ptr<engine::Texture>& floor : floors) {
            floor->paint();
        }
    });
}

// The table follows the order of FloorKind, so a new kind needs its name at the same place. COUNT,
// index 7, falls past the end and gives "Unknown".
std::string_view FloorKinds::name(FloorKind kind) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "Asphalt", "Tiles", "Concrete", "Grass", "Sand", "Gravel", "Cobblestone"};
    const auto i = static_cast<std::size_t>(kind);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

}  // namespace content
