// tests/scenes/common/TooltipTest.cpp
// A round icon button names what it does while the mouse rests on it or the keyboard focus is
// on it: under the button, above it at the window's bottom edge, inside the window at its side,
// over everything else, and gone when the pointer leaves or the button is hidden.
#include "scenes/common/Tooltip.h"

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/system/Screen.h"
#include "engine/ui/UiLayoutCheck.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiSystem.h"
#include "scenes/common/UiKit.h"
#include "tests/support/TestScene.h"

namespace {

using engine::Input;
using engine::SceneObject;
namespace ui = scenes::ui;

// A 1280 x 720 window (canvas units 1920 x 1080): settings at the top right corner, the next
// car at the middle of the bottom edge, a label filling the rest of the window behind them.
class TooltipTest : public ::testing::Test {
protected:
    TooltipTest() : system(scene.world()) {
        content::registerIcons();
        engine::Screen::setSize(1280, 720);
        scene.world().addSystem(input);
        scene.world().addSystem(system);
        canvas = &scene.addObject("Canvas");
        ui::screenCanvas(*canvas);
        settings = &ui::roundButton("Settings", *canvas, {1.0f, 1.0f}, {-20.0f, -20.0f}, 112.0f,
                                    "Settings", "Settings", clicks, nullptr)
                        .owner();
        next = &ui::roundButton("Next", *canvas, {0.5f, 0.0f}, {0.0f, 20.0f}, 112.0f, "Arrow",
                                "Next car", clicks, nullptr)
                    .owner();
        scene.runFrames(1);
    }
    ~TooltipTest() override {
        Input::moveMouse({-100.0f, -100.0f});
        scene.runFrames(1);
        scene.world().removeSystem(system);
        scene.world().removeSystem(input);
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    void hover(const SceneObject& button) {
        Input::moveMouse(button.getComponent<engine::RectTransform>()->rect().center());
        scene.runFrames(2);  // hovered, then shown
    }
    engine::UiRect tipRect() {
        system.layout();
        return canvas->transform()
            .find("Tooltip")
            ->owner()
            .getComponent<engine::RectTransform>()
            ->rect();
    }
    engine::UiRect rectOf(const SceneObject& o) {
        return o.getComponent<engine::RectTransform>()->rect();
    }

    test::TestScene scene;
    engine::InputSystem input;
    engine::UiSystem system;
    ui::Clicks clicks;
    SceneObject* canvas = nullptr;
    SceneObject* settings = nullptr;
    SceneObject* next = nullptr;
};

TEST_F(TooltipTest, TheMouseOnAButtonShowsItsNameUnderItInsideTheWindow) {
    EXPECT_EQ(ui::Tooltip::shownOn(*canvas), "") << "nothing before the mouse comes";
    hover(*settings);
    EXPECT_EQ(ui::Tooltip::shownOn(*canvas), "Settings");
    const engine::UiRect tip = tipRect();
    const engine::UiRect button = rectOf(*settings);
    EXPECT_GT(tip.y, button.y + button.height) << "under the button";
    EXPECT_LE(tip.x + tip.width, 1280.0f) << "pushed back inside the right edge";
    EXPECT_TRUE(engine::checkLayout(system.currentLayout()).empty());

    Input::moveMouse({640.0f, 300.0f});
    scene.runFrames(2);
    EXPECT_EQ(ui::Tooltip::shownOn(*canvas), "") << "gone when the mouse leaves";
}

TEST_F(TooltipTest, AtTheBottomEdgeTheNameShowsAboveTheButton) {
    hover(*next);
    EXPECT_EQ(ui::Tooltip::shownOn(*canvas), "Next car");
    EXPECT_LT(tipRect().y + tipRect().height, rectOf(*next).y) << "above the button";
}

TEST_F(TooltipTest, TheKeyboardFocusShowsTheNameAndHidingTheButtonTakesItAway) {
    canvas->addComponent<engine::UiNavigator>();
    scene.runFrames(1);
    Input::pressKey(engine::Key::DOWN);
    scene.runFrames(1);
    Input::releaseKey(engine::Key::DOWN);
    scene.runFrames(2);
    const std::string shown = ui::Tooltip::shownOn(*canvas);
    EXPECT_TRUE(shown == "Settings" || shown == "Next car") << "the focused one: " << shown;
    (shown == "Settings" ? settings : next)->setActive(false);
    scene.runFrames(1);
    EXPECT_NE(ui::Tooltip::shownOn(*canvas), shown) << "a hidden button's name goes with it";
}

}  // namespace
