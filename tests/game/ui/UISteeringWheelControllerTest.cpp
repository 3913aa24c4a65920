// tests/game/ui/UISteeringWheelControllerTest.cpp
// The on-screen steering wheel under a finger: its lock, its dead circle round the centre, its
// spring back on scaled time, its picture trailing the value by one frame, and its first touch
// ending the driving lessons.
#include "game/ui/UISteeringWheelController.h"

#include <cmath>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/DragArea.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/TutorialManagerSc.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Input;
using glm::vec2;

constexpr vec2 kCentre{640.0f, 360.0f};  // canvas units are window px here, y up
constexpr float kRadius = 200.0f;        // of the picture
constexpr float kRim = 160.0f;           // where the finger goes round, well inside it
constexpr std::int64_t kFinger = 3;

// A wheel picture centred on the canvas, its controller on the same object, and the scene's
// on-screen input taking its value.
struct WheelFixture {
    WheelFixture() {
        engine::Image& picture = f.image("Wheel", kCentre, vec2(2.0f * kRadius));
        picture.getComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
        picture.owner().addComponent<engine::DragArea>();
        input = &f.scene.add<platform::MobileDriveInput>("Controls");
        wheel = &picture.owner().addComponent<game::UISteeringWheelController>(
            [&](game::UISteeringWheelController& w) {
                w.Wheel = *picture.getComponent<engine::RectTransform>();
                w.mobileButtons = *input;
            });
        f.scene.runFrames(1);
    }
    ~WheelFixture() { Input::releaseAll(); }

