// tests/game/ui/PictureInPictureTest.cpp
// The corner view: its camera draws exactly while the frame is shown, into the frame's
// rectangle, from above and behind the player's car wherever the car has gone.
#include "game/ui/PictureInPicture.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestScene.h"

namespace {

// The tests first check viewportFor alone, as plain arithmetic on rectangles, and then the
// component at work in the small scene that Corner builds. There the frame object is switched on
// and off, the car is moved or retagged, and after a frame or more the result is read from the
// camera: its enabled state, its rect and its transform. The component is given the camera but not
// the car, which it can know only by the tag "PlayerMain". The screen size is shared by the whole
// process, so Corner sets it and puts it back.
struct ViewportCase {
    const char* why;
    engine::UiRect rect;  // window px, top-left origin
    engine::ViewportRect want;
};

// Window pixels count down from the top, the viewport in fractions up from the bottom. In the
// second row x is 750 / 1000 = 0.75 and y is 1 - (0 + 100) / 500 = 0.8. In the last row the frame
// would reach 1200 px, so only 100 of its 300 px remain and the width is 0.1.
const ViewportCase kViewportCases[] = {
    {"whole screen", {0, 0, 1000, 500}, {0, 0, 1, 1}},
    {"top right corner: y turns over", {750, 0, 250, 100}, {0.75f, 0.8f, 0.25f, 0.2f}},
    {"bottom left corner", {0, 400, 100, 100}, {0, 0, 0.1f, 0.2f}},
    {"hanging off the right edge is cut at the screen",
     {900, 100, 300, 100},
     {0.9f, 0.6f, 0.1f, 0.2f}},
};

TEST(PictureInPicture, ViewportCoversTheFrameRectangle) {
    for (const ViewportCase& c : kViewportCases) {
        SCOPED_TRACE(c.why);
        const engine::ViewportRect v = game::PictureInPicture::viewportFor(c.rect, {1000, 500});
        EXPECT_NEAR(v.x, c.want.x, 1e-5f);
        EXPECT_NEAR(v.y, c.want.y, 1e-5f);
        EXPECT_NEAR(v.width, c.want.width, 1e-5f);
        EXPECT_NEAR(v.height, c.want.height, 1e-5f);
    }
}

// A 1000 x 500 window with one canvas in window px, a frame in its top right corner and the
// corner camera on its own object; the car is an object tagged "PlayerMain".
struct Corner {
    Corner() : ui(scene.world()) {
        engine::Screen::setSize(1000, 500);
        scene.world().addSystem(input);
        scene.world().addSystem(ui);
        auto& canvasObject = scene.addObject("Canvas");
        canvasObject.addComponent<engine::Canvas>([](engine::Canvas& c) {
            // With the reference resolution equal to the window size, one canvas unit is one
            // window pixel.
            c.referenceResolution = {1000, 500};
        });
        frame = &engine::RectTransform::create("Frame", canvasObject);
        // Together with the pivot at {1, 1} this puts the frame in the top right corner, 250 px
        // wide and 100 px high. That is the rectangle of the second viewport case, so the camera's
        // rect must come out as 0.75, 0.8, 0.25, 0.2.
        frame->place({1, 1}, {0, 0}, {250, 100});
        frame->pivot = {1, 1};
        // The frame starts hidden, so each test decides when the view opens.
        frame->owner().setActive(false);
        auto& cameraObject = scene.addObject("CornerCamera");
        camera = &cameraObject.addComponent<engine::Camera>();
        camera->setEnabled(false);
        pip = &frame->owner().addComponent<game::PictureInPicture>(
            [this](game::PictureInPicture& p) { p.camera = camera; });
        car = &scene.addObject("Car");
        car->setTag("PlayerMain");
    }
    ~Corner() {
        // The world was given references to these two members, which are destroyed before the
        // scene is. They have to be taken out here, while they still exist.
        scene.world().removeSystem(ui);
        scene.world().removeSystem(input);
        // The size is static and would otherwise carry over into later tests of the same process.
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
    // Declared before the systems because members are built in this order and the constructor of
    // `ui` needs the scene's world.
    test::TestScene scene;
    engine::InputSystem input;
    engine::UiSystem ui;
    engine::RectTransform* frame = nullptr;
    engine::Camera* camera = nullptr;
    game::PictureInPicture* pip = nullptr;
    engine::SceneObject* car = nullptr;
};

TEST(PictureInPicture, CameraDrawsOnlyWhileTheFrameIsShown) {
    Corner c;
    c.scene.runFrames(2);
    EXPECT_FALSE(c.camera->enabled()) << "hidden frame at the start";
    c.frame->owner().setActive(true);
    c.scene.runFrames(2);
    EXPECT_TRUE(c.camera->isActiveAndEnabled());
    EXPECT_NEAR(c.camera->rect.x, 0.75f, 1e-4f);
    EXPECT_NEAR(c.camera->rect.y, 0.8f, 1e-4f);
    EXPECT_NEAR(c.camera->rect.width, 0.25f, 1e-4f);
    EXPECT_NEAR(c.camera->rect.height, 0.2f, 1e-4f);
    c.frame->owner().setActive(false);
    c.scene.runFrames(1);
    EXPECT_FALSE(c.camera->enabled());
}

TEST(PictureInPicture, FollowsTheCarFromAboveAndBehindAsItDrivesAndTurns) {
    Corner c;
    c.frame->owner().setActive(true);
    struct Pose {
        const char* why;
        glm::vec3 position;
        float yaw;  // degrees
    };
    const Pose poses[] = {
        {"at the start, heading +Z", {0, 0, 0}, 0},
        {"driven off and turned right", {12, 0.5f, -30}, 90},
        {"turned round", {-4, 0, 8}, 180},
    };
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.why);
        c.car->transform().setPosition(p.position);
        c.car->transform().setLocalEulerAngles({0, p.yaw, 0});
        // Only one frame runs between moving the car and the checks, so the camera must take its
        // new place at once; easing towards it would fail.
        c.scene.runFrames(1);
        const glm::vec3 eye = c.camera->transform().position();
        const glm::vec3 heading = c.car->transform().forward();
        EXPECT_NEAR(eye.y - p.position.y, c.pip->height, 1e-3f) << "above";
        // The dot product is the signed distance along the car's heading, negative behind it. For
        // the first pose, heading +Z from the origin, the eye must be at z = -distance.
        EXPECT_NEAR(glm::dot(eye - p.position, heading), -c.pip->distance, 1e-3f) << "behind";
        // It looks down at the car, ahead of it.
        const glm::vec3 look = c.camera->transform().forward();
        // The forward vector has length 1, so a y below -0.5 means a view tilted more than 30
        // degrees below the horizon. The check after it rules out looking straight down or back.
        EXPECT_LT(look.y, -0.5f);
        EXPECT_GT(glm::dot(look, heading), 0.0f);
    }
}

