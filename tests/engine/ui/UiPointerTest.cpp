// tests/engine/ui/UiPointerTest.cpp
// Presses from the mouse and from fingers reach the topmost widget under them and nothing else;
// a widget moved to another parent or sibling index is hit and drawn where it now is.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Input;
using engine::MouseButton;
using glm::vec2;

// Drives the UI with simulated input and checks which widget answers. Input only records the
// pointer's state and the scene acts on it when runFrames steps it, so mouseClick gives the press,
// the move and the release a frame each. Tests of hit-testing ask f.ui directly instead, after a
// frame or an explicit layout(). Two conventions meet here: widgets are placed in canvas units
// with y up from the bottom, while Input and receiverAt take window pixels with y down.
// UiFixture::window converts the first to the second.
void mouseClick(test::UiFixture& f, vec2 down, vec2 up) {
    Input::moveMouse(down);
    Input::pressMouse(MouseButton::LEFT);
    f.scene.runFrames(1);
    Input::moveMouse(up);
    f.scene.runFrames(1);
    Input::releaseMouse(MouseButton::LEFT);
    f.scene.runFrames(1);
}

TEST(UiPointer, AClickOnAButtonsRectangleCallsItOnce) {
    // Button "Play" spans canvas x 100-300, y 100-180: window x 100-300, y 540-620.
    struct Case {
        const char* why;
        // Runs after the button is built and before the press; null leaves the button as built.
        std::function<void(test::UiFixture&, engine::Button&)> arrange;
        vec2 down, up;  // window px
        int clicks;
    };
    // The button's centre: window y 580 is canvas y 720 - 580 = 140, midway between 100 and 180.
    const vec2 inside{200, 580};
    const vec2 outside{600, 300};
    // The edge cases sit one pixel either side of the border: (101, 541) is just within the corner
    // at (100, 540), and x 301 is just past the right edge at 300.
    const Case cases[] = {
        {"down and up inside", nullptr, inside, inside, 1},
        {"inside, near its top left corner", nullptr, {101, 541}, {101, 541}, 1},
        {"just outside its right edge", nullptr, {301, 580}, {301, 580}, 0},
        {"released away from it", nullptr, inside, outside, 0},
        {"pressed away, released on it", nullptr, outside, inside, 0},
        {"not interactable", [](test::UiFixture&, engine::Button& b) { b.interactable = false; },
         inside, inside, 0},
        {"its button component disabled",
         [](test::UiFixture&, engine::Button& b) { b.setEnabled(false); }, inside, inside, 0},
        {"its image lets the pointer through",
         [](test::UiFixture&, engine::Button& b) {
             // The image is what catches the pointer for the button, so without it the button is
             // never found, though it is still enabled and interactable.
             b.getComponent<engine::Image>()->raycastTarget = false;
         },
         inside, inside, 0},
        {"its object inactive",
         [](test::UiFixture&, engine::Button& b) { b.owner().setActive(false); }, inside, inside,
         0},
        {"covered by a later sibling panel",
         [](test::UiFixture& f, engine::Button&) {
             // The panel has no handler of its own, yet it still blocks: a press does not fall
             // through to a sibling drawn beneath it.
             f.image("Panel", {0, 0}, {1280, 720});
         },
         inside, inside, 0},
        {"a later panel that lets the pointer through",
         [](test::UiFixture& f, engine::Button&) {
             f.image("Panel", {0, 0}, {1280, 720}).raycastTarget = false;
         },
         inside, inside, 1},
        {"its label catches the pointer and passes it up",
         [](test::UiFixture&, engine::Button& b) {
             // The label fills the button and lies above it, so it is hit first. It has no
             // handler, and the click counts only because the press climbs to the parent.
             auto& label = engine::RectTransform::create("Label", b.owner());
             label.stretch();
             auto& text = label.owner().addComponent<engine::Text>();
             text.text = "PLAY";
             text.raycastTarget = true;
         },
         inside, inside, 1},
        {"on a canvas of lower sort order than a covering one",
         [](test::UiFixture& f, engine::Button&) {
             // The overlay keeps its default order, so lowering the fixture's canvas is enough to
             // put the whole of it underneath, whatever the order of siblings inside each canvas.
             f.canvas->sortOrder = -1;
             auto& top = f.scene.addObject("Overlay").addComponent<engine::Canvas>();
             auto& rt = engine::RectTransform::create("Shade", top.owner());
             rt.stretch();
             rt.owner().addComponent<engine::Image>();
         },
         inside, inside, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new fixture for each case, so that a panel or a disabled button from one does not
        // reach the next.
        test::UiFixture f;
        int clicks = 0;
        engine::Button& button = f.button("Play", {100, 100}, {200, 80}, clicks);
        if (c.arrange) {
            c.arrange(f, button);
        }
        mouseClick(f, c.down, c.up);
        EXPECT_EQ(clicks, c.clicks);
    }
}

// Window (100, 620) and (1180, 620) are the centres of the two buttons. The fingers are told apart
// by id, and the second is lifted first, so a press shared between fingers would click the wrong
// button or none.
TEST(UiPointer, AFingerTapClicksAndTwoFingersPressTwoButtons) {
    test::UiFixture f;
    int left = 0;
    int right = 0;
    f.button("Brake", {0, 0}, {200, 200}, left);
    f.button("Gas", {1080, 0}, {200, 200}, right);
    Input::touchDown(1, {100, 620});
    Input::touchDown(2, {1180, 620});
    f.scene.runFrames(1);
    Input::touchUp(2, {1180, 620});
    f.scene.runFrames(1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0) << "the first finger is still down";
    Input::touchUp(1, {100, 620});
    f.scene.runFrames(1);
    EXPECT_EQ(left, 1);
}

// Records what a component beside a drag area hears, as the steering wheel would.
struct PointerLog final : engine::Component {
    // Parallel to positions: note() appends to both, so entry i of each describes the same event.
    std::vector<std::string> heard;
    std::vector<vec2> positions;

private:
    void onPointerDown(const engine::PointerEvent& e) override { note("down", e); }
    void onPointerDrag(const engine::PointerEvent& e) override { note("drag", e); }
    void onPointerUp(const engine::PointerEvent& e) override { note("up", e); }
    void onPointerClick(const engine::PointerEvent& e) override { note("click", e); }
    void note(const char* what, const engine::PointerEvent& e) {
        heard.push_back(what);
        positions.push_back(e.screenPosition);
    }
};

TEST(UiPointer, ADragAreaHearsDownDragAndUpEvenWhenTheFingerLeavesIt) {
    test::UiFixture f;
    // Spans 100-300 both ways on the canvas, with its pivot at the lower left corner, which is why
    // screenPivot() is expected at (100, 100).
    engine::Image& wheel = f.image("Wheel", {100, 100}, {200, 200});
    wheel.owner().addComponent<engine::DragArea>();
    auto& log = wheel.owner().addComponent<PointerLog>();
    Input::touchDown(5, test::UiFixture::window({200, 200}));
    f.scene.runFrames(1);
    // Still on the wheel. Each move gets its own frame, so each gives one drag; two moves before a
    // single frame would not test that.
    Input::touchMove(5, test::UiFixture::window({260, 240}));
    f.scene.runFrames(1);
    Input::touchMove(5, test::UiFixture::window({900, 600}));  // far outside the wheel
    f.scene.runFrames(1);
    Input::touchUp(5, test::UiFixture::window({900, 600}));
    f.scene.runFrames(1);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"down", "drag", "drag", "up"}))
        << "no click: it came up away from the wheel";
    ASSERT_EQ(log.positions.size(), 4u);
    // Entry 1 is the first drag. The finger was sent at window y 720 - 240 = 480 and the event
    // turns it back to 240.
    EXPECT_EQ(log.positions[1], vec2(260, 240)) << "screen position: y up from the bottom";
    EXPECT_EQ(wheel.getComponent<engine::RectTransform>()->screenPivot(), vec2(100, 100))
        << "the pivot in the same convention, for angles about it";
}

