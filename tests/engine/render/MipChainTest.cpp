// tests/engine/render/MipChainTest.cpp
// A texture's smaller levels as the renderer uploads them: halved to 1 x 1 whatever the shape,
// colours averaged in linear light (a black and white checker fades to sRGB 188, not 128), alpha
// averaged as it is, a flat picture staying flat.
#include "engine/render/MipChain.h"

#include <gtest/gtest.h>

namespace {

using engine::RgbaImage;

RgbaImage checker(int width, int height, std::uint8_t dark, std::uint8_t light) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t v = (x + y) % 2 == 0 ? dark : light;
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = v;  // alpha follows the same checker
        }
    }
    return image;
}

TEST(MipChain, HalvesToOnePixelAveragingColourInLinearLight) {
    struct Case {
        const char* why;
        RgbaImage base;
        std::vector<std::pair<int, int>> sizes;  // px of each level
        int colour, alpha;                       // of the last level
    };
    const Case cases[] = {
        {"a flat picture stays flat", checker(4, 4, 90, 90), {{2, 2}, {1, 1}}, 90, 90},
        {"black and white meet at half the light", checker(2, 2, 0, 255), {{1, 1}}, 188, 128},
        {"a wide strip keeps at least one row", checker(4, 1, 0, 255), {{2, 1}, {1, 1}}, 188, 128},
        {"an odd side rounds down", checker(3, 3, 40, 40), {{1, 1}}, 40, 40},
        {"a single pixel has no smaller level", checker(1, 1, 7, 7), {}, 0, 0},
        {"nothing to halve", RgbaImage(), {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<RgbaImage> levels = engine::srgbMipLevels(c.base);
        ASSERT_EQ(levels.size(), c.sizes.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].width, c.sizes[i].first);
            EXPECT_EQ(levels[i].height, c.sizes[i].second);
            EXPECT_EQ(levels[i].pixels.size(),
                      static_cast<std::size_t>(levels[i].width) * levels[i].height * 4);
        }
        if (!levels.empty()) {
            const std::uint8_t* last = levels.back().pixels.data();
            EXPECT_NEAR(last[0], c.colour, 1);
            EXPECT_EQ(last[0], last[2]);
            EXPECT_NEAR(last[3], c.alpha, 1);
        }
    }
}

}  // namespace
