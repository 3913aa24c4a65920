// tests/engine/render/RenderQualityTest.cpp
// The driver's name decides whether the renderer draws a preset the cheap way, and which preset
// a player starts with.
#include "engine/render/RenderQuality.h"

#include <gtest/gtest.h>

namespace {

struct DriverCase {
    const char* name;
    bool software;
};

// The Radeon row has LLVM in its name although it is a GPU, so that word alone cannot mark a
// software rasteriser; it has to be told by the rasteriser's own name.
const DriverCase kDrivers[] = {
    {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"softpipe", true},
    {"Software Rasterizer (swrast)", true},
    {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
    {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
    {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
    {"", false},
};

TEST(RenderQuality, SoftwareRasterisersAreKnownByTheDriversName) {
    for (const DriverCase& c : kDrivers) {
        EXPECT_EQ(engine::isSoftwareRenderer(c.name), c.software) << c.name;
    }
}

TEST(RenderQuality, OnAGpuEveryPresetIsDrawnInFullMultisampledFromMedium) {
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const engine::RenderQuality q = engine::renderQualityFor(level, false);
        // On a GPU the preset's shadow settings pass through unchanged, so the whole struct is
        // compared. Only the sample count depends on the level here: 0 at levels 0 and 1, and 4
        // from level 2.
        EXPECT_EQ(q.shadows, engine::shadowQualityForLevel(level));
        EXPECT_EQ(q.samples, level >= 2 ? 4 : 0);
        EXPECT_FALSE(q.cheapLight);
        EXPECT_EQ(q.sceneScale, 1.0f);
    }
}

TEST(RenderQuality, ASoftwareRasteriserKeepsThePresetsShadowsButDrawsThemCheaply) {
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const engine::RenderQuality q = engine::renderQualityFor(level, true);
        EXPECT_EQ(q.shadows.enabled, engine::shadowQualityForLevel(level).enabled)
            << "the player's choice of shadows holds";
        EXPECT_EQ(q.samples, 0);
        EXPECT_TRUE(q.cheapLight);
        EXPECT_EQ(q.sceneScale, 0.75f) << "fewer pixels shaded, the interface still sharp";
        // The limits are checked only where the preset has shadows on; levels 0 and 1 have them
        // off and skip this block. They are upper bounds, so a preset already below them may keep
        // its own values.
        if (q.shadows.enabled) {
            EXPECT_LE(q.shadows.resolution, 1024);
            EXPECT_LE(q.shadows.distance, 40.0f);
            EXPECT_EQ(q.shadows.filterRadius, 0) << "one filtered tap";
        }
    }
    // A level above the highest counts as level 5, on a software rasteriser as well.
    EXPECT_EQ(engine::renderQualityFor(9, true), engine::renderQualityFor(5, true));
}

TEST(RenderQuality, ASoftwareRasteriserStartsLowerThanAGpuWithShadowsStillOn) {
    // Shadows start at level 2, so the two checks on this value together hold it between 2 and 4:
    // below the GPU's 5, yet high enough for shadows.
    const int software = engine::defaultQualityLevel(true);
    EXPECT_LT(software, engine::defaultQualityLevel(false));
    EXPECT_TRUE(engine::renderQualityFor(software, true).shadows.enabled);
    EXPECT_EQ(engine::defaultQualityLevel(false), 5);
}

}  // namespace
