// tests/engine/ui/UiLayoutTest.cpp
// The input step keeps the latest layout while nothing it reads has changed, and lays out again
// after any change that moves, shows, hides or reorders a widget: what it then holds is what a
// fresh layout gives.
#include "engine/ui/UiLayout.h"

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using glm::vec2;

// Two panels on the canvas, the first masking a button that pokes out of it.
struct Rig {
    explicit Rig(test::UiFixture& fixture) : f(fixture) {
        panel = &f.image("Panel", {100, 100}, {300, 200}).owner();
        panel->addComponent<engine::Mask>();
        other = &f.image("Other", {600, 100}, {200, 200}).owner();
        int clicks = 0;
        // The button covers x 350 to 450 on the canvas while the panel ends at 400, so the mask
        // cuts off its right half and the clip takes part in the comparisons.
        button = &f.button("Button", {250, 50}, {100, 60}, clicks, panel).owner();
        f.ui.draws = false;  // headless: only the input step lays out
    }
    engine::RectTransform& rectOf(engine::SceneObject& o) const {
        return *o.getComponent<engine::RectTransform>();
    }
    glm::ivec2 window() const { return {engine::Screen::width(), engine::Screen::height()}; }
    // Asks whether the kept layout still matches the world and the window as they are now. It runs
    // no frame, so it can be called between a change and the frame that answers it.
    bool current() const { return f.ui.currentLayout().isCurrent(f.scene.world(), window()); }

    test::UiFixture& f;
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* other = nullptr;
    engine::SceneObject* button = nullptr;
};

// Lays the world out from scratch and compares the result with the kept layout node by node, so
// the order of the nodes counts as well as their geometry. Different node counts end the helper at
// once, before the loop indexes both lists.
void expectSameAsAFreshLayout(const engine::UiLayout& kept, const engine::World& world,
                              glm::ivec2 window) {
    engine::UiLayout fresh;
    fresh.build(world, window);
    ASSERT_EQ(kept.nodes().size(), fresh.nodes().size());
    for (std::size_t i = 0; i < fresh.nodes().size(); ++i) {
        const engine::UiNode& a = kept.nodes()[i];
        const engine::UiNode& b = fresh.nodes()[i];
        SCOPED_TRACE(b.object->path());
        EXPECT_EQ(a.object, b.object);
        // Compared exactly, without a tolerance: the same input laid out by the same code must
        // give the same floats.
        EXPECT_EQ(a.geometry.toWindow, b.geometry.toWindow);
        EXPECT_EQ(a.geometry.min, b.geometry.min);
        EXPECT_EQ(a.geometry.size, b.geometry.size);
        EXPECT_EQ(a.clip.x, b.clip.x);
        EXPECT_EQ(a.clip.width, b.clip.width);
    }
}

// Takes every change through three states: the layout is current beforehand, out of date right
// after the change, and current again after one frame, when it must also equal a fresh one.
TEST(UiLayout, TheInputStepLaysOutAgainExactlyWhenSomethingItReadsChanges) {
    struct Case {
        const char* change;
        std::function<void(Rig&)> apply;
    };
    const Case cases[] = {
        {"a widget moved", [](Rig& r) { r.rectOf(*r.button).anchoredPosition.x += 30.0f; }},
        {"a widget resized", [](Rig& r) { r.rectOf(*r.panel).sizeDelta.y = 120.0f; }},
        {"anchors moved",
         [](Rig& r) {
             r.rectOf(*r.other).anchorMax = {0.5f, 0.5f};
         }},
        {"a pivot moved",
         [](Rig& r) {
             r.rectOf(*r.button).pivot = {0.0f, 1.0f};
         }},
        {"a widget turned",
         [](Rig& r) {
             // Turns the panel about z, in the plane of the canvas. The button is its child, so
             // its geometry has to change too.
             r.panel->transform().setLocalRotation(
                 glm::angleAxis(glm::radians(20.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
         }},
        {"a widget scaled",
         [](Rig& r) {
             r.panel->transform().setLocalScale({0.5f, 2.0f, 1.0f});
         }},
        {"a widget hidden", [](Rig& r) { r.other->setActive(false); }},
        {"a widget made",
         [](Rig& r) {
             r.f.image("New", {10, 10}, {50, 50}, {1, 1, 1, 1});
         }},
        {"siblings reordered", [](Rig& r) { r.panel->transform().setAsLastSibling(); }},
        {"a widget moved to another parent",
         [](Rig& r) { r.button->transform().setParent(&r.other->transform(), false); }},
        {"a mask switched off",
         [](Rig& r) { r.panel->getComponent<engine::Mask>()->setEnabled(false); }},
        {"a canvas rescaled",
         [](Rig& r) {
             r.f.canvas->referenceResolution = {640.0f, 360.0f};
         }},
        {"the window resized", [](Rig&) { engine::Screen::setSize(800, 600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new fixture for each case keeps the changes apart and sets the window to 1280 x 720
        // again.
        test::UiFixture f;
        Rig rig(f);
        f.scene.runFrames(2);
        ASSERT_TRUE(rig.current()) << "nothing changed since the latest layout";
        c.apply(rig);
        // No frame has run since the change, so it has to be noticed by comparing the kept layout
        // with the world.
        EXPECT_FALSE(rig.current());
        f.scene.runFrames(1);
        EXPECT_TRUE(rig.current()) << "laid out again by the input step";
        expectSameAsAFreshLayout(f.ui.currentLayout(), f.scene.world(), rig.window());
    }
}

TEST(UiLayout, AWidgetDestroyedLeavesTheKeptLayoutAndThePointerFindsWhatIsUnderIt) {
    test::UiFixture f;
    Rig rig(f);
    f.scene.runFrames(1);
    // Canvas point (370, 180) lies on the button, which covers x 350 to 450 and y 150 to 210, and
    // left of the panel's edge at 400, so the mask does not hide it. In window pixels it is (370,
    // 540).
    const vec2 onButton = test::UiFixture::window({370, 180});
    ASSERT_EQ(f.ui.receiverAt(onButton), rig.button);
    // From here on rig.button must not be used, as the object goes away while the frames below
    // run.
    f.scene.world().destroy(*rig.button);
    f.scene.runFrames(2);  // gone at the end of the first, laid out without it by the second
    EXPECT_EQ(f.ui.objectAt(onButton), rig.panel) << "the panel under the button is hit now";
    expectSameAsAFreshLayout(f.ui.currentLayout(), f.scene.world(), rig.window());
}

}  // namespace
