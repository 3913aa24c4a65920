// tests/game/ui/GarageTest.cpp
// The garage as the player meets it: browsing all six vehicles both ways, the lock-out between
// changes, the drive-out, the rating bars, buying and upgrading; the simpler garage's fallback
// to the last unlocked vehicle; the confirmation popups' prices.
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CarUnlockPopupMenu.h"
#include "game/ui/VehicleMenuManager.h"
#include "game/ui/VehicleMenuManagerOffRoad.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

using game::SubMenuNames;
using game::VehicleMenuManager;

// Holds the profile by reference, so what a test writes to data before addGarage() is what the
// garage opens with, and changes made by browsing can be read back from it.
class Garage : public test::MenuScreenFixture {
protected:
    Garage() : data(addMenuProfile()), menu(addMainMenu()) {
        exitDoor = &scene.addObject("ExitDoor");
        exitDoor->transform().setPosition({10, 0, 0});
        // Cars are numbered from 1 in the profile and in currentCar but from 0 in this vector:
        // vehicle 6 is cars[5].
        for (int i = 0; i < 6; ++i) {
            engine::SceneObject& car = shutObject("Car" + std::to_string(i + 1));
            auto& animation = car.addComponent<engine::Animation>();
            animation.clips.push_back({"RollIn", {}, {}, {}});
            // Both keys hold the same position, so playing the clip does not move the car;
            // movement seen in a test comes from the drive to the exit.
            animation.clips.back().position = {{0.0f, glm::vec3(0)}, {5.0f, glm::vec3(0)}};
            animation.defaultClip = "RollIn";
            // Starts disabled, so that finding it enabled later shows the garage switched it on.
            animation.setEnabled(false);
            cars.push_back(&car);
        }
    }

    // Wires the whole panel while it is shut and opens it at the end, so the garage comes up with
    // its fields set. Profile values that matter for the opening have to be set before this call.
    VehicleMenuManager& addGarage() {
        engine::SceneObject& panel = shutObject("VehicleMenu");
        buy = &scene.addObject("Buy", &panel);
        upgradeButton = &scene.addObject("Upgrade", &panel);
        badge = &scene.addObject("FullyUpgraded", &panel);
        lock = &scene.addObject("Lock", &panel);
        // Bar 1 shows the present rating; bars 0 and 2 show the rating after the next upgrade.
        for (int i = 0; i < 3; ++i) {
            speedBars.push_back(&scene.addObject("SpeedBar", &panel).addComponent<engine::Image>());
        }
        auto& garage = panel.addComponent<VehicleMenuManager>([&](VehicleMenuManager& g) {
            for (engine::SceneObject* car : cars) {
                g.GarageCars.push_back(car);
            }
            g.menuManger = &menu;
            g.target = exitDoor;
            g.speed = 20.0f;
            g.BuyButton = buy;
            g.UpgradeButton = upgradeButton;
            g.FullyUpgradedButton = badge;
            g.carLock = lock;
            for (engine::Image* bar : speedBars) {
                g.SpeedBars.push_back(bar);
            }
        });
        panel.setActive(true);
        return garage;
    }

    game::PlayerDataSerializeable& data;
    game::MainMenuManager& menu;
    engine::SceneObject* exitDoor = nullptr;
    std::vector<engine::SceneObject*> cars;
    engine::SceneObject* buy = nullptr;
    engine::SceneObject* upgradeButton = nullptr;
    engine::SceneObject* badge = nullptr;
    engine::SceneObject* lock = nullptr;
    std::vector<engine::Image*> speedBars;
};

// The path is 6 to 1, back to 6, then 5. Each wait of 1.6 s outlasts the lock-out that follows a
// change.
TEST_F(Garage, BrowsingWrapsOverAllSixVehiclesBothWays) {
    data.CurrentSelectedVehicle = 6;
    auto& garage = addGarage();
    EXPECT_TRUE(cars[5]->activeSelf()) << "the selected vehicle is on show";
    garage.loadNextCar();
    EXPECT_EQ(garage.currentCar, 1);
    EXPECT_EQ(data.CurrentSelectedVehicle, 1);
    scene.advance(1.6);
    garage.loadPreviousCar();
    EXPECT_EQ(garage.currentCar, 6);
    scene.advance(1.6);
    garage.loadPreviousCar();
    EXPECT_EQ(garage.currentCar, 5);
}

// Vehicle 1 gives way to 2. The press at 1.4 s leaves it at 2 and the one at 1.6 s brings 3, so
// the lock-out ends between those times.
TEST_F(Garage, APressWithinTheLockOutIsIgnoredNotQueued) {
    auto& garage = addGarage();
    garage.loadNextCar();
    scene.advance(1.4);
    garage.loadNextCar();
    EXPECT_EQ(garage.currentCar, 2);
    scene.advance(0.2);
    garage.loadNextCar();
    EXPECT_EQ(garage.currentCar, 3);
}

TEST_F(Garage, TheLeavingVehicleDrivesToTheExitThenTheNextRollsIn) {
    auto& garage = addGarage();
    ASSERT_TRUE(cars[0]->activeSelf());
    garage.loadNextCar();
    scene.runFrames(6);  // 0.1 s at 20 m/s: 2 m on
    EXPECT_NEAR(cars[0]->transform().position().x, 2.0f, 0.05f);
    EXPECT_GT(cars[0]->transform().forward().x, 0.5f) << "it swings round to face the exit";
    EXPECT_FALSE(cars[1]->activeSelf()) << "not before the other has left";
    // The exit is 10 m away, half a second at this speed, so by 1.1 s the car has arrived and the
    // change is complete.
    scene.advance(1.0);
    EXPECT_FALSE(cars[0]->activeSelf());
    // The car is put back at its parking place once hidden, ready to be shown there again.
    EXPECT_EQ(cars[0]->transform().position(), garage.parkingPoint);
    EXPECT_TRUE(cars[1]->activeSelf());
    auto* animation = cars[1]->getComponent<engine::Animation>();
    EXPECT_TRUE(animation->enabled());
    EXPECT_TRUE(animation->isPlaying("RollIn"));
}

