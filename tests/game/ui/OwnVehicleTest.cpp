// tests/game/ui/OwnVehicleTest.cpp
// The car a level lends and the cars browsed to in the garage never stop the player at the
// unlock gate: the menu selects the player's own car again when it opens and when it leaves the
// garage on a locked car, and Play then starts the level.
#include "game/ui/OwnVehicle.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "game/ui/VehicleMenuManager.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

using game::MenuNames;
using game::SubMenuNames;

class OwnVehicleFixture : public test::MenuScreenFixture {
protected:
    game::PlayerDataSerializeable& profileWithUnlocked(const std::vector<int>& unlocked) {
        game::PlayerDataSerializeable& data = addMenuProfile();
        for (int number : unlocked) {
            data.CarsList[static_cast<std::size_t>(number) - 1].isLocked = false;
        }
        return data;
    }

    // Play as every level start from the menu ends: the loading popup, not the unlock gate.
    void expectPlayStartsTheLevel(game::MainMenuManager& menu) {
        menu.openGameModesMenu();
        EXPECT_TRUE(popupShown(SubMenuNames::LOADING));
        EXPECT_FALSE(popupShown(SubMenuNames::CAR_UNLOCK_POPUP));
        EXPECT_FALSE(popupShown(SubMenuNames::OUT_OF_CASH));
    }
};

// [SECTION] Back from a level

struct LoanCase {
    const char* why;
    std::vector<int> unlocked;
    int ownChoice;  ///< chosen in the garage in an earlier run; 0: never
    int lent;       ///< the level's car, which the spawner wrote into the profile
    int selected;   ///< when the menu has opened
};

std::ostream& operator<<(std::ostream& out, const LoanCase& c) {
    return out << c.why;
}

const LoanCase kLoanCases[] = {
    {"the car chosen in the garage, kept over a restart", {1, 2, 3}, 2, 4, 2},
    {"nothing chosen yet: the last unlocked car", {1, 3}, 0, 5, 3},
    {"an unlocked loan stays: it blocks nothing", {1, 2}, 1, 2, 2},
};

class OwnVehicleAfterALevel : public OwnVehicleFixture,
                              public ::testing::WithParamInterface<LoanCase> {};

TEST_P(OwnVehicleAfterALevel, TheMenuOpensOnThePlayersOwnCar) {
    const LoanCase& c = GetParam();
    game::PlayerDataSerializeable& data = profileWithUnlocked(c.unlocked);
    if (c.ownChoice) {
        data.CurrentSelectedVehicle = c.ownChoice;
        game::rememberOwnVehicle(data);
        engine::KeyValueStore::closeShared();  // as quitting the game does
    }
    data.CurrentSelectedVehicle = c.lent;
    game::PlayerDataController::Instance->Save();  // as the spawner does with the level's set
    game::MainMenuManager& menu = addMainMenu();
    EXPECT_EQ(data.CurrentSelectedVehicle, c.selected);
    EXPECT_EQ(savedProfile().CurrentSelectedVehicle, c.selected);
    expectPlayStartsTheLevel(menu);
}

INSTANTIATE_TEST_SUITE_P(Loans, OwnVehicleAfterALevel, ::testing::ValuesIn(kLoanCases));

// [SECTION] Out of the garage

struct BrowseCase {
    const char* why;
    std::vector<int> unlocked;
    int presses;   ///< of next, from car 1
    bool back;     ///< left by the back action, else for the start panel
    int selected;  ///< once the garage is left
};

std::ostream& operator<<(std::ostream& out, const BrowseCase& c) {
    return out << c.why;
}

const BrowseCase kBrowseCases[] = {
    {"one look at locked car 2, then back", {1}, 1, true, 1},
    {"past bought car 3 on to locked car 5, then the start panel", {1, 3}, 4, false, 3},
    {"left on an unlocked car: it is the player's choice", {1, 2}, 1, true, 2},
};

class OwnVehicleOutOfTheGarage : public OwnVehicleFixture,
                                 public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(OwnVehicleOutOfTheGarage, TheLastUnlockedCarBrowsedToIsSelected) {
    const BrowseCase& c = GetParam();
    game::PlayerDataSerializeable& data = profileWithUnlocked(c.unlocked);
    game::MainMenuManager& menu = addMainMenu();
    menu.showMenu(MenuNames::VEHICLE_MENU);
    auto& garage = panels[static_cast<std::size_t>(MenuNames::VEHICLE_MENU)]
                       ->addComponent<game::VehicleMenuManager>([&](game::VehicleMenuManager& g) {
                           for (int i = 1; i <= 6; ++i) {
                               g.GarageCars.emplace_back(shutObject("Car" + std::to_string(i)));
                           }
                       });
    for (int i = 0; i < c.presses; ++i) {
        garage.loadNextCar();
        scene.advance(1.6);  // past the lock-out between changes
    }
    ASSERT_EQ(data.CurrentSelectedVehicle, 1 + c.presses) << "browsing selects each car shown";
    if (c.back) {
        menu.handleBackMenu();
    } else {
        menu.BackToStartMenu();
    }
    EXPECT_EQ(data.CurrentSelectedVehicle, c.selected);
    expectPlayStartsTheLevel(menu);
}

INSTANTIATE_TEST_SUITE_P(Browsing, OwnVehicleOutOfTheGarage, ::testing::ValuesIn(kBrowseCases));

}  // namespace
