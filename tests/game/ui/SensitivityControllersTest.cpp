// tests/game/ui/SensitivityControllersTest.cpp
// The settings' two sensitivity sliders: the steering one shows the profile's value (never below
// 0.3) and puts a change in force at once; the camera one turns the menu's orbit camera. Both
// keep the profile and save it as the settings close, not on every step of a drag.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/camera/OrbitCameraMenu.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/SensitivityController2.h"
#include "game/ui/SenstivityController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using platform::VehicleSettings;

// Each test builds a shut settings object with a slider below it and one controller on it, opens
// it so that the controller loads its value into the slider, then moves the slider. A steering
// change reaches the profile in memory, HudMenuManager::sensitivity and the vehicle settings; a
// camera change reaches the profile and the orbit camera's two speeds. The stored profile follows
// only when the settings close, which is why the tests compare it separately, before and after
// close().
class Sensitivities : public test::LevelScreenFixture {
protected:
    // A settings popup, shut, holding `T` and a slider from `low` to `high`.
    template <class T>
    T& popup(float low, float high) {
        settings = &scene.addObject("Settings");
        settings->setActive(false);
        slider = &scene.addObject("Slider", settings)
                      .addComponent<engine::Slider>([&](engine::Slider& s) {
                          s.minValue = low;
                          s.maxValue = high;
                      });
        // The controller comes back without its slider. The test has to assign it before open(),
        // when the value is first shown.
        return settings->addComponent<T>();
    }
    void open() {
        settings->setActive(true);
        scene.runFrames(1);
    }
    void close() {
        settings->setActive(false);
        scene.runFrames(1);
    }

    engine::SceneObject* settings = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(Sensitivities, SteeringShowsTheProfilesValueNeverBelowTheLeast) {
    struct Case {
        const char* why;
        bool profile;
        float stored, shown;
    };
    const Case cases[] = {
        // the owner, once made, stays: the case without one comes first
        {"without a profile owner: its own value, 1", false, 0.5f, 1.0f},
        {"as stored", true, 0.8f, 0.8f},
        {"a stored value below the least is raised to it", true, 0.1f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Takes the owner already in the scene if there is one, so the second case with a profile
        // does not add another.
        if (c.profile) {
            (game::PlayerDataController::Instance ? game::PlayerDataController::Instance->playerData
                                                  : addProfile())
                .SensivityValue = c.stored;
        }
        auto& steering = popup<game::SenstivityController>(0.3f, 1.0f);
        steering.slider = *slider;
        open();
        // The value must agree in all four places. A stored 0.1 is raised to 0.3 in each of them,
        // and without a profile the 0.5 in the table goes unused and each holds 1.
        EXPECT_FLOAT_EQ(steering.Value, c.shown);
        EXPECT_FLOAT_EQ(slider->value(), c.shown);
        EXPECT_FLOAT_EQ(game::HudMenuManager::sensitivity, c.shown);
        EXPECT_FLOAT_EQ(VehicleSettings::steeringSensitivity(), c.shown) << "the cars steer so";
        // Class-wide values outlive a case, and resetting them keeps one from passing on what the
        // last one left behind.
        game::resetClassWideState();
    }
}

TEST_F(Sensitivities, ASteeringChangeIsInForceAtOnceAndSavedAsTheSettingsClose) {
    game::PlayerDataSerializeable& profile = addProfile();
    auto& steering = popup<game::SenstivityController>(0.3f, 1.0f);
    steering.slider = *slider;
    // The steering controller hears of a change through this listener, so without it setValue
    // would move only the slider.
    slider->onValueChanged.add([&steering](float v) { steering.OnValueChanged(v); });
    open();
    slider->setValue(0.45f);
    EXPECT_FLOAT_EQ(profile.SensivityValue, 0.45f);
    EXPECT_FLOAT_EQ(VehicleSettings::steeringSensitivity(), 0.45f);
    EXPECT_FLOAT_EQ(game::HudMenuManager::sensitivity, 0.45f);
    // The stored value is still the 1 from before, while the profile in memory already holds 0.45.
    EXPECT_FLOAT_EQ(savedProfile().SensivityValue, 1.0f) << "not saved on each step of a drag";
    close();
    EXPECT_FLOAT_EQ(savedProfile().SensivityValue, 0.45f);
}

TEST_F(Sensitivities, TheCameraSliderTurnsTheMenuCameraAndIsSavedAsTheSettingsClose) {
    game::PlayerDataSerializeable& profile = addProfile();
    profile.SensitivityValue2 = 1.5f;
    engine::SceneObject& camera = scene.addObject("Main Camera");
    // The controller is handed only its slider, so it has to find this camera by itself.
    camera.setTag("MainCamera");
    auto& orbit = camera.addComponent<game::OrbitCameraMenu>(
        [&](game::OrbitCameraMenu& o) { o.target = scene.addObject("Car"); });
    auto& cameraSetting = popup<game::SensitivityController2>(0.2f, 2.0f);
    cameraSetting.slr = *slider;
    open();
    EXPECT_FLOAT_EQ(slider->value(), 1.5f) << "the slider shows the profile's value";
    slider->setValue(0.5f);
    // No listener is attached in this test, so the controller must pick up the slider's new value
    // as frames run.
    scene.runFrames(3);
    EXPECT_FLOAT_EQ(orbit.xSpeed, 0.5f);
    EXPECT_FLOAT_EQ(orbit.ySpeed, 0.5f);
    EXPECT_FLOAT_EQ(profile.SensitivityValue2, 0.5f);
    // Three frames have passed with 0.5 in memory, and the stored value has not moved from 1. Only
    // closing the settings writes it.
    EXPECT_FLOAT_EQ(savedProfile().SensitivityValue2, 1.0f) << "no save every frame";
    close();
    EXPECT_FLOAT_EQ(savedProfile().SensitivityValue2, 0.5f);
}

}  // namespace
