// tests/game/camera/SCDragHelperTest.cpp
// A drag over the menu's drag area turns the orbit camera, and the area knows while one is on.
#include "game/camera/SCDragHelper.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/DragArea.h"
#include "game/camera/OrbitCameraMenu.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Input;

TEST(SCDragHelper, ADragTurnsTheOrbitCameraWhileItLasts) {
    test::UiFixture f;
    auto& orbit = f.scene.add<game::OrbitCameraMenu>("Camera");
    orbit.target = f.scene.addObject("Car");
    orbit.smoothTime = 0.0f;  // keeps the velocity the drag gave, for the check
    engine::Image& area = f.image("DragArea", {0, 0}, {1280, 720});
    area.owner().addComponent<engine::DragArea>();
    auto& helper = area.owner().addComponent<game::SCDragHelper>(
        [&](game::SCDragHelper& h) { h.cameraMenu = orbit; });
    f.scene.runFrames(1);

    Input::touchDown(1, {600, 300});
    f.scene.runFrames(1);
    EXPECT_FALSE(helper.isPressing) << "a touch alone is no drag yet";
    Input::touchMove(1, {700, 300});
    f.scene.runFrames(1);
    EXPECT_TRUE(helper.isPressing);
    EXPECT_GT(orbit.velocityX, 0.0f) << "dragged right: the camera turns";
    Input::touchUp(1, {700, 300});
    f.scene.runFrames(1);
    EXPECT_FALSE(helper.isPressing);

    Input::touchDown(2, {600, 300});
    Input::touchMove(2, {650, 300});
    f.scene.runFrames(2);
    area.owner().setActive(false);
    EXPECT_FALSE(helper.isPressing) << "a hidden area holds no drag";
    Input::releaseAll();
}

}  // namespace
