// game/ui/DashboardGearButton.cpp
#include "game/ui/DashboardGearButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/vehicle/MobileDriveInput.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr glm::vec4 kDriveColor{0.27f, 0.73f, 0.38f, 1.0f};
constexpr glm::vec4 kReverseColor{0.90f, 0.29f, 0.26f, 1.0f};

}  // namespace

void DashboardGearButton::setGearToggle(bool on) {
    if (platform::MobileDriveInput* input = platform::MobileDriveInput::instance) {
        input->gearToggleOn = on;
    }
}

void DashboardGearButton::toggle() {
    setGearToggle(!m_showsDrive);
}

void DashboardGearButton::awake() {
    show(true);
}

void DashboardGearButton::lateUpdate() {
    const platform::VehicleController* car = platform::PlayerVehicles::active();
    if (!car) {  // before the spawn: nothing to show
        return;
    }
    const bool drive = car->targetGear() >= 0;
    show(drive);
    // A direction changed by another control, or a request the car did not obey (not yet under
    // the driver's gears, or not in the driver's hands): the toggle follows the car, so it never
    // stands for a direction the car is not in.
    setGearToggle(drive);
}

void DashboardGearButton::show(bool drive) {
    m_showsDrive = drive;
    if (engine::Text* text = directionText.get()) {
        text->text = drive ? "D" : "R";
    }
    if (engine::Image* image = face.get()) {
        image->color = drive ? kDriveColor : kReverseColor;
    }
}

}  // namespace game
