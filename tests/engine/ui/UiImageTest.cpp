// tests/engine/ui/UiImageTest.cpp
// A picture painted on first need is painted once, whichever thread needs it first: a worker
// painting it ahead and the frame that draws it may meet.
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

}  // namespace
