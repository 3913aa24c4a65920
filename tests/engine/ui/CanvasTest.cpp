// tests/engine/ui/CanvasTest.cpp
// A layout made for the reference resolution fits any window: the canvas scales by width,
// height or a blend, keeps the reference in view in windows of another shape when asked, and
// anchored widgets keep to their corners.
#include "engine/ui/Canvas.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

TEST(Canvas, ScalesByWidthHeightOrABlendOfBoth) {
    struct Case {
        const char* why;
        glm::vec2 window;
        float match;
        float scale;
    };
    const Case cases[] = {
        {"the reference window", {1280, 720}, 0.5f, 1.0f},
        {"twice as large both ways", {2560, 1440}, 0.3f, 2.0f},
        {"taller window, matching width", {1280, 1440}, 0.0f, 1.0f},
        {"taller window, matching height", {1280, 1440}, 1.0f, 2.0f},
        {"taller window, half and half: geometric mean", {1280, 1440}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(engine::Canvas::scaleFor(c.window, {1280, 720}, c.match), c.scale, 1e-5f);
    }
}

// The portrait reference 1080 x 1920, matched half and half, keeping itself in view: a window
// of the reference's shape either way round scales as before; a wide short or a small squarish
// one gets the canvas units the reference needs.
TEST(Canvas, KeepingTheReferenceInViewOnlyEverShrinksTheScale) {
    struct Case {
        const char* why;
        glm::vec2 window;
        glm::vec2 canvas;  ///< canvas units
    };
    const Case cases[] = {
        {"portrait, the reference's shape", {720, 1280}, {1080, 1920}},
        {"landscape 16:9: the reference turned", {1280, 720}, {1920, 1080}},
        {"landscape, twice the size", {2560, 1440}, {1920, 1080}},
        {"wide and short: the full height", {1280, 400}, {3456, 1080}},
        {"small and squarish: the full width", {800, 600}, {1920, 1440}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::UiFixture f;
        f.canvas->referenceResolution = {1080, 1920};
        f.canvas->keepsReferenceInView = true;
        engine::Screen::setSize(static_cast<int>(c.window.x), static_cast<int>(c.window.y));
        f.scene.runFrames(1);
        EXPECT_NEAR(f.canvas->size().x, c.canvas.x, 0.5f);
        EXPECT_NEAR(f.canvas->size().y, c.canvas.y, 0.5f);
        f.canvas->keepsReferenceInView = false;
        f.scene.runFrames(1);
        EXPECT_LE(f.canvas->size().x, c.canvas.x + 0.5f) << "without it, never more units";
    }
}

TEST(Canvas, AnchoredWidgetsKeepToTheirCornersAndStretchWithTheWindow) {
    test::UiFixture f;
    engine::Screen::setSize(1920, 1080);  // scale 1.5
    auto& pause = engine::RectTransform::create("Pause", *f.canvasObject);
    pause.place({1.0f, 1.0f}, {-20, -20}, {100, 100});  // top right, 20 units in
    auto& bar = engine::RectTransform::create("TopBar", *f.canvasObject);
    bar.anchorMin = {0.0f, 1.0f};
    bar.anchorMax = {1.0f, 1.0f};
    bar.pivot = {0.5f, 1.0f};
    bar.sizeDelta = {-40, 80};  // full width less 20 units a side, 80 units tall
    f.scene.runFrames(1);
    EXPECT_EQ(f.ui.rectOf("Canvas/Pause"), (engine::UiRect{1920 - 30 - 150, 30, 150, 150}));
    EXPECT_EQ(f.ui.rectOf("Canvas/TopBar"), (engine::UiRect{30, 0, 1920 - 60, 120}));
}

TEST(Canvas, AWidgetWithoutARectTransformIsNotShownAndSaysSoOnce) {
    test::UiFixture f;
    engine::SceneObject& stray = f.scene.addObject("Badge", f.canvasObject);
    stray.addComponent<engine::Image>();
    f.scene.runFrames(3);
    EXPECT_TRUE(f.ui.drawList().empty());
    EXPECT_EQ(f.scene.log().count("UiLayout: \"Canvas/Badge\" has interface components but no "
                                  "RectTransform, so it and its children are not shown"),
              1);
}

}  // namespace
