// game/ui/DriveButton.cpp
#include "game/ui/DriveButton.h"

#include "engine/ui/DragArea.h"

namespace game {

bool DriveButton::isHeld() const {
    const engine::DragArea* area = getComponent<engine::DragArea>();
    return area && area->isHeld();
}

void DriveButton::update() {
    write(isHeld() ? 1.0f : 0.0f);
}

void DriveButton::onDisable() {
    write(0.0f);
}

void DriveButton::write(float value) const {
    if (platform::MobileDriveInput* target = platform::MobileDriveInput::instance;
        target && input) {
        target->*input = value;
    }
}

}  // namespace game
