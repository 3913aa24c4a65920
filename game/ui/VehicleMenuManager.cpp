// game/ui/VehicleMenuManager.cpp
// [SECTION] Rules
// [SECTION] Opening and closing
// [SECTION] Browsing and the change-over
// [SECTION] Prices, buttons and bars
// [SECTION] Purchases
#include "game/ui/VehicleMenuManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/AdRewardScreens.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"
#include "game/ui/OwnVehicle.h"

namespace game {

namespace {

constexpr float kBrowseLockOut = 1.5f;  // s of scaled time between two changes
constexpr float kArrivedWithin = 2.0f;  // m from the target: the leaving vehicle has left
constexpr float kTurnRate = 6.0f;       // 1/s: how quickly a leaving vehicle swings to the exit

void fillBars(const std::vector<engine::Ref<engine::Image>>& bars, float rating, float maximum) {
    const float now = std::clamp(rating / maximum, 0.0f, 1.0f);
    const float next = std::clamp(upgradedRating(rating) / maximum, 0.0f, 1.0f);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i]) {
            bars[i]->fillAmount = i == 1 ? now : next;
        }
    }
}

}  // namespace

// [SECTION] Rules

std::int32_t nextCarNumber(std::int32_t current, std::int32_t count) {
    return current >= count ? VehicleMenuManager::minCars : current + 1;
}

std::int32_t previousCarNumber(std::int32_t current, std::int32_t count) {
    return current <= VehicleMenuManager::minCars ? count : current - 1;
}

void payVehicleUnlock(PlayerDataSerializeable& data, PlayerCar& car) {
    data.PlayerGold -= car.UnlockPrice;
    car.isLocked = false;
}

float upgradedRating(float rating) {
    return rating + rating * 10.0f / 100.0f;
}

// [SECTION] Opening and closing

void VehicleMenuManager::onEnable() {
    isMoveAble = true;
    playerData = liveProfile();
    if (!playerData) {
        return;
    }
    currentCar = playerData->CurrentSelectedVehicle;
    showCar(currentCar);
    refreshContent();
}

void VehicleMenuManager::onDisable() {
    // A change-over cut short ends here, so the next opening shows one vehicle only.
    if (move) {
        parkPreviousCar();
    }
    if (engine::SceneObject* car = garageCar(currentCar)) {
        if (target) {
            car->transform().setPosition(target->transform().position());
        }
        car->setActive(false);
    }
}

const PlayerCar* VehicleMenuManager::selectedCar() const {
    return playerData ? recordAt(playerData->CarsList, currentCar) : nullptr;
}

engine::SceneObject* VehicleMenuManager::garageCar(std::int32_t number) const {
    if (number < 1 || number > maxCars()) {
        return nullptr;
    }
    return GarageCars[static_cast<std::size_t>(number) - 1].get();
}

void VehicleMenuManager::showCar(std::int32_t number) {
    engine::SceneObject* car = garageCar(number);
    if (!car) {
        engine::Log::warn("VehicleMenuManager \"" + owner().path() +
                          "\": no showroom vehicle for vehicle " + std::to_string(number));
        return;
    }
    car->setActive(true);
    if (auto* animation = car->getComponent<engine::Animation>()) {
        animation->setEnabled(true);
        animation->play();
    }
}

// [SECTION] Browsing and the change-over

void VehicleMenuManager::loadNextCar() {
    browse(nextCarNumber(currentCar, maxCars()));
}

void VehicleMenuManager::loadPreviousCar() {
    browse(previousCarNumber(currentCar, maxCars()));
}

void VehicleMenuManager::makeMoveAble() {
    isMoveAble = true;
}

void VehicleMenuManager::browse(std::int32_t nextCar) {
    if (!isMoveAble || maxCars() < minCars) {
        return;  // ignored, not queued
    }
    isMoveAble = false;
    invoke("makeMoveAble", kBrowseLockOut, [this] { makeMoveAble(); });
    if (move) {
        parkPreviousCar();  // a slow drive-out still under way: no vehicle is left standing
        showCar(currentCar);
    }
    previousCar = currentCar;
    if (engine::SceneObject* leaving = garageCar(previousCar)) {
        // Its roll-in must not hold it on the turntable while it drives out.
        if (auto* animation = leaving->getComponent<engine::Animation>()) {
            animation->stop();
            animation->setEnabled(false);
        }
    }
    currentCar = nextCar;
    if (playerData) {
        playerData->CurrentSelectedVehicle = currentCar;  // saved with the next save
        rememberOwnVehicle(*playerData);
    }
    move = true;
    isReset = false;
    refreshContent();
}

