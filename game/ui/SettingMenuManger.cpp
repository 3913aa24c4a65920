// game/ui/SettingMenuManger.cpp
#include "game/ui/SettingMenuManger.h"

#include "engine/audio/AudioListener.h"
#include "engine/system/Quality.h"
#include "engine/time/Time.h"
#include "engine/ui/Toggle.h"
#include "game/ui/MenuHelpers.h"

namespace game {

namespace {

constexpr double kNoticeTime = 1.0;  // s of real time
constexpr int kHighQualityLevel = 4;
constexpr int kLowQualityLevel = 1;

}  // namespace

void SettingMenuManger::onEnable() {
    const PlayerDataSerializeable* data = liveProfile();
    if (!data) {
        return;  // the toggles keep the scene's state
    }
    if (toggleSound) {
        toggleSound->setIsOnWithoutNotify(data->isSoundOn);
    }
    if (toggleQuality) {
        toggleQuality->setIsOnWithoutNotify(data->isHighQuality);
        setShown(qualityDialog, false);
    }
}

void SettingMenuManger::ToggleSound() {
    if (!toggleSound) {
        return;
    }
    const bool on = toggleSound->isOn();
    engine::AudioListener::setVolume(on ? 1.0f : 0.0f);
    if (PlayerDataSerializeable* data = liveProfile()) {
        data->isSoundOn = on;
        saveProfile();
    }
}

void SettingMenuManger::ToggleQuality() {
    setShown(qualityDialog, true);
    setShown(highQualityWarning, toggleQuality && toggleQuality->isOn());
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
    const bool on = toggleQuality && toggleQuality->isOn();
    engine::Quality::setLevel(on ? kHighQualityLevel : kLowQualityLevel);
    setShown(qualityDialog, false);
    if (PlayerDataSerializeable* data = liveProfile()) {
        data->isHighQuality = on;
        saveProfile();
    }
}

}  // namespace game
