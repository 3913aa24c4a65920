// game/ui/VehicleMenuManagerOffRoad.h
// The simpler garage, without upgrades or drive-out: browsing swaps the showroom vehicle at
// once, a locked vehicle shows its unlock price, and a selected vehicle the player has not
// reached yet falls back to the last unlocked one when the garage opens.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class MainMenuManager;
struct PlayerDataSerializeable;

class VehicleMenuManagerOffRoad final : public engine::Component {
public:
    engine::Ref<MainMenuManager> menuManger;  ///< refreshes the gold display
    engine::Ref<engine::SceneObject> carLock;
    std::vector<engine::Ref<engine::SceneObject>> GarageCars;  ///< at vehicle number - 1
    engine::Ref<engine::SceneObject> BuyButton;
    engine::Ref<engine::Text> BuyPrice;  ///< not written: CarUnlockCondition shows the price
    engine::Ref<engine::Text> CarUnlockCondition;
    engine::Ref<engine::SceneObject> Playbutton;    ///< shown for an unlocked vehicle
    PlayerDataSerializeable* playerData = nullptr;  ///< taken when enabled
    bool isMoveAble = true;
    std::int32_t currentCar = 1;
    std::int32_t previousCar = 1;
    std::int32_t maxCars = 5;  ///< the number of GarageCars, from enabling on
    static constexpr std::int32_t minCars = 1;

    void loadNextCar();
    void loadPreviousCar();
    void makeMoveAble();
    void refreshContent();
    void Unlock();
    void ShowRewardedAdd();

private:
    void onEnable() override;
    void onDisable() override;

    void browse(std::int32_t nextCar, float lockOut);
    void showCar(std::int32_t number);
    engine::SceneObject* garageCar(std::int32_t number) const;
};

}  // namespace game
