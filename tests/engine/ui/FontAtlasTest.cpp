// tests/engine/ui/FontAtlasTest.cpp
// The glyph atlas starts short and doubles its height as glyphs fill it, every glyph drawn before
// still found at its place in the grown atlas, and texts told to lay out again.
#include <gtest/gtest.h>

#include "engine/ui/Font.h"

namespace {

// The most opaque texel inside a glyph's rectangle of the atlas as it now is.
std::uint8_t strongestTexel(const engine::Font& font, const engine::Font::Glyph& g) {
    const engine::UiImage& atlas = *font.atlas();
    const int x0 = static_cast<int>(g.uvMin.x * atlas.width());
    const int y0 = static_cast<int>(g.uvMin.y * atlas.height());
    std::uint8_t most = 0;
    for (int y = y0; y < y0 + static_cast<int>(g.size.y); ++y) {
        for (int x = x0; x < x0 + static_cast<int>(g.size.x); ++x) {
            most = std::max(most, static_cast<std::uint8_t>(atlas.pixel(x, y).a * 255.0f));
        }
    }
    return most;
}

TEST(FontAtlas, GrowsAsGlyphsFillItKeepingEveryGlyphAtItsPlace) {
    engine::Font& font = engine::Font::get(engine::FontStyle::BOLD);
    ASSERT_TRUE(font.loaded());
    const engine::Font::Glyph first = font.glyph(U'W', 40);
    const int height = font.atlas()->height();
    const std::uint64_t generation = font.generation();
    EXPECT_LE(height, engine::Font::kFirstAtlasHeight * 2) << "a few texts keep it short";
    int size = 60;
    while (font.atlas()->height() == height && size < 250) {
        for (char32_t c = U'A'; c <= U'Z'; ++c) {
            (void)font.glyph(c, size);
        }
        size += 10;
    }
    ASSERT_EQ(font.atlas()->height(), height * 2) << "large glyphs grow it";
    EXPECT_EQ(font.atlas()->width(), engine::Font::kAtlasSize);
    EXPECT_NE(font.generation(), generation) << "texts lay out again";
    const engine::Font::Glyph again = font.glyph(U'W', 40);
    EXPECT_FLOAT_EQ(again.uvMin.y, first.uvMin.y * 0.5f);
    EXPECT_GT(strongestTexel(font, again), 200) << "its pixels came along";
}

}  // namespace
