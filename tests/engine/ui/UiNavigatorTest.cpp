// tests/engine/ui/UiNavigatorTest.cpp
// Arrows, the d-pad and the stick move a visible focus among the widgets a finger could press,
// and Enter, Space or pad A press the focused one exactly as a click would.
#include "engine/ui/UiNavigator.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::PadButton;
using engine::SceneObject;
using Direction = engine::UiNavigator::Direction;

// The tests connect a pad under this id and then drive it by the same id; the two have to match
// for a press to arrive.
constexpr std::int32_t kPad = 7;

// Four buttons in a 2 x 2 grid and a sound toggle under the left column, canvas units (y up):
//   TopLeft (100-300, 500-580)     TopRight (400-600, 500-580)
//   BottomLeft (100-300, 300-380)  BottomRight (400-600, 300-380)
//   Sound (130-190, 100-160)
struct Grid {
    // Builds the widgets, adds the navigator to the canvas and runs one frame, so a test starts
    // with everything laid out and nothing focused. The toggle's listener holds this grid's
    // address, so a Grid must not be copied or moved.
    Grid() {
        for (int i = 0; i < 4; ++i) {
            // Even indices go to the left column and the first two to the top row: i = 2 gives
            // (100, 300), BottomLeft. The order has to match kNames.
            const glm::vec2 at{i % 2 == 0 ? 100.0f : 400.0f, i < 2 ? 500.0f : 300.0f};
            buttons[i] = &f.button(kNames[i], at, {200, 80}, clicks[i]).owner();
        }
        sound = &f.image("Sound", {130, 100}, {60, 60}).owner().addComponent<engine::Toggle>();
        sound->onValueChanged.add([this](bool on) { heard.push_back(on); });
        nav = &f.canvasObject->addComponent<engine::UiNavigator>();
        f.scene.runFrames(1);
    }
    // Turns a name from a case table into its object. Callers dereference the result, so the name
    // has to be one of the grid's.
    SceneObject* named(const std::string& name) {
        return name == "Sound" ? &sound->owner() : f.scene.world().find("Canvas/" + name);
    }
    // Holds the key down for one frame and lets it go for another, so that a second tap of the
    // same key counts as a new press.
    void tapKey(Key key) {
        Input::pressKey(key);
        f.scene.runFrames(1);
        Input::releaseKey(key);
        f.scene.runFrames(1);
    }
    // The same for the pad, which the test has to connect under kPad first.
    void tapPad(PadButton button) {
        Input::setPadButton(kPad, button, true);
        f.scene.runFrames(1);
        Input::setPadButton(kPad, button, false);
        f.scene.runFrames(1);
    }
    // Gives "none" when nothing is focused, so a failed comparison prints a name instead of
    // reading through null.
    std::string focusedName() const { return nav->focused() ? nav->focused()->name() : "none"; }

    static constexpr const char* kNames[4] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    test::UiFixture f;
    SceneObject* buttons[4] = {};
    int clicks[4] = {};
    engine::Toggle* sound = nullptr;
    std::vector<bool> heard;
    engine::UiNavigator* nav = nullptr;
};

