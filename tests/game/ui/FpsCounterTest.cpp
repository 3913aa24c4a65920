// tests/game/ui/FpsCounterTest.cpp
// The frames-per-second label reads the frames of real time, whatever the game's time scale.
#include "game/ui/FpsCounter.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/support/TestScene.h"

namespace {

struct FpsCase {
    const char* why;
    double frameDelta;  // s of real time per frame
    float timeScale;
    double seconds;  // real time run
    const char* label;
};

const FpsCase kCases[] = {
    {"a steady 60 frames a second", 1.0 / 60.0, 1.0f, 1.0, "60 FPS"},
    {"a slow machine at 25", 1.0 / 25.0, 1.0f, 1.0, "25 FPS"},
    {"paused: real time still counts", 1.0 / 60.0, 0.001f, 1.0, "60 FPS"},
    {"before the first reading the label is left alone", 1.0 / 60.0, 1.0f, 0.2, "--"},
};

TEST(FpsCounter, ShowsFramesPerRealSecond) {
    for (const FpsCase& c : kCases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene(c.frameDelta);
        auto& object = scene.addObject("Fps");
        auto& text = object.addComponent<engine::Text>([](engine::Text& t) { t.text = "--"; });
        object.addComponent<game::FpsCounter>();
        scene.setTimeScale(c.timeScale);
        scene.advance(c.seconds);
        EXPECT_EQ(text.text, c.label);
    }
}

TEST(FpsCounter, AHiddenLabelStartsAFreshReadingWhenShownAgain) {
    test::TestScene scene(1.0 / 60.0);
    auto& object = scene.addObject("Fps");
    auto& text = object.addComponent<engine::Text>();
    auto& counter = object.addComponent<game::FpsCounter>();
    scene.advance(0.4);  // 24 frames counted, no reading yet
    object.setActive(false);
    scene.advance(5.0);
    object.setActive(true);
    scene.runner().setFrameDelta(1.0 / 30.0);
    scene.advance(0.55);
    // Had the 24 frames before the pause been kept, the reading would be far above 30.
    EXPECT_NEAR(counter.framesPerSecond(), 30.0f, 0.5f);
    EXPECT_EQ(text.text, "30 FPS");
}

TEST(FpsCounter, TheDetailLabelShowsTheFramesTimeAndTheRenderersCounts) {
    test::TestScene scene(1.0 / 50.0);
    auto& object = scene.addObject("Fps");
    auto& detail = scene.addObject("Detail").addComponent<engine::Text>();
    object.addComponent<game::FpsCounter>([&detail](game::FpsCounter& c) { c.detail = detail; });
    scene.advance(0.6);
    // No window here: no draw calls, and no frame loop timing the main thread.
    EXPECT_EQ(detail.text, "20.0 ms, main 0.0 ms\n0 draws, 0.0k tris");
}

TEST(FpsCounter, DetailRoundsToTenthsAndCountsTrianglesInThousands) {
    EXPECT_EQ(game::frameDetailLabel(16.66, 3.14, 118, 41234),
              "16.7 ms, main 3.1 ms\n118 draws, 41.2k tris");
    EXPECT_EQ(game::frameDetailLabel(0.0, 0.0, 0, 0), "0.0 ms, main 0.0 ms\n0 draws, 0.0k tris");
}

TEST(FpsCounter, LabelRoundsToWholeFrames) {
    EXPECT_EQ(game::fpsLabel(59.6f), "60 FPS");
    EXPECT_EQ(game::fpsLabel(0.0f), "0 FPS");
    EXPECT_EQ(game::fpsLabel(-3.0f), "0 FPS");
}

}  // namespace