void VehicleMenuManager::update() {
    if (!move) {
        return;
    }
    engine::SceneObject* leaving = garageCar(previousCar);
    if (!leaving || !target) {
        parkPreviousCar();
        showCar(currentCar);
        return;
    }
    const glm::vec3 from = leaving->transform().position();
    const glm::vec3 to = target->transform().position();
    if (glm::distance(from, to) < kArrivedWithin && !isReset) {
        parkPreviousCar();
        showCar(currentCar);
        return;
    }
    const glm::vec3 offset = to - from;
    const float step = speed * engine::Time::deltaTime();
    const float length = glm::length(offset);
    leaving->transform().setPosition(length <= step ? to : from + offset * (step / length));
    // It swings round to face the exit as it goes, as a driver would, rather than slide there.
    if (offset.x != 0.0f || offset.z != 0.0f) {
        const glm::quat facing =
            glm::angleAxis(std::atan2(offset.x, offset.z), glm::vec3(0.0f, 1.0f, 0.0f));
        const float blend = std::min(1.0f, kTurnRate * engine::Time::deltaTime());
        leaving->transform().setRotation(
            glm::slerp(leaving->transform().rotation(), facing, blend));
    }
}

void VehicleMenuManager::parkPreviousCar() {
    isReset = true;
    move = false;
    if (engine::SceneObject* leaving = garageCar(previousCar)) {
        leaving->transform().setPosition(parkingPoint);
        leaving->setActive(false);
    }
}

// [SECTION] Prices, buttons and bars

void VehicleMenuManager::refreshContent() {
    if (!playerData) {
        return;
    }
    const PlayerCar* car = recordAt(playerData->CarsList, currentCar);
    if (!car) {
        engine::Log::warn("VehicleMenuManager: the profile has no vehicle " +
                          std::to_string(currentCar));
        return;
    }
    const bool locked = car->isLocked;
    setShown(BuyButton, locked);
    setShown(carLock, locked);
    setShown(UpgradeButton, !locked && !car->isFullyUpgraded);
    setShown(FullyUpgradedButton, !locked && car->isFullyUpgraded);
    setLabel(BuyPrice, car->UnlockPrice);
    setLabel(UpgradePrice, car->UpgradePrice);
    fillBars(SpeedBars, car->Speed, MAX_SPEED);
    fillBars(AccBars, car->Acceleration, MAX_ACC);
    fillBars(CtrlBars, car->Control, MAX_CTRL);
    fillBars(N2oBars, car->N2O, MAX_N2O);
}

// [SECTION] Purchases

void VehicleMenuManager::Unlock() {
    PlayerCar* car = playerData ? recordAt(playerData->CarsList, currentCar) : nullptr;
    if (!car) {
        return;
    }
    payVehicleUnlock(*playerData, *car);
    saveProfile();
    rememberOwnVehicle(*playerData);
    if (menuManger) {
        menuManger->RefreshData();
    }
    refreshContent();
    // The "Unlock" event waits for the analytics forwarder.
}

void VehicleMenuManager::upgrade() {
    PlayerCar* car = playerData ? recordAt(playerData->CarsList, currentCar) : nullptr;
    if (!car) {
        return;
    }
    playerData->PlayerCash -= car->UpgradePrice;
    car->UpgradeLevel += 1;
    car->Speed = upgradedRating(car->Speed);
    car->Acceleration = upgradedRating(car->Acceleration);
    car->Control = upgradedRating(car->Control);
    car->N2O = upgradedRating(car->N2O);
    if (car->UpgradeLevel >= maxUpgradeLevel) {
        car->isFullyUpgraded = true;
    }
    saveProfile();
    if (menuManger) {
        menuManger->RefreshData();
    }
    refreshContent();
    // The "Upgrade" event waits for the analytics forwarder.
}

void VehicleMenuManager::ShowRewardedAdd() {
    askForRewardedVideo();  // no purpose: the menu's gold reward
}

}  // namespace game
