// tests/game/fx/ScreenShotTakerTest.cpp
// The screenshot key without a window (a headless run): it says so and writes nothing. The
// picture itself is checked in a real window, under Xvfb (tests/scenes/gl).
#include "game/fx/ScreenShotTaker.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/system/Application.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace {

TEST(ScreenShotTaker, WithoutAWindowF12SaysSoAndWritesNothing) {
    test::TempFolder data;
    engine::Application::setPersistentDataPath(data.path());
    test::TestScene scene;
    engine::InputSystem input;
    scene.world().addSystem(input);
    auto& taker = scene.add<game::ScreenShotTaker>("ScreenShotTaker");
    EXPECT_EQ(std::filesystem::path(taker.ScreenShotName()).parent_path(), data / "screenshots");

    engine::Input::pressKey(engine::Key::F12);
    scene.runFrames(1);
    engine::Input::releaseKey(engine::Key::F12);
    scene.runFrames(1);
    EXPECT_EQ(scene.log().count("ScreenShotTaker: no window to capture"), 1);
    EXPECT_TRUE(data.files().empty());

    scene.world().removeSystem(input);
    engine::Input::reset();
    engine::Application::setPersistentDataPath({});
}

}  // namespace