TEST(UiPointer, ARotatedWidgetIsHitInsideItsTurnedShapeOnly) {
    test::UiFixture f;
    engine::Image& wheel = f.image("Wheel", {400, 400}, {200, 200});
    // Moving the pivot also moves the square, because the position places the pivot: it now spans
    // 300-500 around (400, 400).
    wheel.getComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};  // turns about its centre
    wheel.owner().addComponent<engine::DragArea>();
    // No frame runs in this test, so the layout has to be brought up to date by hand after each
    // change, before asking what is hit.
    f.ui.layout();
    const vec2 corner = test::UiFixture::window({305, 305});  // inside the unturned square
    EXPECT_EQ(f.ui.receiverAt(corner), &wheel.owner());
    // The probed corner lies 95 px left of and below the centre, about 134 px along the diagonal.
    // Turned by 45 degrees, the square's side crosses that diagonal only 100 px out, so the point
    // falls outside.
    wheel.transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    f.ui.layout();
    EXPECT_EQ(f.ui.receiverAt(corner), nullptr) << "the corner turned away";
    // 135 px above the centre: outside the unturned square, which ends at 100, but inside the
    // turned one, whose corner reaches 100 * 1.414.
    EXPECT_EQ(f.ui.receiverAt(test::UiFixture::window({400, 535})), &wheel.owner())
        << "its top corner now reaches 141 px above the centre";
}

