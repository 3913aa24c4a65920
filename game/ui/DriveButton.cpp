// game/ui/DriveButton.cpp
#include "game/ui/DriveButton.h"

#include "engine/ui/DragArea.h"
#include "engine/ui/Image.h"

namespace game {

bool DriveButton::isHeld() const {
    const engine::DragArea* area = getComponent<engine::DragArea>();
    // Without a DragArea the button simply never counts as held.
    return area && area->isHeld();
}

void DriveButton::update() {
    write(isHeld() ? 1.0f : 0.0f);
}

void DriveButton::onDisable() {
    // update() no longer runs once disabled, so a value of 1 would otherwise stay in force.
    write(0.0f);
}

void DriveButton::write(float value) const {
    if (engine::Image* image = face.get()) {
        image->color = value > 0.0f ? heldColor : idleColor;
    }
    // With no on-screen input in the scene, or no `input` chosen, only the face changes.
    if (platform::MobileDriveInput* target = platform::MobileDriveInput::instance;
        target && input) {
        target->*input = value;
    }
}

}  // namespace game
