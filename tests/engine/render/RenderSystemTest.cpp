// tests/engine/render/RenderSystemTest.cpp
// Headless, with no window: the null renderer.
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/ShadowQuality.h"
#include "engine/render/Window.h"
#include "tests/support/TestScene.h"

namespace {

// The scene has a camera and a box with a mesh and a material, so zero draw calls come from the
// missing window and not from an empty world.
TEST(RenderSystem, WithoutAWindowDrawsNothingAndCapturesNothing) {
    test::TestScene scene;
    engine::RenderSystem render(scene.world(), nullptr);
    scene.world().addSystem(render);
    scene.add<engine::Camera>("Camera");
    auto& r = scene.add<engine::MeshRenderer>("Box");
    r.mesh = engine::primitives::box();
    r.setMaterial(engine::Material::create());
    scene.runFrames(3);
    EXPECT_TRUE(render.isHeadless());
    EXPECT_EQ(render.lastFrameStats().drawCalls, 0);
    EXPECT_FALSE(engine::ScreenCapture::captureAsImage().has_value());
    EXPECT_FALSE(engine::ScreenCapture::captureScreenshot("/nonexistent/never.png"));
    EXPECT_TRUE(scene.log().contains("ScreenCapture: nothing to capture without a window"));
    // The render system is declared after the scene and so is destroyed before it. Taking it out
    // of the world first keeps the world from outliving a system it was given by reference.
    scene.world().removeSystem(render);
}

TEST(RenderSystem, ShadowsAreOffAtTheTwoLowestLevelsAndGrowWithTheLevel) {
    EXPECT_FALSE(engine::shadowQualityForLevel(0).enabled);
    EXPECT_FALSE(engine::shadowQualityForLevel(1).enabled);
    // Carries the previous level's resolution through the loop. Neighbouring levels may share one,
    // but a higher level may never have a smaller one.
    int resolution = 0;
    for (int level = 2; level <= 5; ++level) {
        const engine::ShadowQuality q = engine::shadowQualityForLevel(level);
        EXPECT_TRUE(q.enabled) << level;
        EXPECT_GE(q.resolution, resolution) << level;
        resolution = q.resolution;
    }
    // Levels outside 0 to 5 are clamped to the nearer end: 9 acts as 5 and -1 as 0.
    EXPECT_EQ(engine::shadowQualityForLevel(9), engine::shadowQualityForLevel(5));
    EXPECT_EQ(engine::shadowQualityForLevel(-1), engine::shadowQualityForLevel(0));
}

// The area is the largest 9:16 rectangle that fits, with fractions dropped. At 1280 x 720 the
// height binds: 720 * 9 / 16 = 405 wide, and (1280 - 405) / 2 = 437.5 gives x = 437. At 400 x 1000
// the width binds: 400 * 16 / 9 gives 711 high, and y = 144.
TEST(Window, PortraitShowsACentredNineBySixteenArea) {
    struct Case {
        const char* why;
        int w, h;
        bool portrait;
        engine::PixelRect area;
    };
    const Case cases[] = {
        {"landscape uses the whole window", 1280, 720, false, {0, 0, 1280, 720}},
        {"portrait in a wide window: full height, centred", 1280, 720, true, {437, 0, 405, 720}},
        {"portrait in a narrow window: full width, centred", 400, 1000, true, {0, 144, 400, 711}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::presentationArea(c.w, c.h, c.portrait), c.area);
    }
}

// A size that fits, even exactly, is kept. One that does not is shrunk to nine tenths of the
// largest fit: 1280 x 720 on 800 x 600 is bound by the width, 800 / 1280 = 0.625, times 0.9 is
// 0.5625, giving 720 x 405. Turning comes before shrinking, so a 600 x 800 display gives the same
// numbers swapped. A display of 0 x 0 must not enter this scaling.
TEST(Window, TheStartSizeFitsTheDisplayAndTurnsPortraitOnAPortraitOne) {
    struct Case {
        const char* why;
        engine::PixelSize wanted, display, size;
    };
    const Case cases[] = {
        {"room enough: as asked", {1280, 720}, {1920, 1080}, {1280, 720}},
        {"a display of the same size: as asked", {1280, 720}, {1280, 720}, {1280, 720}},
        {"a portrait display opens a portrait window", {1280, 720}, {720, 1280}, {720, 1280}},
        {"a small portrait display: turned, then shrunk", {1280, 720}, {600, 800}, {405, 720}},
        {"a small display: shrunk keeping the shape", {1280, 720}, {800, 600}, {720, 405}},
        {"a wide short display: bound by its height", {1280, 720}, {1280, 400}, {640, 360}},
        {"an unknown display keeps the size", {1280, 720}, {0, 0}, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(engine::fittedWindowSize(c.wanted, c.display), c.size);
    }
}

TEST(Material, EmissionKeywordsInEitherSpellingAndCopiesKeepTheirOwn) {
    auto shared = engine::Material::create();
    EXPECT_FALSE(shared->emissionEnabled());
    shared->enableKeyword("_Emission");
    EXPECT_TRUE(shared->emissionEnabled());
    // Cleared before the second spelling is tried, so that the next check cannot pass on what the
    // first one left on.
    shared->disableKeyword("_Emission");
    shared->enableKeyword("_EMISSION");
    EXPECT_TRUE(shared->emissionEnabled());

    // A renderer's own material leaves the shared one alone.
    test::TestScene scene;
    auto& a = scene.add<engine::MeshRenderer>("A");
    auto& b = scene.add<engine::MeshRenderer>("B");
    a.setMaterial(shared);
    b.setMaterial(shared);
    // Asking for material() gives this renderer a copy of its own and puts it in the renderer's
    // slot, so a.sharedMaterial() returns the changed copy from here on. The other renderer still
    // holds the very same pointer as before, with emission on.
    a.material()->disableKeyword("_EMISSION");
    EXPECT_FALSE(a.sharedMaterial()->emissionEnabled());
    EXPECT_TRUE(b.sharedMaterial()->emissionEnabled());
    EXPECT_EQ(b.sharedMaterial(), shared);
}

}  // namespace
