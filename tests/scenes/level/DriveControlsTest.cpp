// tests/scenes/level/DriveControlsTest.cpp
// The level's on-screen driving controls as a player meets them: each of the four layouts drives
// the car by the mouse alone (a steering and a throttle value reach it), the keyboard beside
// them, the gear button shows the car's real direction, and the layout chosen in the settings
// shows at once and is there again after a restart.
#include "scenes/level/DriveControls.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/system/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/ClassWideState.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "scenes/level/LevelHud.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using engine::Input;
using engine::MouseButton;
using engine::SceneObject;
using glm::vec2;

// Input state and the screen size are global, while the two systems belong to each test. A test
// calls build() for a HUD and a car, plays the mouse or keys over a few frames, then reads what
// reached `car->commands`.
class DriveControls : public test::LevelScreenFixture {
protected:
    DriveControls() : ui(scene.world()) {
        content::registerIcons();
        // Fixed before any HUD is built, because tests use window pixels: x = 1200 is near the
        // right edge only in a window 1280 wide.
        engine::Screen::setSize(1280, 720);
        scene.world().addSystem(input);
        scene.world().addSystem(ui);
    }
    // The systems are members here and die before the base class's scene, so the world has to let
    // go of them first. Keys still held and the window size would otherwise carry over into the
    // next test.
    ~DriveControls() override {
        Input::releaseAll();
        scene.world().removeSystem(ui);
        scene.world().removeSystem(input);
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    // The HUD of a level and a car taking the driver's input (no wheels: only its wishes count).
    void build() {
        // Earlier interfaces stay in the scene, and path() starts with the root's name. Two roots
        // with one name would make the rectangle lookups ambiguous.
        root = &scene.addObject("Interface " + std::to_string(++m_built));  // paths stay unique
        scenes::LevelHudOptions options;
        options.withTimer = false;
        options.withMusic = false;
        hud = scenes::buildLevelHud(*root, options);
        car = &scene.add<platform::VehicleController>("Car");
        // The gear toggle test counts on exactly two frames having passed here.
        scene.runFrames(2);
    }
    std::string path(const std::string& below) const {
        return root->name() + "/LevelCanvas/Hud/" + below;
    }
    // Searches below the newest root only and finds hidden layouts too, which lets tests check
    // that they are inactive. Null when nothing has that path.
    SceneObject* find(const std::string& below) const {
        engine::Transform* t = root->transform().find("LevelCanvas/Hud/" + below);
        return t ? &t->owner() : nullptr;
    }
    // A widget that is not laid out fails the test but does not stop it: the caller goes on with
    // the window's corner (0, 0).
    vec2 centreOf(const std::string& below) {
        const auto rect = ui.rectOf(path(below));
        EXPECT_TRUE(rect.has_value()) << below << " is not laid out";
        return rect ? rect->center() : vec2(0.0f);
    }
    // The mouse goes down on `below` and stays down, moving through `then` (window px from it).
    void holdMouse(const std::string& below, std::initializer_list<vec2> then = {}) {
        const vec2 at = centreOf(below);
        Input::moveMouse(at);
        Input::pressMouse(MouseButton::LEFT);
        scene.runFrames(1);
        // Offsets count from the press point, not from the previous step: {50, -50} then {100,
        // -100} ends 100 px away on each axis, not 150. Every step gets its own frame, so the
        // controls see a drag and not one jump. The button is still down on return; the caller
        // releases it.
        for (const vec2 offset : then) {
            Input::moveMouse(at + offset);
            scene.runFrames(1);
        }
    }

    engine::InputSystem input;
    engine::UiSystem ui;
    SceneObject* root = nullptr;
    scenes::LevelHud hud;
    platform::VehicleController* car = nullptr;

private:
    int m_built = 0;
};

TEST_F(DriveControls, EachLayoutDrivesTheCarWithTheMouseAlone) {
    struct Case {
        int layout;
        const char* why;
        std::function<void()> act;
        // The sign picks the comparison: -0.5 asks for -0.5 or further left, while 0 asks only
        // that the car is not steered left.
        float leastSteer;     ///< the car's steering wish is at least this (negative: at most)
        float leastThrottle;  ///< its forward pedal at least this
    };
    // The actions run later, inside the loop, because the widgets they press exist only after
    // build().
    const Case cases[] = {
        {0, "buttons: holding right steers right",
         [this] { holdMouse("DriveControls/Buttons/Right"); }, 1.0f, 0.0f},
        {0, "buttons: holding left steers left",
         [this] { holdMouse("DriveControls/Buttons/Left"); }, -1.0f, 0.0f},
        {0, "buttons: holding gas drives", [this] { holdMouse("DriveControls/Buttons/Gas"); }, 0.0f,
         1.0f},
        {1, "tilt: the mouse near the right edge steers right",
         [this] {
             // This frame lets the tilt layout take in where the pointer rests, as it steers only
             // once the pointer has moved. At x = 1200 the pointer is 560 of the 640 px from the
             // middle to the edge, well past what a wish of 0.7 needs if steering follows that
             // share.
             scene.runFrames(1);
             Input::moveMouse({1200.0f, 300.0f});
             scene.runFrames(1);
         },
         0.7f, 0.0f},
        {1, "tilt: gas held and dragged left drives and steers at once",
         [this] {
             // The pointer ends 500 px from where it pressed the pedal with the button still down,
             // so the throttle has to stay at 1 while the same drag steers.
             holdMouse("DriveControls/Tilt/Gas", {{-500.0f, 0.0f}});
         },
         -0.5f, 1.0f},
        {2, "wheel: a quarter turn clockwise steers right",
         [this] {
             // Window y grows downwards, so these points are above, above right and right of the
             // hub: two steps of 45 degrees at a radius of about 100 px.
             holdMouse("DriveControls/Wheel/SteeringWheel",
                       {{0.0f, -100.0f}, {70.0f, -70.0f}, {100.0f, 0.0f}});
         },
         0.4f, 0.0f},
        {2, "wheel: holding gas drives", [this] { holdMouse("DriveControls/Wheel/Gas"); }, 0.0f,
         1.0f},
        {3, "joystick: up and right drives and steers at once",
         [this] {
             holdMouse("DriveControls/Joystick/Stick", {{50.0f, -50.0f}, {100.0f, -100.0f}});
         },
         0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        build();
        // Set after build(), so every case also passes through a change of layout on a HUD already
        // in play. The frame that follows has the new widgets laid out before the action asks for
        // their centres.
        platform::VehicleSettings::setMobileController(c.layout);
        scene.runFrames(1);
        c.act();
        const platform::DriveCommands& wish = car->commands;
        if (c.leastSteer >= 0.0f) {
            EXPECT_GE(wish.steer, c.leastSteer);
        } else {
            EXPECT_LE(wish.steer, c.leastSteer);
        }
        EXPECT_GE(wish.throttle, c.leastThrottle);
        // Released only after the checks, since the wishes are read while the control is still
        // held. The old HUD and car are then switched off, leaving the next case its own pair.
        Input::releaseAll();
        scene.runFrames(1);
        root->setActive(false);
        car->owner().setActive(false);
    }
}

TEST_F(DriveControls, TiltLeavesTheCarStraightUntilTheMouseMoves) {
    Input::moveMouse({1200.0f, 300.0f});  // where the pointer was as the level opened
    build();
    platform::VehicleSettings::setMobileController(1);
    scene.runFrames(3);
    EXPECT_EQ(car->commands.steer, 0.0f) << "a pointer that never moved tells nothing";
    // Ten pixels are enough to wake the steering, and the wish then follows the pointer's place in
    // the window, not the distance moved: a 10 px move gives more than 0.7.
    Input::moveMouse({1210.0f, 300.0f});
    scene.runFrames(1);
    EXPECT_GT(car->commands.steer, 0.7f);
}

TEST_F(DriveControls, TheGearToggleIsPutToDriveJustAfterTheStart) {
    build();  // two frames: 1/30 s
    const platform::MobileDriveInput* toggle = platform::MobileDriveInput::instance;
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->gearToggleOn);
    // Time so far is 0.033 + 0.05 = 0.083 s, still short of the delay. The next step makes it
    // 0.133 s, past the 0.117 s at which the toggle is due (one frame of 1/60 s plus 0.1 s).
    scene.advance(0.05);
    EXPECT_FALSE(toggle->gearToggleOn);
    scene.advance(0.05);
    EXPECT_TRUE(toggle->gearToggleOn) << "0.1 s after the first frame";
}

TEST_F(DriveControls, TheKeyboardSteersBesideEveryLayout) {
    build();
    for (int layout = 0; layout < 4; ++layout) {
        SCOPED_TRACE(layout);
        platform::VehicleSettings::setMobileController(layout);
        Input::pressKey(engine::Key::LEFT);
        Input::pressKey(engine::Key::UP);
        scene.runFrames(1);
        // Exact values after a single frame: a key gives full steering and full throttle at once,
        // with no build-up, whichever layout shows.
        EXPECT_EQ(car->commands.steer, -1.0f);
        EXPECT_EQ(car->commands.throttle, 1.0f);
        Input::releaseAll();
        scene.runFrames(1);
    }
}

TEST_F(DriveControls, OnlyTheChosenLayoutShowsAndAChangeShowsAtOnce) {
    addProfile().SelectedControl = 1;
    build();
    // In the order of the layout numbers, so the index is the number passed to
    // setMobileController.
    const char* names[] = {"Buttons", "Tilt", "Wheel", "Joystick"};
    for (const int chosen : {1, 3, 0}) {  // the profile's at the start, then changes
        SCOPED_TRACE(chosen);
        // Layout 1 is never set by hand, otherwise the first round would not prove that the HUD
        // reads the profile as it starts.
        if (chosen != 1) {
            platform::VehicleSettings::setMobileController(chosen);
            scene.runFrames(1);
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(find(std::string("DriveControls/") + names[i])->activeSelf(), i == chosen)
                << names[i];
        }
    }
}

TEST_F(DriveControls, TheSettingsSteeringSliderCalmsTheSteeringAtOnce) {
    addProfile();
    build();
    root->transform().find("LevelCanvas/Mission")->owner().setActive(false);  // after GO
    root->transform().find("LevelCanvas/Popups/SettingMenu")->owner().setActive(true);
    scene.runFrames(1);
    const std::string slider =
        root->name() + "/LevelCanvas/Popups/SettingMenu/Panel/SteeringSensitivity/Slider";
    const auto rect = ui.rectOf(slider);
    ASSERT_TRUE(rect.has_value());
    // Both ends lie 2 px inside the slider so that the drag starts and stops on it. Stopping just
    // short of the edge leaves the value slightly above the least, which the 0.02 tolerance allows
    // for.
    const vec2 right{rect->x + rect->width - 2.0f, rect->center().y};
    const vec2 left{rect->x + 2.0f, rect->center().y};
    const engine::UiActionResult dragged = ui.drag(slider, right, left);
    ASSERT_TRUE(dragged) << dragged.reason;
    EXPECT_NEAR(platform::VehicleSettings::steeringSensitivity(), 0.3f, 0.02f)
        << "dragged to the far left: the least";
}

TEST_F(DriveControls, TheLayoutChosenInTheSettingsIsKeptForTheNextStart) {
    addProfile();
    build();
    root->transform().find("LevelCanvas/Popups/SettingMenu")->owner().setActive(true);
    scene.runFrames(1);
    ASSERT_TRUE(ui.click(root->name() + "/LevelCanvas/Popups/SettingMenu/Panel/Controls/Next"));
    scene.runFrames(1);
    EXPECT_TRUE(find("DriveControls/Joystick")->activeSelf()) << "shown at once, in the level";
    EXPECT_EQ(savedProfile().SelectedControl, 3) << "wheel (2) stepped on to the joystick";

    // As after a restart: the program's state afresh, the profile read from its file.
    game::resetClassWideState();
    // Only the file can bring the choice back now, because the reset has dropped the state in
    // memory. The second build() makes a new root, and the find() calls below look there, not in
    // the first interface.
    scene.world().instantiate(game::playerDataTemplate(game::ProfileDefaults{}));
    build();
    EXPECT_TRUE(find("DriveControls/Joystick")->activeSelf());
    EXPECT_FALSE(find("DriveControls/Wheel")->activeSelf());
}

}  // namespace
