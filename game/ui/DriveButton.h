// game/ui/DriveButton.h
// An on-screen button held to drive (gas, brake, steer left or right, handbrake): while a finger
// or the mouse holds it down, the value it stands for is 1, else 0. Needs an engine::DragArea on
// its object, which makes the object a pointer target and knows whether it is held.
#pragma once

#include "engine/core/Component.h"
#include "platform/vehicle/MobileDriveInput.h"

namespace game {

class DriveButton final : public engine::Component {
public:
    /// The value of the scene's on-screen input this button sets, e.g. &MobileDriveInput::gasInput.
    float platform::MobileDriveInput::*input = nullptr;

    bool isHeld() const;

private:
    void update() override;
    void onDisable() override;  ///< a hidden button lets go
    void write(float value) const;
};

}  // namespace game
