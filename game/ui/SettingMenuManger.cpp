// game/ui/SettingMenuManger.cpp
// [SECTION] Opening
// [SECTION] Sound and volumes
// [SECTION] Graphics
// [SECTION] Controls
#include "game/ui/SettingMenuManger.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/system/Quality.h"
#include "engine/system/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/MenuHelpers.h"
#include "platform/vehicle/VehicleSettings.h"

namespace game {

namespace {

constexpr double kNoticeTime = 1.0;  // s of real time
// Must match the cases of controlLayoutName: layouts are numbered 0 to 3, and StepControl wraps by
// this count.
constexpr std::int32_t kControlLayouts = 4;

void showVolume(const engine::Ref<engine::Slider>& slider, PlayerPreferences::Volume which) {
    if (slider) {
        slider->setValueWithoutNotify(PlayerPreferences::volume(which));
    }
}

}  // namespace

// [SECTION] Opening

void SettingMenuManger::onEnable() {
    showVolume(sliderMasterVolume, PlayerPreferences::Volume::MASTER);
    showVolume(sliderMusicVolume, PlayerPreferences::Volume::MUSIC);
    showVolume(sliderEffectsVolume, PlayerPreferences::Volume::EFFECTS);
    if (toggleFullScreen) {
        toggleFullScreen->setIsOnWithoutNotify(engine::Screen::fullScreen());
        // The watcher captures a copy of the reference, not this menu, and checks it on each call,
        // as the toggle may be gone by then.
        const engine::Ref<engine::Toggle> toggle = toggleFullScreen;
        // Full screen can change by other means than this toggle; the returned id is kept so that
        // onDisable can end the watch.
        m_screenWatch = engine::Screen::onFullScreenChanged([toggle](bool on) {
            if (toggle) {
                toggle->setIsOnWithoutNotify(on);
            }
        });
    }
    // Steps count from the level in force, so a choice that was never applied is dropped on
    // reopening.
    m_chosenQuality = PlayerPreferences::qualityLevel();
    showQualityName();
    const PlayerDataSerializeable* data = liveProfile();
    if (!data) {
        return;  // the toggles keep the scene's state
    }
    if (toggleSound) {
        toggleSound->setIsOnWithoutNotify(data->isSoundOn);
    }
    if (toggleQuality) {
        toggleQuality->setIsOnWithoutNotify(data->isHighQuality);
    }
    // Puts away a notice still up from an earlier opening.
    if (toggleQuality || qualityName) {
        setShown(qualityDialog, false);
    }
    if (toggleFps) {
        toggleFps->setIsOnWithoutNotify(data->isFpsOn);
    }
    showControlName(data->SelectedControl);
}

void SettingMenuManger::onDisable() {
    // A negative id means no watch is running; resetting it keeps the same id from being removed
    // twice.
    if (m_screenWatch >= 0) {
        engine::Screen::removeOnFullScreenChanged(m_screenWatch);
        m_screenWatch = -1;
    }
}

// [SECTION] Sound and volumes

void SettingMenuManger::ToggleSound() {
    if (!toggleSound) {
        return;
    }
    const bool on = toggleSound->isOn();
    // The sound changes even without a profile; only remembering the choice needs one.
    engine::AudioListener::setVolume(on ? 1.0f : 0.0f);
    if (PlayerDataSerializeable* data = liveProfile()) {
        data->isSoundOn = on;
        saveProfile();
    }
}

void SettingMenuManger::ChangeVolume(PlayerPreferences::Volume which) {
    // The order must follow the values of PlayerPreferences::Volume, since the enumerator is used
    // as the index.
    const engine::Ref<engine::Slider>* sliders[] = {&sliderMasterVolume, &sliderMusicVolume,
                                                    &sliderEffectsVolume};
    if (const engine::Slider* slider = sliders[static_cast<int>(which)]->get()) {
        PlayerPreferences::setVolume(which, slider->value());
    }
}

void SettingMenuManger::ToggleFullScreen() {
    if (toggleFullScreen) {
        PlayerPreferences::setFullScreen(toggleFullScreen->isOn());
    }
}

// [SECTION] Graphics

void SettingMenuManger::ToggleQuality() {
    // A missing toggle counts as off and chooses the low level.
    const bool on = toggleQuality && toggleQuality->isOn();
    chooseQuality(on ? PlayerPreferences::kHighQualityLevel : PlayerPreferences::kLowQualityLevel);
}

void SettingMenuManger::StepQuality(int steps) {
    const int level =
        std::clamp(m_chosenQuality + steps, engine::Quality::kLowest, engine::Quality::kHighest);
    // Steps stop at the lowest and highest level rather than wrapping; a step that goes nowhere
    // opens no notice.
    if (level != m_chosenQuality) {
        chooseQuality(level);
    }
}

// Only records the choice and shows the notice; changeQuality applies it when the countdown ends.
// The level is read at that moment, not when the countdown starts, so a step made in between is
// the one applied.
void SettingMenuManger::chooseQuality(int level) {
    m_chosenQuality = level;
    showQualityName();
    setShown(qualityDialog, true);
    setShown(highQualityWarning, level >= PlayerPreferences::kHighQualityLevel);
    startRoutine(DecrementCount());
}

engine::Routine SettingMenuManger::DecrementCount() {
    // Checked once per frame: the change lands in the first frame at or past the end.
    const double end = engine::Time::realtimeSinceStartup() + kNoticeTime;
    while (engine::Time::realtimeSinceStartup() < end) {
        co_await engine::NextFrame{};
    }
    changeQuality();
}

void SettingMenuManger::changeQuality() {
    PlayerPreferences::setQualityLevel(m_chosenQuality);  // saves isHighQuality with it
    setShown(qualityDialog, false);
}

void SettingMenuManger::showQualityName() {
    if (qualityName) {
        // Clamped before the cast, since a negative level would turn into a huge unsigned index.
        qualityName->text = std::string(engine::Quality::names()[static_cast<std::size_t>(
            std::clamp(m_chosenQuality, engine::Quality::kLowest, engine::Quality::kHighest))]);
    }
}

void SettingMenuManger::ToggleFps() {
    if (!toggleFps) {
        return;
    }
    const bool on = toggleFps->isOn();
    // The counter appears or goes at once, with or without a profile to store the choice in.
    setShown(fpsCounter, on);
    if (PlayerDataSerializeable* data = liveProfile()) {
        data->isFpsOn = on;
        saveProfile();
    }
}

// [SECTION] Controls

void SettingMenuManger::StepControl(int steps) {
    PlayerDataSerializeable* data = liveProfile();
    if (!data) {
        return;
    }
    // A stored number outside 0 to 3 is first brought to the nearest layout, and the step counts
    // from there.
    const std::int32_t from = std::clamp(data->SelectedControl, 0, kControlLayouts - 1);
    // Wraps both ways. The remainder of a negative number is negative in C++, hence the added
    // count: from 0 a step of -1 gives -1, then 3; from 3 a step of 1 gives 0.
    data->SelectedControl = ((from + steps) % kControlLayouts + kControlLayouts) % kControlLayouts;
    platform::VehicleSettings::setMobileController(data->SelectedControl);  // a level shows it now
    saveProfile();
    showControlName(data->SelectedControl);
}

void SettingMenuManger::showControlName(std::int32_t layout) {
    if (controlName) {
        controlName->text = controlLayoutName(layout);
    }
}

std::string controlLayoutName(std::int32_t layout) {
    switch (layout) {
        case 0:
            return "Buttons";
        case 1:
            return "Tilt";
        case 2:
            return "Steering wheel";
        case 3:
            return "Joystick";
        default:
            // StepControl stays within 0 to 3, but onEnable passes the stored number unchecked, so
            // an odd one is shown as it is, such as "Unknown (7)".
            return "Unknown (" + std::to_string(layout) + ")";
    }
}

}  // namespace game
