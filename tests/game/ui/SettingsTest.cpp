// tests/game/ui/SettingsTest.cpp
// The settings popup and the control layout: toggles that follow the profile, sound applied and
// saved at once, quality applied after its one-second notice of real time, even while paused.
#include <gtest/gtest.h>

#include "engine/system/Quality.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SettingMenuManger.h"
#include "game/ui/UINewSetting.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

// Drives the settings popup's sound and quality toggles, and the mirrored control layout, on the
// menu fixture's scene. A test prepares the profile first and adds the component under test
// afterwards, because the stored flags are taken over when that component comes up. It then sets a
// toggle, calls the manager's handler itself and compares the engine's static state and the saved
// profile with what the toggle asked for.
class Settings : public test::MenuScreenFixture {
protected:
    Settings() { engine::Quality::setLevel(engine::Quality::kDefault); }
    ~Settings() override { engine::Quality::setLevel(engine::Quality::kDefault); }

    game::SettingMenuManger& addPopup() {
        engine::SceneObject& popup = shutObject("SettingMenu");
        sound = &scene.addObject("Sound", &popup).addComponent<engine::Toggle>();
        quality = &scene.addObject("Quality", &popup).addComponent<engine::Toggle>();
        dialog = &scene.addObject("QualityDialog", &popup);
        warning = &scene.addObject("HighQualityWarning", dialog);
        // The fields are filled in before the popup is activated below, so the manager never opens
        // with its toggles unset.
        auto& settings = popup.addComponent<game::SettingMenuManger>([&](auto& s) {
            s.toggleSound = sound;
            s.toggleQuality = quality;
            s.qualityDialog = dialog;
            s.highQualityWarning = warning;
        });
        popup.setActive(true);
        return settings;
    }

    engine::Toggle* sound = nullptr;
    engine::Toggle* quality = nullptr;
    engine::SceneObject* dialog = nullptr;
    engine::SceneObject* warning = nullptr;
};

TEST_F(Settings, TheSoundToggleFollowsTheProfileAndSwitchingItOnIsHeardAndSaved) {
    addMenuProfile().isSoundOn = false;
    // Starting from silence, the 1.0 expected below can only come from ToggleSound.
    engine::AudioListener::setVolume(0.0f);
    auto& settings = addPopup();
    EXPECT_FALSE(sound->isOn());
    sound->setIsOn(true);
    settings.ToggleSound();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(savedProfile().isSoundOn);
}

TEST_F(Settings, WithoutAProfileTheTogglesKeepTheScenesState) {
    auto& settings = addPopup();
    (void)settings;
    EXPECT_TRUE(sound->isOn());
    // With a profile, opening the popup hides this dialog, as the next test checks.
    EXPECT_TRUE(dialog->activeSelf()) << "left as the scene has it";
}

TEST_F(Settings, AQualityChangeShowsItsNoticeAndAppliesAfterOneSecondOfRealTime) {
    struct Case {
        const char* why;
        bool on;
        int preset;
    };
    for (const Case& c : {Case{"switching high quality on warns", true, 4},
                          Case{"switching it off does not", false, 1}}) {
        SCOPED_TRACE(c.why);
        // The profile starts at the opposite value, so each case is a real change.
        addMenuProfile().isHighQuality = !c.on;
        scene.setTimeScale(0.001f);  // opened from the pause screen
        auto& settings = addPopup();
        EXPECT_FALSE(dialog->activeSelf());
        quality->setIsOn(c.on);
        settings.ToggleQuality();
        EXPECT_TRUE(dialog->activeSelf());
        EXPECT_EQ(warning->activeSelf(), c.on);
        // The two steps end at 0.95 s and 1.05 s, either side of the one-second mark; at this time
        // scale they are about a thousandth of a second of game time.
        scene.advance(0.95);
        EXPECT_EQ(engine::Quality::level(), engine::Quality::kDefault) << "not yet";
        scene.advance(0.1);
        EXPECT_EQ(engine::Quality::level(), c.preset);
        EXPECT_FALSE(dialog->activeSelf());
        EXPECT_EQ(savedProfile().isHighQuality, c.on);
        // The first case leaves preset 4 behind, which would fail the second case's "not yet"
        // check.
        engine::Quality::setLevel(engine::Quality::kDefault);
    }
}

TEST_F(Settings, TheMirroredLayoutHidesTheNormalOne) {
    for (bool flipped : {false, true}) {
        addMenuProfile().isFlipedUI = flipped;
        engine::SceneObject& normal = scene.addObject("DefaultControls");
        scene.addObject("Controls").addComponent<game::UINewSetting>([&](game::UINewSetting& u) {
            u.defaultControlls = &normal;
        });
        // No frame runs before this check, so the layout has to be applied while the component is
        // being added.
        EXPECT_EQ(normal.activeSelf(), !flipped);
    }
}

}  // namespace
