// game/ui/SettingMenuManger.h
// The settings popup: the sound and quality toggles follow the profile when it opens; a sound
// change applies and saves at once, a quality change first shows its notice for one second of
// real time (so it also completes while the game is paused).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

class SettingMenuManger final : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggleSound;              ///< optional
    engine::Ref<engine::Toggle> toggleQuality;            ///< optional
    engine::Ref<engine::SceneObject> qualityDialog;       ///< notice while quality changes
    engine::Ref<engine::SceneObject> highQualityWarning;  ///< part of it, when switching on

    /// The sound toggle changed: master volume 1 or 0, saved.
    void ToggleSound();
    /// The quality toggle changed: the notice now, the change after a second of real time.
    void ToggleQuality();
    /// Applies the quality toggle's state (preset 4 or 1), closes the notice and saves.
    void changeQuality();
    /// One second of real time, checked every frame, then changeQuality().
    engine::Routine DecrementCount();

private:
    void onEnable() override;
};

}  // namespace game