    // Where a finger `degrees` clockwise from the top of the wheel is, `radius` from its centre.
    static vec2 at(float degrees, float radius = kRim) {
        const float r = glm::radians(degrees);
        return test::UiFixture::window(kCentre + radius * vec2(std::sin(r), std::cos(r)));
    }
    void down(vec2 window) {
        Input::touchDown(kFinger, window);
        f.scene.runFrames(1);
    }
    void move(vec2 window) {
        Input::touchMove(kFinger, window);
        f.scene.runFrames(1);
    }
    void up(vec2 window) {
        Input::touchUp(kFinger, window);
        f.scene.runFrames(1);
    }
    // Down at the top, round the rim by `degrees` (negative: counter-clockwise) in 10 degree steps.
    void turn(float degrees) {
        down(at(0.0f));
        const int steps = static_cast<int>(std::fabs(degrees) / 10.0f);
        for (int i = 1; i <= steps; ++i) {
            move(at(std::copysign(10.0f * static_cast<float>(i), degrees)));
        }
    }
    float pictureAngle() const {  // degrees about the screen's normal, -180 to 180
        const float z = wheel->Wheel->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    test::UiFixture f;
    platform::MobileDriveInput* input = nullptr;
    game::UISteeringWheelController* wheel = nullptr;
};

TEST(UISteeringWheelController, TurnsWithTheFingerUpToItsLockEitherWay) {
    struct Case {
        const char* why;
        float turn;  ///< degrees the finger goes round the rim, clockwise positive
        float angle, output;
    };
    const Case cases[] = {
        {"a quarter turn clockwise", 90.0f, 90.0f, 0.45f},
        {"past the bottom: the left half turns on clockwise", 240.0f, 200.0f, 1.0f},
        {"three quarters clockwise stops at the lock", 270.0f, 200.0f, 1.0f},
        {"a quarter turn counter-clockwise", -90.0f, -90.0f, -0.45f},
        {"three quarters counter-clockwise stops at the lock", -270.0f, -200.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        WheelFixture w;
        w.turn(c.turn);
        EXPECT_TRUE(w.wheel->Wheelbeingheld);
        EXPECT_NEAR(w.wheel->WheelAngle, c.angle, 0.01f);
        EXPECT_NEAR(w.wheel->steerOutput, c.output, 1e-4f);
        EXPECT_NEAR(w.input->steeringWheelInput, c.output, 1e-4f) << "handed to the car";
    }
}

TEST(UISteeringWheelController, InsideTheDeadCircleTheWheelStaysAndLeavingItMakesNoJump) {
    WheelFixture w;
    w.turn(30.0f);
    const vec2 nearCentre = WheelFixture::at(120.0f, 15.0f);  // 15 px out, inside 20
    w.move(nearCentre);
    EXPECT_NEAR(w.wheel->WheelAngle, 30.0f, 0.01f) << "unchanged inside the circle";
    EXPECT_NEAR(w.wheel->LastWheelAngle, 120.0f, 0.01f) << "but the finger's angle is followed";
    w.move(WheelFixture::at(130.0f));  // out again, 10 degrees on from where it was inside
    EXPECT_NEAR(w.wheel->WheelAngle, 40.0f, 0.01f)
        << "only the turn since the last event counts, not the 100 degrees since leaving the rim";
}

TEST(UISteeringWheelController, ATouchOnTheCentreHasAngleZero) {
    WheelFixture w;
    w.down(WheelFixture::at(90.0f));
    w.move(test::UiFixture::window(kCentre));
    EXPECT_EQ(w.wheel->LastWheelAngle, 0.0f);
    EXPECT_EQ(game::UISteeringWheelController::touchAngle(kCentre, kCentre), 0.0f);
}

TEST(UISteeringWheelController, LetGoItSpringsBackOnScaledTimeWithoutOvershooting) {
    struct Case {
        const char* why;
        float timeScale;
        double seconds;  ///< real seconds after letting go at 150 degrees
        float angle;
    };
    const Case cases[] = {
        {"half way after a quarter second", 1.0f, 0.25, 75.0f},
        {"back at the centre after half a second", 1.0f, 0.5, 0.0f},
        {"and stays there, no overshoot", 1.0f, 0.75, 0.0f},
        {"paused: a thousand times slower", 0.001f, 0.5, 149.85f},
        {"paused: half way after 250 s", 0.001f, 250.0, 75.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        WheelFixture w;
        w.turn(150.0f);
        w.f.scene.setTimeScale(c.timeScale);
        w.wheel->Wheelbeingheld = false;  // let go without a last drag step
        w.f.scene.advance(c.seconds);
        EXPECT_NEAR(w.wheel->WheelAngle, c.angle, 0.05f);
        EXPECT_NEAR(w.wheel->steerOutput, c.angle / 200.0f, 0.001f);
    }
}

TEST(UISteeringWheelController, LettingGoTakesTheReleasePointAsALastDrag) {
    WheelFixture w;
    w.turn(60.0f);
    Input::touchUp(kFinger, WheelFixture::at(70.0f));
    w.f.scene.runFrames(1);
    EXPECT_FALSE(w.wheel->Wheelbeingheld);
    EXPECT_NEAR(w.wheel->WheelAngle, 70.0f - 300.0f / 60.0f, 0.01f)
        << "turned by the release point, then one frame of spring back";
}

TEST(UISteeringWheelController, ThePictureShowsTheValueOfTheFrameBefore) {
    WheelFixture w;
    w.turn(90.0f);  // the last frame turned the value from 80 to 90 degrees
    EXPECT_NEAR(w.pictureAngle(), -80.0f, 0.01f) << "clockwise is a negative turn about z";
    w.f.scene.runFrames(1);
    EXPECT_NEAR(w.pictureAngle(), -90.0f, 0.01f) << "caught up one frame later";
}

TEST(UISteeringWheelController, TheFirstTouchEndsTheDrivingAndSteeringLessonsOnly) {
    using game::TutorialState;
    const struct {
        TutorialState step, after;
    } cases[] = {
        {TutorialState::DRIVE, TutorialState::NONE},
        {TutorialState::STEERING, TutorialState::NONE},
        {TutorialState::GEAR_SWITCH, TutorialState::GEAR_SWITCH},
        {TutorialState::CUSTOMIZE, TutorialState::CUSTOMIZE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        WheelFixture w;
        auto& tutorial = w.f.scene.add<game::TutorialManagerSc>("Tutorial");
        w.f.scene.addObject("Hud").addComponent<game::HudMenuManager>(
            [&](game::HudMenuManager& h) { h.tutorialManagerSc = &tutorial; });
        tutorial.SetSate(c.step);
        w.down(WheelFixture::at(30.0f));
        EXPECT_EQ(tutorial.currentTutorialState, c.after);
    }
}

}  // namespace
