// game/ui/SettingMenuManger.h
// The settings popup, in the menu and in a level: every control follows the stored settings when
// it opens; a change applies and is stored at once (sound, volumes, full screen, frame counter,
// on-screen control layout), except a quality change, which first shows its notice for one
// second of real time (so it also completes while the game is paused).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PlayerPreferences.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class SettingMenuManger final : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggleSound;              ///< optional
    engine::Ref<engine::Toggle> toggleQuality;            ///< optional: high quality on or off
    engine::Ref<engine::SceneObject> qualityDialog;       ///< notice while quality changes
    engine::Ref<engine::SceneObject> highQualityWarning;  ///< part of it, for presets 4 and up
    engine::Ref<engine::Text> qualityName;            ///< optional: the name of the preset chosen
    engine::Ref<engine::Slider> sliderMasterVolume;   ///< optional, 0 to 1
    engine::Ref<engine::Slider> sliderMusicVolume;    ///< optional, 0 to 1
    engine::Ref<engine::Slider> sliderEffectsVolume;  ///< optional, 0 to 1
    engine::Ref<engine::Toggle> toggleFullScreen;     ///< optional
    engine::Ref<engine::Toggle> toggleFps;            ///< optional: the frame counter shown
    engine::Ref<engine::SceneObject> fpsCounter;      ///< optional: the HUD's, in a level
    engine::Ref<engine::Text> controlName;            ///< optional: the on-screen layout chosen

    /// The sound toggle changed: master volume 1 or 0, saved.
    void ToggleSound();
    /// The quality toggle changed: the notice now, preset 4 or 1 after a second of real time.
    void ToggleQuality();
    /// Chooses the preset `steps` away from the one chosen (clamped to the engine's levels); a
    /// new choice shows the notice now and applies after a second of real time.
    void StepQuality(int steps);
    /// Applies the preset chosen last, closes the notice and saves.
    void changeQuality();
    /// One second of real time, checked every frame, then changeQuality().
    engine::Routine DecrementCount();

    /// The volume's slider moved: heard from the next frame and stored.
    void ChangeVolume(PlayerPreferences::Volume which);
    /// The full-screen toggle changed: the window follows and the choice is stored.
    void ToggleFullScreen();
    /// The frame-counter toggle changed: shown or hidden, saved in the profile.
    void ToggleFps();
    /// Moves the profile's on-screen control layout `steps` along 0 to 3 (round), saved.
    void StepControl(int steps);

private:
    void onEnable() override;
    void onDisable() override;
    void chooseQuality(int level);
    void showQualityName();
    void showControlName(std::int32_t layout);

    int m_chosenQuality = 0;  // the preset the notice is applying
    int m_screenWatch = -1;   // follows F11 and Alt+Enter while open
};

/// The name of an on-screen control layout (the profile's SelectedControl): "Buttons", "Tilt",
/// "Steering wheel", "Joystick"; another number says it is unknown.
std::string controlLayoutName(std::int32_t layout);

}  // namespace game
