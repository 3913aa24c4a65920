// tests/engine/ui/SliderTest.cpp
// Dragging a slider sets its value from where the finger is, clamped, rounded when asked, with
// the fill and handle following and listeners told.
#include "engine/ui/Slider.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using glm::vec2;

// A slider 400 units wide at canvas (100, 100): background, fill area with its fill, handle area
// with its handle, the way the settings screen builds one.
struct SliderRig {
    // Builds the widgets under the fixture's canvas, which keeps them; the rig only points at
    // them, so it is of use only while the fixture lives.
    explicit SliderRig(test::UiFixture& f) {
        engine::Image& background = f.image("Sensitivity", {100, 100}, {400, 40});
        slider = &background.owner().addComponent<engine::Slider>();
        auto& fillArea = engine::RectTransform::create("FillArea", background.owner());
        fillArea.stretch();
        auto& fill = engine::RectTransform::create("Fill", fillArea.owner());
        fill.stretch();
        fill.owner().addComponent<engine::Image>();
        auto& handleArea = engine::RectTransform::create("HandleArea", background.owner());
        handleArea.stretch();
        auto& handle = engine::RectTransform::create("Handle", handleArea.owner());
        // Both anchors sit at the same x, so the width comes from sizeDelta alone, 20 units, while
        // the height stretches with the area.
        handle.anchorMin = {0.0f, 0.0f};
        handle.anchorMax = {0.0f, 1.0f};
        handle.sizeDelta = {20.0f, 0.0f};
        handle.owner().addComponent<engine::Image>();
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        // The listener holds this rig's address, so the rig must not be copied or moved while the
        // slider can still notify it.
        slider->onValueChanged.add([this](float v) { heard.push_back(v); });
    }
    engine::Slider* slider;
    std::vector<float> heard;
};

TEST(Slider, DraggingSetsTheValueFromThePointer) {
    struct Case {
        const char* why;
        float min, max;
        bool whole, interactable;
        float fromX, toX;  // canvas x; the slider spans 100 to 500
        float value;
    };
    // The value is min + (max - min) * (x - 100) / 400. Dragging to 200 in the range 0.3 to 2.3
    // gives 0.3 + 2 * 0.25 = 0.8, and 262 in 0 to 10 gives 4.05, rounded to 4. At the start value
    // the handle is centred on 300 and spans 290 to 310, so a grab at 306 is 6 off centre, and 406
    // counts as 400, or 0.75.
    const Case cases[] = {
        {"to three quarters", 0.0f, 1.0f, false, true, 150, 400, 0.75f},
        {"over a range of its own", 0.3f, 2.3f, false, true, 150, 200, 0.8f},
        {"past the right end: the maximum", 0.0f, 1.0f, false, true, 300, 900, 1.0f},
        {"past the left end: the minimum", 0.0f, 1.0f, false, true, 300, -50, 0.0f},
        {"whole numbers round to the nearest", 0.0f, 10.0f, true, true, 150, 262, 4.0f},
        {"greyed out: nothing moves", 0.0f, 1.0f, false, false, 150, 400, 0.5f},
        {"handle taken off its centre does not jump", 0.0f, 1.0f, false, true, 306, 306, 0.5f},
        {"handle taken off its centre follows by as much", 0.0f, 1.0f, false, true, 306, 406,
         0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::UiFixture f;
        SliderRig rig(f);
        rig.slider->minValue = c.min;
        rig.slider->maxValue = c.max;
        rig.slider->wholeNumbers = c.whole;
        const float start = c.min + (c.max - c.min) * 0.5f;
        // Set silently, so that whatever is heard later comes from the drag. The start is the
        // middle of the case's range, 1.3 for 0.3 to 2.3, hence the range is set first.
        rig.slider->setValueWithoutNotify(start);
        rig.slider->interactable = c.interactable;
        const engine::UiActionResult result =
            f.ui.drag("Canvas/Sensitivity", test::UiFixture::window({c.fromX, 120}),
                      test::UiFixture::window({c.toX, 120}));
        EXPECT_EQ(result.ok, c.interactable) << result.reason;
        EXPECT_NEAR(rig.slider->value(), c.value, 1e-4f);
        if (c.value != start) {
            // Stops the test here if nothing was heard, since back() on an empty vector is
            // undefined. Only the last value is compared, because the press may already have set
            // one on the way.
            ASSERT_FALSE(rig.heard.empty());
            EXPECT_NEAR(rig.heard.back(), c.value, 1e-4f) << "listeners hear the last value";
        } else {
            EXPECT_TRUE(rig.heard.empty()) << "no change, nothing to hear";
        }
    }
}

TEST(Slider, FillAndHandleFollowTheValueOnScreen) {
    test::UiFixture f;
    SliderRig rig(f);
    rig.slider->setValue(0.25f);
    f.scene.runFrames(1);
    const auto fill = f.ui.rectOf("Canvas/Sensitivity/FillArea/Fill");
    const auto handle = f.ui.rectOf("Canvas/Sensitivity/HandleArea/Handle");
    // Both lookups may come back empty, so they are checked before being dereferenced.
    ASSERT_TRUE(fill && handle);
    // A quarter of 400 is 100 units, so the fill ends at x 200, where the handle is centred.
    EXPECT_EQ(*fill, (engine::UiRect{100, 580, 100, 40}));
    EXPECT_FLOAT_EQ(handle->center().x, 200.0f);
}

TEST(Slider, AMouseDragThroughInputMovesItEveryFrame) {
    test::UiFixture f;
    SliderRig rig(f);
    engine::Input::moveMouse(test::UiFixture::window({100, 120}));
    engine::Input::pressMouse(engine::MouseButton::LEFT);
    f.scene.runFrames(1);
    EXPECT_NEAR(rig.slider->value(), 0.0f, 1e-4f) << "the press itself sets the value";
    // Only x matters once the drag has begun: 200 is a quarter of the way along, though y 500 is
    // far above the slider.
    engine::Input::moveMouse(test::UiFixture::window({200, 500}));  // off it, still held
    f.scene.runFrames(1);
    EXPECT_NEAR(rig.slider->value(), 0.25f, 1e-4f);
    engine::Input::releaseMouse(engine::MouseButton::LEFT);
    // The release gets a frame of its own, so the next move arrives with the button already up.
    // Were the drag still on, x 500 would give 1.
    f.scene.runFrames(1);
    engine::Input::moveMouse(test::UiFixture::window({500, 120}));
    f.scene.runFrames(1);
    EXPECT_NEAR(rig.slider->value(), 0.25f, 1e-4f) << "released: moving no longer drags";
}

}  // namespace
