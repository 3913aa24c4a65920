// tests/engine/ui/CanvasTest.cpp
// A layout made for the reference resolution fits any window: the canvas scales by width,
// height or a blend, and anchored widgets keep to their corners.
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
