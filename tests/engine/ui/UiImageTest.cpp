// tests/engine/ui/UiImageTest.cpp
// A picture painted on first need is painted once, whichever thread needs it first: a worker
// painting it ahead and the frame that draws it may meet. A painted picture nobody edited may let
// its pixels go and paints them again when they are needed; any other keeps them.
#include "engine/ui/UiImage.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(UiImage, PaintersRacingOnSeveralThreadsPaintItOnce) {
    std::atomic<int> paints = 0;
    const auto image =
        engine::UiImage::painted(8, 8, "Racing", [&paints](std::span<std::uint8_t> pixels) {
            ++paints;
            pixels[3] = 255;  // the first pixel's alpha
        });
    EXPECT_FALSE(image->hasPixels());
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&image] { image->paint(); });
    }
    EXPECT_EQ(image->pixel(0, 0).a, 1.0f) << "the main thread reads the painted pixels";
    for (std::thread& t : workers) {
        t.join();
    }
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(image->hasPixels());
}

TEST(UiImage, OnlyAnUneditedPaintedPictureLetsItsPixelsGoAndPaintsThemAgain) {
    int paints = 0;
    const auto painter = [&paints](std::span<std::uint8_t> pixels) {
        ++paints;
        pixels[3] = 255;
    };
    const auto painted = engine::UiImage::painted(4, 4, "Painted", painter);
    EXPECT_EQ(painted->pixel(0, 0).a, 1.0f);
    EXPECT_TRUE(painted->releasePixels());
    EXPECT_FALSE(painted->hasPixels());
    EXPECT_EQ(painted->pixel(0, 0).a, 1.0f) << "painted again as it was";
    EXPECT_EQ(paints, 2);

    const auto edited = engine::UiImage::painted(4, 4, "Edited", painter);
    edited->setPixel(1, 1, glm::vec4(1.0f));
    EXPECT_FALSE(edited->releasePixels()) << "the painter would lose the edit";
    EXPECT_EQ(edited->pixel(1, 1).a, 1.0f);

    engine::UiImage plain(4, 4, "Plain");
    plain.setPixel(0, 0, glm::vec4(1.0f));
    EXPECT_FALSE(plain.releasePixels());
    EXPECT_EQ(plain.pixel(0, 0).a, 1.0f);
}

}  // namespace
