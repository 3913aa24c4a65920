// game/ui/DriveButton.h
// An on-screen button held to drive (gas, brake, steer left or right, handbrake): while a finger
// or the mouse holds it down, the value it stands for is 1, else 0. Needs an engine::DragArea on
// its object, which makes the object a pointer target and knows whether it is held.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/vehicle/MobileDriveInput.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class DriveButton final : public engine::Component {
public:
    /// The value of the scene's on-screen input this button sets, e.g. &MobileDriveInput::gasInput.
    float platform::MobileDriveInput::*input = nullptr;
    engine::Ref<engine::Image> face;  ///< shows `heldColor` while held, else `idleColor`; optional
    glm::vec4 idleColor{1.0f};
    glm::vec4 heldColor{1.0f};

    bool isHeld() const;

private:
    void update() override;
    void onDisable() override;  ///< a hidden button lets go
    void write(float value) const;
};

}  // namespace game
