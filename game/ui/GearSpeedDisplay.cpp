// game/ui/GearSpeedDisplay.cpp
#include "game/ui/GearSpeedDisplay.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

// The order of the tests matters: neutral hides whatever gear is engaged, and reverse is tested
// before the automatic mode, so an automatic car backing up reads "R" rather than "D".
std::string gearLabel(const platform::VehicleController& car) {
    if (car.neutralGear) {
        return "N";
    }
    if (car.currentGear() < 0) {
        return "R";
    }
    if (car.gearMode == platform::GearMode::AUTOMATIC) {
        return "D";
    }
    // Forward gears count from 0, so gear 0 is shown as "1".
    return std::to_string(car.currentGear() + 1);
}

std::string speedLabel(float kmh) {
    // The sign is dropped before rounding: -12.4 reads "12 km/h".
    return std::to_string(static_cast<int>(std::lround(std::fabs(kmh)))) + " km/h";
}

void GearSpeedDisplay::update() {
    const platform::VehicleController* car = platform::PlayerVehicles::active();
    if (!car) {  // before the spawn, or in draw-and-play before the run
        return;
    }
    if (engine::Text* gear = gearText.get()) {
        gear->text = gearLabel(*car);
    }
    if (engine::Text* speed = speedText.get()) {
        speed->text = speedLabel(car->speed());
    }
}

}  // namespace game
