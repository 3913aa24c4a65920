// tests/game/ui/SettingsRestartTest.cpp
// Every setting of the settings popup applied at once, kept across a restart of the game on the
// same data folder and applied again at the next start, and the window's full-screen keys
// stored and followed by an open popup.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/system/Quality.h"
#include "engine/system/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerPreferences.h"
#include "game/ui/ClassWideState.h"
#include "game/ui/SettingMenuManger.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

using game::PlayerPreferences;
using Volume = PlayerPreferences::Volume;

// What the engine holds at program start, before the game applies anything stored.
void engineAtProgramStart() {
    engine::AudioListener::setVolume(1.0f);
    engine::AudioListener::setMasterGain(1.0f);
    engine::AudioListener::setBusGain(engine::AudioBus::MUSIC, 1.0f);
    engine::AudioListener::setBusGain(engine::AudioBus::EFFECTS, 1.0f);
    engine::Screen::setFullScreen(false);
    engine::Quality::setLevel(engine::Quality::kDefault);
}

// The popup's controls, as a test presses them.
struct Popup {
    engine::SceneObject* root = nullptr;
    game::SettingMenuManger* manager = nullptr;
    engine::Slider* volumes[3] = {};
    engine::Toggle* fullScreen = nullptr;
    engine::Toggle* fps = nullptr;
    engine::Text* quality = nullptr;
    engine::Text* control = nullptr;
    engine::SceneObject* fpsCounter = nullptr;
};

class EverySetting : public test::MenuScreenFixture {
protected:
    EverySetting() { engineAtProgramStart(); }
    ~EverySetting() override { engineAtProgramStart(); }

    Popup openPopup() {
        Popup p;
        p.root = &shutObject("SettingMenu");
        for (engine::Slider*& slider : p.volumes) {
            slider = &scene.addObject("Volume", p.root).addComponent<engine::Slider>();
        }
        p.fullScreen = &scene.addObject("FullScreen", p.root).addComponent<engine::Toggle>();
        p.fps = &scene.addObject("ShowFps", p.root).addComponent<engine::Toggle>();
        p.quality = &scene.addObject("Quality", p.root).addComponent<engine::Text>();
        p.control = &scene.addObject("Controls", p.root).addComponent<engine::Text>();
        p.fpsCounter = &scene.addObject("Fps", p.root);
        p.fpsCounter->setActive(false);
        engine::SceneObject& dialog = scene.addObject("QualityDialog", p.root);
        p.manager = &p.root->addComponent<game::SettingMenuManger>([&](auto& s) {
            s.sliderMasterVolume = p.volumes[0];
            s.sliderMusicVolume = p.volumes[1];
            s.sliderEffectsVolume = p.volumes[2];
            s.toggleFullScreen = p.fullScreen;
            s.toggleFps = p.fps;
            s.fpsCounter = p.fpsCounter;
            s.qualityName = p.quality;
            s.controlName = p.control;
            s.qualityDialog = &dialog;
        });
        p.root->setActive(true);
        return p;
    }

    void closeGame(const Popup& popup) {
        scene.world().destroy(*popup.root);
        scene.world().destroy(game::PlayerDataController::Instance->owner());
        scene.runFrames(1);
        game::resetClassWideState();  // closes the store, as the end of the process does
        engineAtProgramStart();
    }

    // The game ends and starts again on the same data folder: the start applies what was
    // stored, the profile owner loads its file, the menu applies the quality as it opens and
    // the popup opens again.
    Popup restart(const Popup& before) {
        closeGame(before);
        PlayerPreferences::applyStored();
        addMenuProfile();
        PlayerPreferences::applyQuality();
        return openPopup();
    }
};

struct Case {
    const char* why;
    std::function<void(Popup&)> change;
    std::function<void()> expectApplied;            // at once, and again after the restart
    std::function<void(const Popup&)> expectShown;  // by the reopened popup
};

Case volumeCase(const char* why, Volume which, float value, std::function<float()> gain) {
    const int i = static_cast<int>(which);
    return {why,
            [=](Popup& p) {
                p.volumes[i]->setValue(value);
                p.manager->ChangeVolume(which);
            },
            [=] { EXPECT_FLOAT_EQ(gain(), value); },
            [=](const Popup& p) { EXPECT_FLOAT_EQ(p.volumes[i]->value(), value); }};
}

TEST_F(EverySetting, IsAppliedAtOnceKeptAcrossARestartAndAppliedAtTheNextStart) {
    using engine::AudioBus;
    using engine::AudioListener;
    const Case cases[] = {
        volumeCase("master volume", Volume::MASTER, 0.3f,
                   [] { return AudioListener::masterGain(); }),
        volumeCase("music volume", Volume::MUSIC, 0.2f,
                   [] { return AudioListener::busGain(AudioBus::MUSIC); }),
        volumeCase("effects volume", Volume::EFFECTS, 0.6f,
                   [] { return AudioListener::busGain(AudioBus::EFFECTS); }),
        {"full screen: the window opens so next time",
         [](Popup& p) {
             p.fullScreen->setIsOn(true);
             p.manager->ToggleFullScreen();
         },
         [] { EXPECT_TRUE(engine::Screen::fullScreen()); },
         [](const Popup& p) { EXPECT_TRUE(p.fullScreen->isOn()); }},
        {"a quality preset, after its notice; the profile's flag follows",
         [this](Popup& p) {
             // From the machine's default, a new profile's (High without a renderer).
             p.manager->StepQuality(4 - engine::Quality::defaultLevel());
             scene.advance(1.1);
         },
         [this] {
             EXPECT_EQ(engine::Quality::level(), 4);
             EXPECT_TRUE(savedProfile().isHighQuality);
         },
         [](const Popup& p) { EXPECT_EQ(p.quality->text, "Very High"); }},
        {"the frame counter, shown at once",
         [](Popup& p) {
             p.fps->setIsOn(true);
             p.manager->ToggleFps();
             EXPECT_TRUE(p.fpsCounter->activeSelf());
         },
         [this] { EXPECT_TRUE(savedProfile().isFpsOn); },
         [](const Popup& p) { EXPECT_TRUE(p.fps->isOn()); }},
        {"the on-screen control layout, round from the last to the first",
         [](Popup& p) { p.manager->StepControl(2); },  // from 2, a new profile's
         [this] { EXPECT_EQ(savedProfile().SelectedControl, 0); },
         [](const Popup& p) { EXPECT_EQ(p.control->text, "Buttons"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        addMenuProfile();
        Popup popup = openPopup();
        c.change(popup);
        c.expectApplied();
        const Popup reopened = restart(popup);
        c.expectApplied();
        c.expectShown(reopened);
        closeGame(reopened);  // the next case starts from a new player's data folder
        std::filesystem::remove(folder / "GameState.Gd");
        std::filesystem::remove(folder / "prefs.sqlite3");
    }
}

TEST_F(EverySetting, TheFullScreenKeysAreStoredAndAnOpenPopupFollowsThem) {
    PlayerPreferences::applyStored();
    addMenuProfile();
    const Popup popup = openPopup();
    engine::Screen::setFullScreen(true);  // as F11 or Alt+Enter in the window
    EXPECT_TRUE(popup.fullScreen->isOn());
    engine::KeyValueStore::closeShared();
    EXPECT_TRUE(PlayerPreferences::fullScreen());
}

}  // namespace
