// engine/render/MipChain.cpp
#include "engine/render/MipChain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Builds the smaller levels of a mipmap chain by repeated halving, averaging in linear light.
// srgbMipLevels feeds each level back into halved, which decodes bytes through one lookup table,
// averages four texels and encodes the mean through a second table. Both tables are filled on
// first use and constant afterwards, so the power functions run per table entry instead of per
// texel.
constexpr int kLinearSteps = 4096;  // of the linear-to-sRGB table: finer than 8 bits anywhere

float toLinear(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

float toSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

const std::array<float, 256>& linearOfByte() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            t[static_cast<std::size_t>(i)] = toLinear(static_cast<float>(i) / 255.0f);
        }
        return t;
    }();
    return table;
}

// One entry more than kLinearSteps, because a mean of exactly 1.0 gives index 4096.
const std::array<std::uint8_t, kLinearSteps + 1>& byteOfLinear() {
    static const std::array<std::uint8_t, kLinearSteps + 1> table = [] {
        std::array<std::uint8_t, kLinearSteps + 1> t{};
        for (int i = 0; i <= kLinearSteps; ++i) {
            const float srgb = toSrgb(static_cast<float>(i) / kLinearSteps);
            t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(srgb * 255.0f));
        }
        return t;
    }();
    return table;
}

RgbaImage halved(const RgbaImage& from) {
    const std::array<float, 256>& linear = linearOfByte();
    const std::array<std::uint8_t, kLinearSteps + 1>& srgb = byteOfLinear();
    RgbaImage to(std::max(1, from.width / 2), std::max(1, from.height / 2));
    for (int y = 0; y < to.height; ++y) {
        // The clamp matters for a source one texel high: y0 and y1 are then both 0 and the row
        // counts twice. The columns below work the same way.
        const int y0 = std::min(2 * y, from.height - 1), y1 = std::min(2 * y + 1, from.height - 1);
        for (int x = 0; x < to.width; ++x) {
            const int x0 = std::min(2 * x, from.width - 1),
                      x1 = std::min(2 * x + 1, from.width - 1);
            const std::uint8_t* texels[4] = {
                &from.pixels[(static_cast<std::size_t>(y0) * from.width + x0) * 4],
                &from.pixels[(static_cast<std::size_t>(y0) * from.width + x1) * 4],
                &from.pixels[(static_cast<std::size_t>(y1) * from.width + x0) * 4],
                &from.pixels[(static_cast<std::size_t>(y1) * from.width + x1) * 4]};
            std::uint8_t* out = &to.pixels[(static_cast<std::size_t>(y) * to.width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                float sum = 0.0f;
                for (const std::uint8_t* t : texels) {
                    sum += linear[t[c]];
                }
                // Two black and two white texels sum to 2.0, which gives index 2048 and byte 188;
                // averaging the bytes themselves would give about 128, too dark.
                out[c] = srgb[static_cast<std::size_t>(std::lround(sum * 0.25f * kLinearSteps))];
            }
            const int alpha = texels[0][3] + texels[1][3] + texels[2][3] + texels[3][3];
            // Adding 2 rounds to the nearest value: a sum of 2 gives 1 instead of 0.
            out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return to;
}

}  // namespace

std::vector<RgbaImage> srgbMipLevels(const RgbaImage& base) {
    std::vector<RgbaImage> levels;
    if (base.empty()) {
        return levels;
    }
    // Ends because halved never goes below 1 on either side: 4 x 1 yields 2 x 1, then 1 x 1.
    for (RgbaImage level = base; level.width > 1 || level.height > 1;) {
        level = halved(level);
        levels.push_back(level);
    }
    return levels;
}

}  // namespace engine