TEST(UiPointer, AWidgetMovedToAnotherParentAndSiblingIndexIsHitAndDrawnThere) {
    // Two panels side by side, each with a full-size cover child; the chip starts in the left
    // panel and moves to the right one, first under its cover, then above it.
    test::UiFixture f;
    // Each colour belongs to one widget, so its vertices can be found in the draw list by colour
    // alone.
    const glm::vec4 coverColor{0.2f, 0.4f, 0.6f, 1.0f};
    const glm::vec4 chipColor{0.9f, 0.1f, 0.1f, 1.0f};
    engine::Image& left = f.image("Left", {0, 0}, {640, 720});
    engine::Image& right = f.image("Right", {640, 0}, {640, 720});
    f.image("Cover", {0, 0}, {640, 720}, coverColor, &right.owner());
    int clicks = 0;
    engine::Button& chip = f.button("Chip", {10, 10}, {100, 100}, clicks, &left.owner());
    chip.getComponent<engine::Image>()->color = chipColor;

    // The chip's centre, 10 + 50 from the corner of its panel; the right panel starts at x 640, so
    // the same spot there is x 700.
    const vec2 inLeft = test::UiFixture::window({60, 60});
    const vec2 inRight = test::UiFixture::window({700, 60});
    f.scene.runFrames(1);
    EXPECT_EQ(f.ui.receiverAt(inLeft), &chip.owner());
    ASSERT_TRUE(f.ui.rectOf("Canvas/Left/Chip").has_value());

    // With false the chip keeps its local placement instead of its place on screen, so its offset
    // of (10, 10) is now counted from the right panel.
    chip.transform().setParent(&right.transform(), false);
    chip.transform().setAsFirstSibling();  // below the cover
    f.scene.runFrames(1);
    // The left panel is still under this point, but receiverAt looks for an object that handles
    // the pointer. objectAt below names the topmost object even when it handles nothing, as the
    // cover does.
    EXPECT_EQ(f.ui.receiverAt(inLeft), nullptr) << "nothing left where it was";
    EXPECT_EQ(f.ui.objectAt(inRight)->name(), "Cover");
    EXPECT_FALSE(f.ui.click("Canvas/Right/Chip"));
    const engine::UiDrawList& list = f.ui.drawList();
    // Vertices earlier in the list are drawn first, so a lower index means lying underneath.
    EXPECT_LT(test::firstVertexWithColor(list, chipColor),
              test::firstVertexWithColor(list, coverColor));
    // In window pixels: x is 640 + 10, and the top edge is 720 - 10 - 100 = 610.
    EXPECT_EQ(f.ui.rectOf("Canvas/Right/Chip"), (engine::UiRect{650, 610, 100, 100}))
        << "placed in its new parent's rectangle";

    chip.transform().setAsLastSibling();  // above the cover
    f.scene.runFrames(1);
    EXPECT_EQ(f.ui.receiverAt(inRight), &chip.owner());
    EXPECT_GT(test::firstVertexWithColor(f.ui.drawList(), chipColor),
              test::firstVertexWithColor(f.ui.drawList(), coverColor));
    // The refused scripted click above must not have counted, so the total is exactly this one
    // press.
    mouseClick(f, inRight, inRight);
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, ScriptedClicksSayWhyTheyCouldNot) {
    struct Case {
        const char* why;
        const char* path;
        std::function<void(test::UiFixture&, engine::Button&)> arrange;
        const char* reasonContains;  // nullptr: the click goes through
    };
    const Case cases[] = {
        {"a plain click", "Canvas/Play", nullptr, nullptr},
        {"through the label of the button", "Canvas/Play/Label",
         [](test::UiFixture&, engine::Button& b) {
             // A bare rectangle with no text or image: naming a child's path is enough for the
             // click to reach the button above it.
             engine::RectTransform::create("Label", b.owner()).stretch();
         },
         nullptr},
        {"no such object", "Canvas/Missing", nullptr, "no active object"},
        {"hidden", "Canvas/Play",
         [](test::UiFixture&, engine::Button& b) { b.owner().setActive(false); },
         "no active object"},
        {"greyed out", "Canvas/Play",
         [](test::UiFixture&, engine::Button& b) { b.interactable = false; }, "not interactable"},
        {"under a popup", "Canvas/Play",
         [](test::UiFixture& f, engine::Button&) {
             f.image("Popup", {0, 0}, {1280, 720});
         },
         "covered by \"Canvas/Popup\""},
        {"pushed off the window", "Canvas/Play",
         [](test::UiFixture&, engine::Button& b) {
             // The window is 1280 px wide, so x 2000 puts the whole button past its right edge.
             b.getComponent<engine::RectTransform>()->anchoredPosition = {2000, 100};
         },
         "outside the window"},
        {"an object that is not a widget", "Loose",
         [](test::UiFixture& f, engine::Button&) { f.scene.addObject("Loose"); }, "not a widget"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::UiFixture f;
        int clicks = 0;
        engine::Button& button = f.button("Play", {100, 100}, {200, 80}, clicks);
        if (c.arrange) {
            c.arrange(f, button);
        }
        // No frame runs between arranging the case and reading the count, so click() has to judge
        // the current state and call the button before it returns.
        const engine::UiActionResult result = f.ui.click(c.path);
        if (!c.reasonContains) {
            EXPECT_TRUE(result.ok) << result.reason;
            EXPECT_EQ(clicks, 1);
        } else {
            EXPECT_FALSE(result.ok);
            // Only a fragment is compared, which leaves the rest of the wording free to change. A
            // refusal must also leave the button uncalled.
            EXPECT_NE(result.reason.find(c.reasonContains), std::string::npos) << result.reason;
            EXPECT_EQ(clicks, 0);
        }
    }
}

}  // namespace
