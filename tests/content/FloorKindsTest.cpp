// tests/content/FloorKindsTest.cpp
// Every floor paints the same pixels for the same seed and others for another, tiles without a
// seam and looks unlike the other floors.
#include "content/FloorKinds.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {

using content::FloorKind;
using content::FloorKinds;

glm::vec3 average(const engine::RgbaImage& image) {
    glm::vec3 sum(0.0f);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            sum += glm::vec3(image.at(x, y));
        }
    }
    return sum / static_cast<float>(image.width * image.height);
}

// Mean difference between neighbouring pixels across the wrap (last column to first) against the
// same inside the picture: a seam would make the first much larger.
float seamRatio(const engine::RgbaImage& image) {
    float across = 0.0f, inside = 0.0f;
    for (int y = 0; y < image.height; ++y) {
        across += glm::length(image.at(image.width - 1, y) - image.at(0, y));
        inside += glm::length(image.at(image.width / 2, y) - image.at(image.width / 2 + 1, y));
    }
    return across / std::max(inside, 1e-6f);
}

TEST(FloorKinds, AreRepeatableSeamlessAndTellApart) {
    std::set<std::string> colours;
    for (int k = 0; k < static_cast<int>(FloorKind::COUNT); ++k) {
        const auto kind = static_cast<FloorKind>(k);
        SCOPED_TRACE(std::string(content::FloorKinds::name(kind)));
        const engine::RgbaImage a = FloorKinds::paint(kind, 64, 7);
        const engine::RgbaImage b = FloorKinds::paint(kind, 64, 7);
        EXPECT_EQ(a.pixels, b.pixels);
        EXPECT_NE(a.pixels, FloorKinds::paint(kind, 64, 8).pixels);
        EXPECT_LT(seamRatio(a), 2.5f);
        const glm::ivec3 mean = glm::ivec3(average(a) * 20.0f);  // coarse: in steps of 5 %
        colours.insert(std::to_string(mean.r) + "," + std::to_string(mean.g) + "," +
                       std::to_string(mean.b));
    }
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(FloorKind::COUNT));
}

TEST(FloorKinds, ASharedTextureIsPaintedWhenFirstReadAsThePaintedFloorIs) {
    for (const FloorKind kind : {FloorKind::ASPHALT, FloorKind::GRASS}) {
        SCOPED_TRACE(std::string(FloorKinds::name(kind)));
        const auto texture = FloorKinds::texture(kind);
        EXPECT_EQ(texture->width(), FloorKinds::kSize);
        EXPECT_EQ(texture->height(), FloorKinds::kSize);
        EXPECT_FALSE(texture->hasPixels()) << "nothing painted before it is read";
        const engine::RgbaImage eager =
            FloorKinds::paint(kind, FloorKinds::kSize, 0x5EED0000u + static_cast<int>(kind));
        EXPECT_EQ(texture->image().pixels, eager.pixels);
        EXPECT_TRUE(texture->hasPixels());
    }
}

TEST(FloorKinds, PaintingAheadPaintsEveryFloorAsWhenFirstRead) {
    FloorKinds::paintAhead();
    FloorKinds::paintAhead();  // once per run
    const auto gravel = FloorKinds::texture(FloorKind::GRAVEL);
    gravel->paint();  // waits for the worker if it is on this one
    EXPECT_TRUE(gravel->hasPixels());
    EXPECT_EQ(gravel->image().pixels,
              FloorKinds::paint(FloorKind::GRAVEL, FloorKinds::kSize,
                                0x5EED0000u + static_cast<int>(FloorKind::GRAVEL))
                  .pixels);
}

}  // namespace
