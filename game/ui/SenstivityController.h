// game/ui/SenstivityController.h
// The steering sensitivity slider of the settings: it shows the profile's sensitivity when the
// settings open and applies a new one to the steering at once, whichever scheme drives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

/// The steering sensitivity in force from now on: the HUD's copy and the cars' steering.
void applySteeringSensitivity(float value);

class SenstivityController final : public engine::Component {
public:
    float Value = 1.0f;                  ///< 0.3 to 1
    engine::Ref<engine::Slider> slider;  ///< shows Value as the settings open; optional

    /// The slider's change event: the profile and the steering take `value` at once. The profile
    /// is saved as the settings close, not on each step of a drag.
    void OnValueChanged(float value);

private:
    void onEnable() override;
    void onDisable() override;

    bool m_changed = false;
};

}  // namespace game
