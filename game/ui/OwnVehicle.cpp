// game/ui/OwnVehicle.cpp
#include "game/ui/OwnVehicle.h"

#include "engine/storage/KeyValueStore.h"
#include "game/core/PlayerDataSerializeable.h"
#include "game/ui/MenuHelpers.h"

namespace game {

namespace {

bool isUnlockedCar(const PlayerDataSerializeable& data, std::int32_t number) {
    const PlayerCar* car = recordAt(data.CarsList, number);
    return car && !car->isLocked;
}

}  // namespace

void rememberOwnVehicle(const PlayerDataSerializeable& data) {
    if (isUnlockedCar(data, data.CurrentSelectedVehicle)) {
        engine::KeyValueStore::shared().setInt(kOwnVehicleKey, data.CurrentSelectedVehicle);
    }
}

bool restoreOwnVehicle(PlayerDataSerializeable& data) {
    const PlayerCar* selected = recordAt(data.CarsList, data.CurrentSelectedVehicle);
    if (!selected || !selected->isLocked) {
        return false;  // a number without a car is the gate's to report
    }
    std::int32_t choice = engine::KeyValueStore::shared().getInt(kOwnVehicleKey, 0);
    for (std::int32_t number = static_cast<std::int32_t>(data.CarsList.size());
         !isUnlockedCar(data, choice) && number >= 1; --number) {
        choice = number;
    }
    if (!isUnlockedCar(data, choice)) {
        return false;  // no car is unlocked: the unlock gate is the only way on
    }
    data.CurrentSelectedVehicle = choice;
    saveProfile();
    return true;
}

}  // namespace game
