// game/ui/VehicleMenuManagerOffRoad.cpp
#include "game/ui/VehicleMenuManagerOffRoad.h"

#include "engine/core/Log.h"
#include "game/ui/AdRewardScreens.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"
#include "game/ui/VehicleMenuManager.h"

namespace game {

namespace {

// Swaps showroom vehicles on the spot and mirrors the choice into the live profile. Both browse
// buttons go through browse, which blocks further browsing until a delayed makeMoveAble;
// refreshContent then sets the lock, buy and play widgets from the record of currentCar. The
// profile may be absent, so each use of playerData is guarded.
constexpr float kNextLockOut = 0.25f;     // s of scaled time
constexpr float kPreviousLockOut = 0.2f;  // s of scaled time
constexpr float kShowLift = 0.2f;         // m up each time a vehicle is shown

}  // namespace

void VehicleMenuManagerOffRoad::onEnable() {
    playerData = liveProfile();
    // Replaces the default of 5, so that wrapping follows the vehicles the scene really lists.
    maxCars = static_cast<std::int32_t>(GarageCars.size());
    if (!playerData) {
        return;
    }
    currentCar = playerData->CurrentSelectedVehicle;
    const PlayerCar* selected = recordAt(playerData->CarsList, currentCar);
    // With LastUnlockedModernLevel at 5, a vehicle of UnlockLevel 5 falls back and one of
    // UnlockLevel 4 stays selected.
    if (selected && selected->UnlockLevel >= playerData->LastUnlockedModernLevel) {
        currentCar = playerData->LastUnlockedVehicle;
        playerData->CurrentSelectedVehicle = currentCar;
    }
    if (engine::SceneObject* car = garageCar(currentCar)) {
        car->setActive(true);
    }
    refreshContent();
}

void VehicleMenuManagerOffRoad::onDisable() {
    if (engine::SceneObject* car = garageCar(currentCar)) {
        car->setActive(false);
    }
}

engine::SceneObject* VehicleMenuManagerOffRoad::garageCar(std::int32_t number) const {
    // Vehicle numbers start at 1: number 3 reads index 2, while 0 or one past the count gives
    // nullptr.
    if (number < 1 || number > static_cast<std::int32_t>(GarageCars.size())) {
        return nullptr;
    }
    return GarageCars[static_cast<std::size_t>(number) - 1].get();
}

void VehicleMenuManagerOffRoad::loadNextCar() {
    browse(nextCarNumber(currentCar, maxCars), kNextLockOut);
}

void VehicleMenuManagerOffRoad::loadPreviousCar() {
    browse(previousCarNumber(currentCar, maxCars), kPreviousLockOut);
}

void VehicleMenuManagerOffRoad::makeMoveAble() {
    isMoveAble = true;
}

void VehicleMenuManagerOffRoad::browse(std::int32_t nextCar, float lockOut) {
    // An empty garage has maxCars 0 and stops here, before any state changes.
    if (!isMoveAble || maxCars < minCars) {
        return;
    }
    isMoveAble = false;
    invoke("makeMoveAble", lockOut, [this] { makeMoveAble(); });
    previousCar = currentCar;
    currentCar = nextCar;
    // Hide before show: in a garage of one vehicle both numbers are 1, and the opposite order
    // would leave it hidden.
    if (engine::SceneObject* car = garageCar(previousCar)) {
        car->setActive(false);
    }
    showCar(currentCar);
    if (playerData) {
        playerData->CurrentSelectedVehicle = currentCar;
    }
    refreshContent();
}

void VehicleMenuManagerOffRoad::showCar(std::int32_t number) {
    engine::SceneObject* car = garageCar(number);
    if (!car) {
        engine::Log::warn("VehicleMenuManagerOffRoad \"" + owner().path() +
                          "\": no showroom vehicle for vehicle " + std::to_string(number));
        return;
    }
    car->transform().translate({0.0f, kShowLift, 0.0f}, engine::Space::WORLD);
    car->setActive(true);
}

void VehicleMenuManagerOffRoad::refreshContent() {
    // Tries again when the profile was not there on enabling.
    if (!playerData) {
        playerData = liveProfile();
    }
    // Cleared first, so an unlocked vehicle or one without a record shows no price left from the
    // last one.
    if (CarUnlockCondition) {
        CarUnlockCondition->text.clear();
    }
    const PlayerCar* car = playerData ? recordAt(playerData->CarsList, currentCar) : nullptr;
    if (!car) {
        return;
    }
    setShown(Playbutton, !car->isLocked);
    setShown(BuyButton, car->isLocked);
    setShown(carLock, car->isLocked);
    if (car->isLocked) {
        setLabel(CarUnlockCondition, car->UnlockPrice);
    }
}

void VehicleMenuManagerOffRoad::Unlock() {
    PlayerCar* car = playerData ? recordAt(playerData->CarsList, currentCar) : nullptr;
    if (!car) {
        return;
    }
    payVehicleUnlock(*playerData, *car);
    // Saved after paying, so the stored profile holds both the spent gold and the unlock.
    saveProfile();
    if (menuManger) {
        menuManger->RefreshData();
    }
    refreshContent();
    // The "Unlock" event waits for the analytics forwarder.
}

void VehicleMenuManagerOffRoad::ShowRewardedAdd() {
    askForRewardedVideo();  // no purpose: the menu's gold reward
}

}  // namespace game