// Sound's centre (160, 130) is 40 left of the left column's, yet it is below and not left of it:
// DOWN from BottomLeft reaches it, LEFT from TopLeft does not. From BottomRight it is 340 to the
// side and still the answer, as nothing else lies below. Where no widget lies that way, the
// expected name is the starting one.
TEST(UiNavigator, AnArrowMovesToTheNearestWidgetThatWayAndNeverWraps) {
    struct Case {
        const char* why;
        const char* from;
        Direction direction;
        const char* to;
    };
    const Case cases[] = {
        {"right along the top row", "TopLeft", Direction::RIGHT, "TopRight"},
        {"left back along it", "TopRight", Direction::LEFT, "TopLeft"},
        {"down the left column", "TopLeft", Direction::DOWN, "BottomLeft"},
        {"straight up beats the nearer diagonal", "BottomRight", Direction::UP, "TopRight"},
        {"down to the toggle, off the column's axis", "BottomLeft", Direction::DOWN, "Sound"},
        {"the toggle is the only widget below the right column", "BottomRight", Direction::DOWN,
         "Sound"},
        {"up from the toggle: the column it sits under", "Sound", Direction::UP, "BottomLeft"},
        {"no wrap past the left edge; the toggle below, centred a little left, is not left",
         "TopLeft", Direction::LEFT, "TopLeft"},
        {"no wrap past the top", "TopRight", Direction::UP, "TopRight"},
        {"nothing below the toggle", "Sound", Direction::DOWN, "Sound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Grid g;
        ASSERT_TRUE(g.nav->focus(*g.named(c.from)));
        // Calls the navigator directly without a key, so with a focus already set the very first
        // call moves it.
        g.nav->move(c.direction);
        EXPECT_EQ(g.focusedName(), c.to);
    }
}

// The first cases take TopRight out of reach in different ways, so RIGHT from TopLeft must go on
// to BottomRight, lower but still to the right. The others start without a focus and check which
// widget the first move picks.
TEST(UiNavigator, OnlyWhatAPressWouldReachTakesTheFocus) {
    struct Case {
        const char* why;
        std::function<void(Grid&)> arrange;
        const char* from;  // nullptr: nothing focused yet
        Direction direction;
        const char* to;
    };
    const Case cases[] = {
        {"a hidden button is skipped", [](Grid& g) { g.buttons[1]->setActive(false); }, "TopLeft",
         Direction::RIGHT, "BottomRight"},
        {"a button that is not interactable is skipped",
         [](Grid& g) { g.buttons[1]->getComponent<engine::Button>()->interactable = false; },
         "TopLeft", Direction::RIGHT, "BottomRight"},
        {"a button under a later panel is skipped",
         [](Grid& g) {
             // The card covers x 380 to 620 and y 480 to 600, all of TopRight, and is added later,
             // so it lies on top and a press there would not reach the button.
             g.f.image("Card", {380, 480}, {240, 120});
         },
         "TopLeft", Direction::RIGHT, "BottomRight"},
        {"the first key focuses the top left one without moving", nullptr, nullptr, Direction::DOWN,
         "TopLeft"},
        {"or the first preferred one",
         [](Grid& g) {
             // The order of this list decides: BottomRight comes first and wins, although TopRight
             // stands higher on the screen.
             g.nav->preferred = {g.buttons[3], g.buttons[1]};
         },
         nullptr, Direction::DOWN, "BottomRight"},
        {"a preferred one that is hidden is passed over",
         [](Grid& g) {
             g.nav->preferred = {g.buttons[3], g.buttons[1]};
             g.buttons[3]->setActive(false);
         },
         nullptr, Direction::DOWN, "TopRight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Grid g;
        // One case has no arrangement, and calling an empty std::function would throw.
        if (c.arrange) {
            c.arrange(g);
        }
        if (c.from) {
            ASSERT_TRUE(g.nav->focus(*g.named(c.from)));
        }
        // No frame runs between the arrangement and this call, so the move itself has to see what
        // was hidden, covered or disabled.
        g.nav->move(c.direction);
        EXPECT_EQ(g.focusedName(), c.to);
    }
}

// The dim layer stretches over the whole canvas and is added after the grid, so while the popup is
// open only its own two buttons can be pressed, and the focus has to stay on them.
TEST(UiNavigator, APopupsDimLayerKeepsTheFocusOnThePopupUntilItCloses) {
    Grid g;
    auto& popup = engine::RectTransform::create("Popup", *g.f.canvasObject);
    popup.stretch();
    popup.owner().addComponent<engine::Image>().color = {0, 0, 0, 0.6f};  // the dim layer
    int ok = 0;
    int cancel = 0;
    g.f.button("Ok", {700, 300}, {160, 80}, ok, &popup.owner());
    g.f.button("Cancel", {900, 300}, {160, 80}, cancel, &popup.owner());
    // The popup starts closed, so that TopRight can take the focus first and be the one to return
    // to.
    popup.owner().setActive(false);
    g.f.scene.runFrames(1);
    ASSERT_TRUE(g.nav->focus(*g.buttons[1]));

    popup.owner().setActive(true);
    // The navigator finds out in this frame that its focused button is covered, and moves the
    // focus by itself without a key.
    g.f.scene.runFrames(1);
    EXPECT_EQ(g.focusedName(), "Ok") << "the focused button went under the dim layer";
    for (Direction d : {Direction::LEFT, Direction::UP, Direction::DOWN, Direction::LEFT}) {
        g.nav->move(d);
        EXPECT_EQ(g.focusedName(), "Ok") << "the grid lies that way, under the dim layer";
    }
    g.nav->move(Direction::RIGHT);
    EXPECT_EQ(g.focusedName(), "Cancel");
    // Focusing a covered button from code is refused as well, and the reason names the button by
    // its path.
    const engine::UiActionResult refused = g.nav->focus(*g.buttons[0]);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.reason.find("Canvas/TopLeft"), std::string::npos) << refused.reason;

    popup.owner().setActive(false);
    g.f.scene.runFrames(1);
    // The focus stood on Cancel when the popup closed. It returns to the remembered TopRight, not
    // to TopLeft, where a first focus would go.
    EXPECT_EQ(g.focusedName(), "TopRight") << "back to the button focused before the popup";
}

// Each case presses twice, once on a button and once on the toggle, so both kinds of widget answer
// to the same input.
TEST(UiNavigator, EnterSpaceAndPadAPressTheFocusedWidgetOnceAsAClickWould) {
    struct Case {
        const char* why;
        std::function<void(Grid&)> press;
    };
    const Case cases[] = {
        {"Enter", [](Grid& g) { g.tapKey(Key::ENTER); }},
        {"Space", [](Grid& g) { g.tapKey(Key::SPACE); }},
        {"pad A", [](Grid& g) { g.tapPad(PadButton::A); }},
        {"held over many frames",
         [](Grid& g) {
             // Ten frames with the key down must still make one press: a held Enter does not
             // repeat.
             Input::pressKey(Key::ENTER);
             g.f.scene.runFrames(10);
             Input::releaseKey(Key::ENTER);
             g.f.scene.runFrames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Grid g;
        Input::connectPad(kPad);
        ASSERT_TRUE(g.nav->focus(*g.buttons[2]));
        c.press(g);
        EXPECT_EQ(g.clicks[2], 1);
        EXPECT_EQ(g.clicks[0] + g.clicks[1] + g.clicks[3], 0);
        ASSERT_TRUE(g.nav->focus(g.sound->owner()));
        c.press(g);
        // The toggle starts on, so one press reports false. A second press by the same key would
        // add true to the list.
        EXPECT_EQ(g.heard, (std::vector<bool>{false})) << "the toggle flipped once";
    }
}

// Follows Enter through the states of the focus: with none showing it only shows it, with one
// showing it presses, and after the mouse has hidden it, it only shows it again.
TEST(UiNavigator, EnterPressesNothingThePlayerCannotSee) {
    Grid g;
    const engine::UiActionResult none = g.nav->press();
    EXPECT_FALSE(none);
    EXPECT_NE(none.reason.find("nothing is focused"), std::string::npos) << none.reason;
    g.tapKey(Key::ENTER);
    EXPECT_EQ(g.focusedName(), "TopLeft");
    EXPECT_EQ(g.clicks[0], 0) << "no focus showed: Enter shows it first";
    g.tapKey(Key::ENTER);
    EXPECT_EQ(g.clicks[0], 1);
    // Window point (900, 100) is (900, 620) on the canvas, away from all the widgets, so the
    // pointer itself touches nothing and only its movement matters.
    Input::moveMouse({900, 100});
    g.f.scene.runFrames(1);
    g.tapKey(Key::ENTER);
    EXPECT_EQ(g.clicks[0], 1) << "the mouse hid the focus: Enter shows it again first";
}

// Lists BottomRight in pressedByEnter and checks when Enter may press it without a focus showing:
// not for another key, not when a shown focus claims the Enter, and not when the button is
// covered.
TEST(UiNavigator, AWidgetShowingEnterIsPressedByTheFirstEnter) {
    struct Case {
        const char* why;
        Key key;
        int focusFirst;  // button whose focus the ring shows before the key; -1: none shows
        bool coverListed;
        int pressed;  // the button the key pressed; -1: none (it showed the focus)
    };
    const Case cases[] = {
        {"Enter with no focus showing presses the listed button", Key::ENTER, -1, false, 3},
        {"Space shows no key cap: it shows the focus first", Key::SPACE, -1, false, -1},
        {"a shown focus elsewhere is what Enter presses", Key::ENTER, 0, false, 0},
        {"the listed button under a dim layer is not pressed", Key::ENTER, -1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Grid g;
        g.nav->pressedByEnter.emplace_back(g.buttons[3]);
        if (c.coverListed) {
            // Added last and stretched over the canvas, so it lies above the whole grid. The frame
            // afterwards brings it into the layout before the key is tapped.
            auto& dim = engine::RectTransform::create("Dim", *g.f.canvasObject);
            dim.stretch();
            dim.owner().addComponent<engine::Image>().color = {0, 0, 0, 0.6f};
            g.f.scene.runFrames(1);
        }
        if (c.focusFirst >= 0) {
            ASSERT_TRUE(g.nav->focus(*g.buttons[c.focusFirst]));
        }
        g.tapKey(c.key);
        for (int i = 0; i < 4; ++i) {
            // All four counts are compared, so pressing a wrong button fails as surely as pressing
            // none. With pressed at -1 each count must be 0.
            EXPECT_EQ(g.clicks[i], i == c.pressed ? 1 : 0) << Grid::kNames[i];
        }
    }
}

// Mixes keys and d-pad in one walk around the grid, which shows that both move the same focus.
TEST(UiNavigator, ArrowKeysAndTheDpadMoveTheFocus) {
    Grid g;
    Input::connectPad(kPad);
    g.tapKey(Key::RIGHT);  // shows the focus first
    EXPECT_EQ(g.focusedName(), "TopLeft");
    g.tapKey(Key::RIGHT);
    EXPECT_EQ(g.focusedName(), "TopRight");
    g.tapPad(PadButton::DPAD_DOWN);
    EXPECT_EQ(g.focusedName(), "BottomRight");
    g.tapPad(PadButton::DPAD_LEFT);
    EXPECT_EQ(g.focusedName(), "BottomLeft");
    g.tapKey(Key::ESCAPE);
    g.tapPad(PadButton::B);
    EXPECT_EQ(g.focusedName(), "BottomLeft") << "back is the game's, not the focus's";
}

// Steps along a row of eight buttons, 120 wide and 140 apart, so there are more than the six steps
// the test takes and the row's end never stops a repeat.
TEST(UiNavigator, AHeldStickRepeatsAfterALongerFirstDelayOnRealTime) {
    test::UiFixture f;
    int clicks = 0;
    std::vector<SceneObject*> row;
    for (int i = 0; i < 8; ++i) {
        row.push_back(
            &f.button("Item" + std::to_string(i), {60.0f + 140.0f * i, 300}, {120, 80}, clicks)
                 .owner());
    }
    auto& nav = f.canvasObject->addComponent<engine::UiNavigator>();
    // At this scale 0.75 s of real time is under a millisecond of game time, so a repeat counted
    // in game time would not come within the test.
    f.scene.setTimeScale(0.001f);  // a paused game: the menu still repeats on real time
    f.scene.runFrames(1);
    ASSERT_TRUE(nav.focus(*row[0]));
    Input::connectPad(kPad);
    // Position of the focused button in the row. With nothing from the row focused it gives 8,
    // which no check expects.
    auto index = [&] {
        return static_cast<int>(std::find(row.begin(), row.end(), nav.focused()) - row.begin());
    };

    // A full second at 0.4 must not step even once, so a stick that is slightly off centre leaves
    // the focus alone.
    Input::setPadAxis(kPad, engine::PadAxis::LEFT_X, 0.4f);
    f.scene.advance(1.0);
    EXPECT_EQ(index(), 0) << "short of half way";
    Input::setPadAxis(kPad, engine::PadAxis::LEFT_X, 0.9f);
    f.scene.runFrames(1);
    EXPECT_EQ(index(), 1) << "at once";
    struct Mark {
        double at;  // s since the stick went over
        int index;
    };
    // The first repeat has to come between 0.30 and 0.40 s, the next between 0.45 and 0.50 s, and
    // two more by 0.75 s. The wait before the first is therefore longer than the gaps that follow.
    const Mark marks[] = {{0.30, 1}, {0.40, 2}, {0.45, 2}, {0.50, 3}, {0.75, 5}};
    double now = 0.0;
    for (const Mark& m : marks) {
        // The marks count from the push, so only the difference is run: from 0.30 to 0.40 that is
        // 0.10 s.
        f.scene.advance(m.at - now);
        now = m.at;
        EXPECT_EQ(index(), m.index) << "at " << m.at << " s";
    }
    // One frame at the centre ends the repeating, so the next push steps from 5 to 6 in its first
    // frame instead of waiting for a repeat.
    Input::setPadAxis(kPad, engine::PadAxis::LEFT_X, 0.0f);
    f.scene.runFrames(1);
    Input::setPadAxis(kPad, engine::PadAxis::LEFT_X, 0.9f);
    f.scene.runFrames(1);
    EXPECT_EQ(index(), 6) << "let go and pushed again: at once";
}

// The ring is a widget of the canvas that exists from the start and is merely hidden. The test
// follows it as it appears around the focus, hides for the mouse and comes back with the next key.
TEST(UiNavigator, TheRingFramesTheFocusAboveEverythingAndGivesWayToTheMouse) {
    Grid g;
    SceneObject* ring = g.nav->ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->activeInHierarchy()) << "nothing focused yet";
    g.f.image("Later", {1000, 600}, {100, 100});  // added after the ring
    // The first key only shows the focus, on TopLeft; the second moves it to TopRight.
    g.tapKey(Key::DOWN);
    g.tapKey(Key::RIGHT);
    ASSERT_EQ(g.focusedName(), "TopRight");

    ASSERT_TRUE(ring->activeInHierarchy());
    // Later siblings are drawn on top, so the ring has to be moved behind the image that was added
    // after it to be the last child.
    EXPECT_EQ(ring->transform().siblingIndex(), g.f.canvasObject->transform().childCount() - 1);
    const engine::UiRect framed = *g.f.ui.rectOf("Canvas/TopRight");
    const engine::UiRect drawn = *g.f.ui.rectOf("Canvas/FocusRing");
    EXPECT_NEAR(drawn.center().x, framed.center().x, 0.5f);
    EXPECT_NEAR(drawn.center().y, framed.center().y, 0.5f);
    const float margin = g.nav->ringMargin;
    // The ring adds its margin on both sides, so its width should be near 200 + 2 margins. The
    // checks accept anything between 1 and 3 margins more.
    EXPECT_GT(drawn.width, framed.width + margin);
    EXPECT_LT(drawn.width, framed.width + 3.0f * margin);
    EXPECT_TRUE(g.buttons[1]->getComponent<engine::Button>()->isFocused());
    EXPECT_EQ(g.f.ui.objectAt(framed.center()), g.buttons[1]) << "the ring lets presses through";

    Input::moveMouse({900, 100});
    g.f.scene.runFrames(1);
    EXPECT_FALSE(ring->activeInHierarchy()) << "the mouse took over";
    // Hiding the ring also takes the focused state from the button, though the navigator still
    // remembers which one it was, as the next key shows.
    EXPECT_FALSE(g.buttons[1]->getComponent<engine::Button>()->isFocused());
    g.tapKey(Key::DOWN);
    EXPECT_TRUE(ring->activeInHierarchy());
    EXPECT_EQ(g.focusedName(), "TopRight") << "shown again where it was";
    g.tapKey(Key::DOWN);
    EXPECT_EQ(g.focusedName(), "BottomRight");
    EXPECT_NEAR(g.f.ui.rectOf("Canvas/FocusRing")->center().y,
                g.f.ui.rectOf("Canvas/BottomRight")->center().y, 0.5f);
}

// The slider takes LEFT and RIGHT for itself in steps of 0.1, so 0.5 goes to 0.6 and, after two
// steps back, to 0.4. UP is left to the navigator and goes to BottomRight, the button above it.
TEST(UiNavigator, LeftAndRightStepAFocusedSliderUpAndDownLeaveIt) {
    Grid g;
    auto& slider =
        g.f.image("Volume", {400, 100}, {300, 40}).owner().addComponent<engine::Slider>();
    slider.setValue(0.5f);
    // Brings the new slider into the layout before it is asked to take the focus.
    g.f.scene.runFrames(1);
    ASSERT_TRUE(g.nav->focus(slider.owner()));
    g.nav->move(Direction::RIGHT);
    EXPECT_NEAR(slider.value(), 0.6f, 1e-5f);
    g.nav->move(Direction::LEFT);
    g.nav->move(Direction::LEFT);
    EXPECT_NEAR(slider.value(), 0.4f, 1e-5f);
    g.nav->move(Direction::UP);
    EXPECT_EQ(g.focusedName(), "BottomRight");
}

// Uses a bare scene with no interface system added. Neither call may crash or set a focus, and the
// refusal has to name the object so that the missing system can be found.
TEST(UiNavigator, WithoutAnInterfaceSystemItSaysSoAndDoesNothing) {
    test::TestScene scene;
    auto& nav = scene.add<engine::UiNavigator>("Menu");
    const std::string said = "UiNavigator on \"Menu\": its world has no interface system";
    nav.move(Direction::DOWN);
    const engine::UiActionResult pressed = nav.press();
    EXPECT_FALSE(pressed);
    EXPECT_EQ(pressed.reason, said);
    // The move and the press each log the message once, which makes two.
    EXPECT_EQ(scene.log().count(said), 2);
    EXPECT_EQ(nav.focused(), nullptr);
}

}  // namespace
