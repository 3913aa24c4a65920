// tests/engine/input/InputTest.cpp
// Presses seen for exactly one frame, quick taps and quick re-presses never lost, pads, touches
// and the axes.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "tests/support/TestScene.h"

namespace {

// Input is reached through static calls, while its frames are advanced by the InputSystem in the
// scene's world. Events are queued between frames, and runFrames turns them into the state that
// the queries report.
class InputTest : public ::testing::Test {
protected:
    InputTest() { scene.world().addSystem(input); }
    // Runs before either member is destroyed, so the world lets go of the system while both still
    // exist. Being declared first, `input` also outlives the scene.
    ~InputTest() override { scene.world().removeSystem(input); }
    engine::InputSystem input;
    test::TestScene scene;
};

TEST_F(InputTest, DownAndUpLastOneFrameWhileHeldLastsUntilRelease) {
    engine::Input::pressKey(engine::Key::SPACE);
    EXPECT_FALSE(engine::Input::getKey(engine::Key::SPACE)) << "events wait for the next frame";
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::getKeyDown(engine::Key::SPACE));
    EXPECT_TRUE(engine::Input::anyKeyDown());
    // A second frame without new events drops the down edge but leaves the key held.
    scene.runFrames(1);
    EXPECT_FALSE(engine::Input::getKeyDown(engine::Key::SPACE));
    EXPECT_TRUE(engine::Input::getKey(engine::Key::SPACE));
    engine::Input::releaseKey(engine::Key::SPACE);
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::getKeyUp(engine::Key::SPACE));
    EXPECT_FALSE(engine::Input::getKey(engine::Key::SPACE));
}

TEST_F(InputTest, ATapWithinOneFrameIsStillSeenDownThenUp) {
    engine::Input::pressMouse(engine::MouseButton::LEFT);
    // Both events arrive before the next frame. Applied together they would cancel out and the tap
    // would be lost, so the press shows in the first frame and the release in the second.
    engine::Input::releaseMouse(engine::MouseButton::LEFT);
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::getMouseButtonDown(engine::MouseButton::LEFT));
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::getMouseButtonUp(engine::MouseButton::LEFT));

    // The same tap for a touch, told apart by its id, 7. It is listed as BEGAN for one frame and
    // ENDED for the next, and is gone in the third, so an ended touch still counts for one frame.
    engine::Input::touchDown(7, {10, 10});
    engine::Input::touchUp(7, {12, 10});
    scene.runFrames(1);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::touches()[0].phase, engine::Touch::Phase::BEGAN);
    scene.runFrames(1);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::touches()[0].phase, engine::Touch::Phase::ENDED);
    scene.runFrames(1);
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(InputTest, LettingGoAndPressingAgainWithinOneFrameIsSeenUpThenDown) {
    // Held, then in one slow frame let go and pressed again (the mouse leaving one on-screen
    // pedal for another): both edges must show, or the first press would seem never to end.
    engine::Input::pressMouse(engine::MouseButton::LEFT);
    // Two frames, so that the down edge of the first press has passed and the button is merely
    // held when it is let go.
    scene.runFrames(2);
    engine::Input::releaseMouse(engine::MouseButton::LEFT);
    engine::Input::pressMouse(engine::MouseButton::LEFT);
    scene.runFrames(1);
    // The order is the reverse of a tap: a held button has to show its release first, and the new
    // press waits a frame.
    EXPECT_TRUE(engine::Input::getMouseButtonUp(engine::MouseButton::LEFT));
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::getMouseButtonDown(engine::MouseButton::LEFT));

    engine::Input::pressKey(engine::Key::UP);
    scene.runFrames(2);
    engine::Input::releaseKey(engine::Key::UP);
    engine::Input::pressKey(engine::Key::UP);
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::getKeyUp(engine::Key::UP));
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::getKeyDown(engine::Key::UP));
    engine::Input::releaseAll();
}

TEST_F(InputTest, AxesCombineKeysAndStickWithADeadZone) {
    struct Case {
        const char* why;
        engine::Key key;
        float stick;
        float horizontal;
    };
    // Pressing UNKNOWN stands for no key at all. The last row shows the rescaling: with a dead
    // zone of 0.15, a stick at 0.575 reads (0.575 - 0.15) / (1 - 0.15) = 0.5, so the axis grows
    // from 0 at the zone's edge and does not jump.
    const Case cases[] = {
        {"nothing", engine::Key::UNKNOWN, 0.0f, 0.0f},
        {"A steers left", engine::Key::A, 0.0f, -1.0f},
        {"Right arrow steers right", engine::Key::RIGHT, 0.0f, 1.0f},
        {"stick inside the dead zone", engine::Key::UNKNOWN, 0.1f, 0.0f},
        {"stick at full travel", engine::Key::UNKNOWN, -1.0f, -1.0f},
        {"half stick, rescaled past the dead zone", engine::Key::UNKNOWN, 0.575f, 0.5f},
    };
    engine::Input::connectPad(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Lets go of the key from the case before and gives the release a frame to take effect;
        // otherwise A would still be held when the right arrow is pressed, and the two would
        // cancel.
        engine::Input::releaseAll();
        scene.runFrames(1);
        engine::Input::pressKey(c.key);
        // Pads are addressed by the id they were connected with, here 3, although only one is
        // plugged in.
        engine::Input::setPadAxis(3, engine::PadAxis::LEFT_X, c.stick);
        scene.runFrames(1);
        EXPECT_NEAR(engine::Input::getAxis("Horizontal"), c.horizontal, 1e-4f);
    }
}

TEST_F(InputTest, BackIsEscapeOrPadBAndUnpluggedPadsReadNothing) {
    engine::Input::connectPad(1);
    engine::Input::setPadButton(1, engine::PadButton::B, true);
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::backPressed());
    scene.runFrames(1);
    // B is still held down, so backPressed reports the press itself and not the held state.
    EXPECT_FALSE(engine::Input::backPressed());
    // Unplugged with B never released, so the held state has to go with the pad instead of staying
    // stuck.
    engine::Input::disconnectPad(1);
    scene.runFrames(1);
    EXPECT_EQ(engine::Input::padCount(), 0);
    EXPECT_FALSE(engine::Input::getPadButton(engine::PadButton::B));
    engine::Input::pressKey(engine::Key::ESCAPE);
    scene.runFrames(1);
    EXPECT_TRUE(engine::Input::backPressed());
}

}  // namespace