TEST(PictureInPicture, WithoutACarTheCameraKeepsItsPlace) {
    Corner c;
    // The object stays in the scene and only loses the tag, which leaves nothing to follow. The
    // camera must still draw, because that depends on the frame being shown and not on a car.
    c.car->setTag("Untagged");
    c.camera->transform().setPosition({1, 2, 3});
    c.frame->owner().setActive(true);
    c.scene.runFrames(3);
    EXPECT_EQ(c.camera->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(c.camera->enabled());
}

// The car it follows is found once and kept; a respawned car, or the tag moved to another
// object, is followed from the next frame.
TEST(PictureInPicture, FollowsTheCarThatNowCarriesTheTag) {
    Corner c;
    c.frame->owner().setActive(true);
    // Runs a frame of its own, so it is called after the change under test. It compares only x and
    // z: the eye stands `distance` behind the car on the ground plan, with a millimetre allowed
    // for rounding, and its height is left out.
    const auto eyeOver = [&c](glm::vec3 carAt) {
        c.scene.runFrames(1);
        const glm::vec3 eye = c.camera->transform().position();
        return glm::length(glm::vec2(eye.x, eye.z) - glm::vec2(carAt.x, carAt.z)) <
               c.pip->distance + 1e-3f;
    };
    c.car->transform().setPosition({40, 0, 0});
    EXPECT_TRUE(eyeOver({40, 0, 0})) << "the first car";

    engine::SceneObject& respawned = c.scene.addObject("Car");
    respawned.setTag("PlayerMain");
    respawned.transform().setPosition({-40, 0, 0});
    c.scene.world().destroy(*c.car);
    // With the frame inside eyeOver this makes two, one for the destroyed car to go and one to
    // follow its successor.
    c.scene.runFrames(1);
    EXPECT_TRUE(eyeOver({-40, 0, 0})) << "the respawned car, once the old one is gone";

    engine::SceneObject& other = c.scene.addObject("Other");
    other.transform().setPosition({0, 0, 60});
    // The car followed so far is still alive and active here. A kept reference must therefore be
    // checked for its tag too, not only for whether the object exists.
    respawned.setTag("Untagged");
    other.setTag("PlayerMain");
    EXPECT_TRUE(eyeOver({0, 0, 60})) << "the tag moved to another object";

    engine::SceneObject& spare = c.scene.addObject("Spare");
    spare.setTag("PlayerMain");
    spare.transform().setPosition({0, 0, -60});
    // This object keeps its tag and goes on existing, so being inactive must be enough for the
    // view to pass on to the spare.
    other.setActive(false);
    EXPECT_TRUE(eyeOver({0, 0, -60})) << "the one followed deactivated";
}

}  // namespace
