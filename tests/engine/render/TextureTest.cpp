// tests/engine/render/TextureTest.cpp
// A texture painted on first need: its size at once, its pixels painted once, when first read or
// ahead on a worker, and a painter that breaks its promise is logged.
#include "engine/render/Texture.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using engine::RgbaImage;
using engine::Texture;

// The painter counts its own runs, so the test can tell that asking for width, height or version
// does not start it and that reading the image twice runs it once.
TEST(Texture, APaintedTextureIsPaintedOnceWhenItsPixelsAreFirstRead) {
    int paints = 0;
    const auto texture = Texture::painted(4, 2, [&paints] {
        ++paints;
        RgbaImage image(4, 2);
        image.set(3, 1, {1.0f, 0.0f, 0.0f, 1.0f});
        return image;
    });
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(paints, 0);
    // Read before the first paint and compared after it: painting on need must leave the version
    // as it was.
    const std::uint64_t version = texture->version();

    EXPECT_EQ(texture->image().at(3, 1).r, 1.0f);
    EXPECT_EQ(texture->image().pixels.size(), 4u * 2u * 4u);
    EXPECT_TRUE(texture->hasPixels());
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(texture->version(), version) << "the first paint is no edit to upload again";
}

// editImage() needs the painted pixels as its base, so it runs the painter once. setImage() makes
// the painter pointless, so it must never run, and the size follows the new image: 8, not the
// promised 2.
TEST(Texture, EditingOrReplacingAPaintedTextureStartsFromItsPixels) {
    struct Case {
        const char* why;
        bool replace;
        int paints;
        int width;
    };
    const Case cases[] = {
        {"an edit paints first, then edits", false, 1, 2},
        {"a new image is never painted over", true, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        int paints = 0;
        const auto texture = Texture::painted(2, 2, [&paints] {
            ++paints;
            return RgbaImage(2, 2);
        });
        if (c.replace) {
            texture->setImage(RgbaImage(8, 8));
        } else {
            texture->editImage().set(0, 0, {1.0f, 1.0f, 1.0f, 1.0f});
            texture->markChanged();
        }
        // The image is read before the count is checked, so a painter still waiting after
        // setImage() would run here and show up in the count.
        EXPECT_EQ(texture->image().width, c.width);
        EXPECT_EQ(paints, c.paints);
        EXPECT_TRUE(texture->hasPixels());
    }
}

TEST(Texture, PaintersRacingOnSeveralThreadsPaintItOnce) {
    // Atomic because the painter runs on whichever worker gets there first, and a plain counter
    // could miss a second run.
    std::atomic<int> paints = 0;
    const auto texture = Texture::painted(16, 16, [&paints] {
        ++paints;
        return RgbaImage(16, 16);
    });
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&texture] { texture->paint(); });
    }
    EXPECT_EQ(texture->width(), 16) << "its size is there while it is painted";
    for (std::thread& t : workers) {
        // Joined before the count is read, so no painter can still be running; a thread destroyed
        // while joinable would also end the program.
        t.join();
    }
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(texture->hasPixels());
}

TEST(Texture, APaintingOfAnotherSizeIsLoggedAndLeftClearAtTheSizePromised) {
    // Set up before the texture is first read, since that read is what runs the painter and logs
    // the mismatch.
    engine::LogCapture log;
    const auto texture = Texture::painted(4, 4, [] {
        RgbaImage image(2, 2);
        image.set(0, 0, {1.0f, 1.0f, 1.0f, 1.0f});
        return image;
    });
    EXPECT_EQ(texture->image().width, 4);
    EXPECT_EQ(texture->image().pixels.size(), 4u * 4u * 4u);
    // The painter made this pixel opaque white, so an alpha of 0 shows that nothing of the
    // wrong-sized picture is kept. The message appears once although the image is read three
    // times.
    EXPECT_EQ(texture->image().at(0, 0).a, 0.0f);
    EXPECT_EQ(log.countContaining("painted 2x2 for a 4x4 texture"), 1);
}

}  // namespace