// The bars are fractions of 220: a speed of 100 fills 100/220, and the 110 after an upgrade fills
// half. The upgrade takes 1000 of the 5000 cash.
TEST_F(Garage, BarsShowTheRatingAndTheRatingAfterTheNextUpgrade) {
    data.CarsList[0].Speed = 100.0f;
    data.PlayerCash = 5000;
    auto& garage = addGarage();
    EXPECT_FLOAT_EQ(speedBars[1]->fillAmount, 100.0f / 220.0f);
    EXPECT_FLOAT_EQ(speedBars[0]->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(speedBars[2]->fillAmount, 0.5f);
    garage.upgrade();
    EXPECT_FLOAT_EQ(data.CarsList[0].Speed, 110.0f);
    EXPECT_FLOAT_EQ(speedBars[1]->fillAmount, 0.5f);
    EXPECT_EQ(savedProfile().PlayerCash, 4000);
}

TEST_F(Garage, TheFifthUpgradeShowsTheBadgeInsteadOfTheButton) {
    // One step short of the limit: at 4 the button still shows, and the upgrade to 5 sets the flag
    // and swaps the button for the badge.
    data.CarsList[0].UpgradeLevel = 4;
    data.PlayerCash = 5000;
    auto& garage = addGarage();
    EXPECT_TRUE(upgradeButton->activeSelf());
    garage.upgrade();
    const game::PlayerCar saved = savedProfile().CarsList[0];
    EXPECT_EQ(saved.UpgradeLevel, 5);
    EXPECT_TRUE(saved.isFullyUpgraded);
    EXPECT_FALSE(upgradeButton->activeSelf());
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(Garage, BuyingWithExactlyThePriceLeavesNoGoldAndOffersTheUpgrade) {
    data.CurrentSelectedVehicle = 2;  // 10,000 gold
    // Exactly the price, so a purchase that demanded more than the price would be refused here.
    // The balance ends at 0.
    data.PlayerGold = 10000;
    auto& garage = addGarage();
    EXPECT_TRUE(buy->activeSelf());
    EXPECT_TRUE(lock->activeSelf());
    garage.Unlock();
    const game::PlayerDataSerializeable saved = savedProfile();
    EXPECT_EQ(saved.PlayerGold, 0);
    EXPECT_FALSE(saved.CarsList[1].isLocked);
    EXPECT_EQ(saved.LastUnlockedVehicle, 1) << "unchanged";
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_TRUE(upgradeButton->activeSelf());
}

TEST_F(Garage, TheVideoButtonSaysNoVideoIsLoaded) {
    test::LocalAds ads(scene);
    // Has to come before the garage opens and the button is pressed, so that no video is loaded by
    // then.
    ads.start(false);  // a game started offline
    addGarage().ShowRewardedAdd();
    EXPECT_TRUE(popupShown(SubMenuNames::NO_VIDEO_POPUP));
}

// Vehicle 3 needs a last level above its UnlockLevel: at 3 the garage falls back to vehicle 1, at
// 4 it keeps 3.
TEST_F(Garage, TheSimplerGarageFallsBackToTheLastUnlockedVehicle) {
    for (const auto& [lastLevel, shown] : {std::pair{3, 1}, std::pair{4, 3}}) {
        // Set anew in each round, because the fallback writes the vehicle it shows back into the
        // profile.
        data.CurrentSelectedVehicle = 3;  // UnlockLevel 3
        data.LastUnlockedVehicle = 1;
        data.LastUnlockedModernLevel = lastLevel;
        engine::SceneObject& panel = shutObject("OffRoadMenu");
        auto& garage = panel.addComponent<game::VehicleMenuManagerOffRoad>(
            [&](game::VehicleMenuManagerOffRoad& g) {
                for (engine::SceneObject* car : cars) {
                    g.GarageCars.push_back(car);
                }
            });
        panel.setActive(true);
        EXPECT_EQ(garage.currentCar, shown) << "last level " << lastLevel;
        EXPECT_EQ(data.CurrentSelectedVehicle, shown);
        EXPECT_TRUE(cars[static_cast<std::size_t>(shown) - 1]->activeSelf());
        EXPECT_EQ(garage.maxCars, 6);
        // Both rounds share the same cars, so this garage is shut before the next one opens.
        panel.setActive(false);
    }
}

// For vehicle 3 the unlock costs 20000 and the upgrade 3000; isUpgrade picks which one is shown.
// The popup is filled in while shut, and the text is read after it opens.
TEST_F(Garage, TheConfirmationsShowTheSelectedVehiclesPrice) {
    data.CurrentSelectedVehicle = 3;
    for (bool upgrade : {false, true}) {
        engine::SceneObject& popup = shutObject("Confirm");
        auto& price = scene.addObject("Price").addComponent<engine::Text>();
        popup.addComponent<game::CarUnlockPopupMenu>([&](game::CarUnlockPopupMenu& p) {
            p.requiredCoins = &price;
            p.isUpgrade = upgrade;
        });
        popup.setActive(true);
        EXPECT_EQ(price.text, upgrade ? "3000" : "20000");
    }
}

}  // namespace
