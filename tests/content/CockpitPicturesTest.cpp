// tests/content/CockpitPicturesTest.cpp
// Every kind of cockpit picture has its eight items, each its own picture (no two alike, as a
// slip in a table would make them), all in the cockpit's atlas, which the shared atlas's
// painting leaves unpainted.
#include "content/CockpitPictures.h"

#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

using content::CockpitPart;

// The mean difference of two pictures of the same size, 0 (alike) to 1, over every channel.
float difference(const engine::Sprite& a, const engine::Sprite& b) {
    const engine::UiImage& image = *a.texture;
    const glm::ivec2 aLo = glm::round(a.uvMin * glm::vec2(image.width(), image.height()));
    const glm::ivec2 bLo = glm::round(b.uvMin * glm::vec2(image.width(), image.height()));
    float sum = 0.0f;
    for (int y = 0; y < static_cast<int>(a.size.y); ++y) {
        for (int x = 0; x < static_cast<int>(a.size.x); ++x) {
            const glm::vec4 d =
                image.pixel(aLo.x + x, aLo.y + y) - image.pixel(bLo.x + x, bLo.y + y);
            sum += std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a);
        }
    }
    return sum / (4.0f * a.size.x * a.size.y);
}

TEST(CockpitPictures, EveryKindHasEightDistinctPicturesInTheCockpitAtlas) {
    content::registerIcons();
    const auto first = engine::SpriteLibrary::get(content::cockpitPicture(CockpitPart::GEAR, 0));
    ASSERT_TRUE(first);
    (void)engine::SpriteLibrary::white()->texture->pixels();
    EXPECT_FALSE(first->texture->hasPixels()) << "drawing the menus paints no cockpit picture";
    EXPECT_EQ(first->texture->name(), "Cockpit");
    for (int part = 0; part <= static_cast<int>(CockpitPart::REVERSE); ++part) {
        for (int i = 0; i < content::kCockpitItems; ++i) {
            const std::string name = content::cockpitPicture(static_cast<CockpitPart>(part), i);
            SCOPED_TRACE(name);
            const auto a = engine::SpriteLibrary::get(name);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->texture, first->texture);
            for (int j = 0; j < i; ++j) {
                const auto b = engine::SpriteLibrary::get(
                    content::cockpitPicture(static_cast<CockpitPart>(part), j));
                EXPECT_GT(difference(*a, *b), 0.01f) << "looks like item " << j;
            }
        }
    }
}

}  // namespace
