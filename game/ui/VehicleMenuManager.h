// game/ui/VehicleMenuManager.h
// The garage: browses the vehicles one at a time in the showroom (the one leaving drives out to
// the exit before the next rolls in), shows the selected vehicle's prices and rating bars, buys
// a locked vehicle with gold and upgrades an owned one with cash (each upgrade +10 % on every
// rating, five at most).
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MainMenuManager;
struct PlayerCar;
struct PlayerDataSerializeable;

class VehicleMenuManager final : public engine::Component {
public:
    // [SECTION] Scene settings
    /// One showroom vehicle per vehicle number, at number - 1, each with an engine::Animation
    /// whose default clip brings it onto the turntable.
    std::vector<engine::Ref<engine::SceneObject>> GarageCars;
    engine::Ref<MainMenuManager> menuManger;  ///< refreshes the gold display
    engine::Ref<engine::SceneObject> carLock;
    engine::Ref<engine::SceneObject> target;         ///< where the leaving vehicle drives to
    float speed = 1.0f;                              ///< m/s of the leaving vehicle
    glm::vec3 parkingPoint{-24.36f, 1.51f, 13.45f};  ///< world, where a vehicle that left waits
    engine::Ref<engine::SceneObject> BuyButton;
    engine::Ref<engine::SceneObject> UpgradeButton;
    engine::Ref<engine::SceneObject> FullyUpgradedButton;
    engine::Ref<engine::Text> BuyPrice;
    engine::Ref<engine::Text> UpgradePrice;
    /// Rating bars: the image at position 1 shows the rating, the others the rating after one
    /// more upgrade.
    std::vector<engine::Ref<engine::Image>> SpeedBars;
    std::vector<engine::Ref<engine::Image>> AccBars;
    std::vector<engine::Ref<engine::Image>> CtrlBars;
    std::vector<engine::Ref<engine::Image>> N2oBars;

    /// Full-bar ratings.
    static constexpr float MAX_SPEED = 220.0f;
    static constexpr float MAX_ACC = 50.0f;
    static constexpr float MAX_CTRL = 100.0f;
    static constexpr float MAX_N2O = 100.0f;
    static constexpr std::int32_t minCars = 1;
    /// Upgrades a vehicle takes before it is fully upgraded.
    static constexpr std::int32_t maxUpgradeLevel = 5;

    // [SECTION] Showroom state
    std::int32_t currentCar = 1;
    std::int32_t previousCar = 1;
    bool move = false;     ///< the previous vehicle is driving out
    bool isReset = false;  ///< the drive-out of the current change has finished
    bool isMoveAble = true;
    PlayerDataSerializeable* playerData = nullptr;  ///< taken when enabled

    /// The number of vehicles the garage holds; browsing wraps after it.
    std::int32_t maxCars() const { return static_cast<std::int32_t>(GarageCars.size()); }
    /// The profile's record of the vehicle shown, or none before the garage first opens.
    const PlayerCar* selectedCar() const;

    // [SECTION] Operations
    void loadNextCar();
    void loadPreviousCar();
    /// Allows browsing again; runs by name 1.5 s of scaled time after a change.
    void makeMoveAble();
    void refreshContent();
    /// The unlock popup's confirm: the selected vehicle bought with gold (the main menu's gate
    /// checked the balance).
    void Unlock();
    /// The upgrade popup's confirm: the selected vehicle upgraded with cash (gate checked).
    void upgrade();
    /// The garage's video button: a video for the main menu's gold reward.
    void ShowRewardedAdd();

private:
    void onEnable() override;
    void update() override;
    void onDisable() override;

    void browse(std::int32_t nextCar);
    void showCar(std::int32_t number);
    void parkPreviousCar();
    engine::SceneObject* garageCar(std::int32_t number) const;
};

// [SECTION] Rules shared with the simpler garage

/// The vehicle after `current` among 1..`count`, wrapping to 1.
std::int32_t nextCarNumber(std::int32_t current, std::int32_t count);
/// The vehicle before `current` among 1..`count`, wrapping to `count`.
std::int32_t previousCarNumber(std::int32_t current, std::int32_t count);
/// Pays the unlock price in gold and unlocks; the record's LastUnlockedVehicle is not touched.
void payVehicleUnlock(PlayerDataSerializeable& data, PlayerCar& car);
/// A rating after one more upgrade: +10 %.
float upgradedRating(float rating);

}  // namespace game
