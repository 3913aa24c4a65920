// tests/game/ui/BuiltLevelsTest.cpp
// No way through the menus starts a level that is not built: every path to a level scene (Play
// in the car park, the city through the garage, the level selection, a place to explore) starts
// one of the scene's built levels, whatever the counters or the program start say.
#include "game/core/BuiltLevels.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/ui/EnviornmentSelectionMenu.h"
#include "game/ui/LevelSelectionMenuManager.h"
#include "game/ui/LevelUIController.h"
#include "game/ui/ModeSelectionMenu.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

using game::MConstants;

// One way through the menus, run by BuiltLevelsPath against a scene with ten built levels, with
// the scene and level it has to end in.
struct PathCase {
    const char* why;
    std::int32_t counter;  ///< the mode's last unlocked and selected levels in the profile
    std::function<void(test::TestScene&)> path;
    const char* scene;
    std::int32_t level;  ///< started
};

// Makes the test framework print a failing case by its description.
std::ostream& operator<<(std::ostream& out, const PathCase& c) {
    return out << c.why;
}

void playCarPark(test::TestScene& f) {
    f.addObject("Modes").addComponent<game::ModeSelectionMenu>().SelectMode(2);
}

void playCity(test::TestScene& f) {
    auto& modes = f.addObject("Modes").addComponent<game::ModeSelectionMenu>();
    // The order matters: the mode is picked first, then its selected level is taken over from the
    // profile, and the garage's Drive starts what those two steps left behind.
    modes.SelectMode(1);
    modes.ContinueAtSelectedLevel();
    game::MainMenuManager::Instance->openGameModesMenu();  // the garage's Drive
}

// Counters up to the bound pass unchanged (10 starts 10) and larger ones are cut to it (11 and 12
// start 10). The program start's 15 is not cut to 10: the new player's counter 1 decides there.
const PathCase kPathCases[] = {
    {"Play in the car park, counters at its last level", 10, playCarPark, "Car_Parking", 10},
    {"Play in the car park, counters past its end (an older game)", 11, playCarPark, "Car_Parking",
     10},
    {"the city's card, counters past its end", 12, playCity, "City_Car_Parking_Final", 10},
    {"a new player: GARAGE then DRIVE on the start panel (program start's level 15)", 1,
     [](test::TestScene&) { game::MainMenuManager::Instance->openGameModesMenu(); },
     "City_Car_Parking_Final", 1},
    {"the level selection's last button", 11,
     [](test::TestScene& f) {
         auto& button = f.addObject("Level10").addComponent<game::LevelUIController>();
         button.levelID = 10;
         f.addObject("Levels").addComponent<game::LevelSelectionMenuManager>().onLevelClick(button);
     },
     "Car_Parking", 10},
    {"a place to explore, from the program start's level 15", 1,
     [](test::TestScene& f) {
         // Sets the mode directly, so no earlier menu step has replaced the program start's level
         // number when the place is chosen.
         MConstants::CurrentGameMode = MConstants::GAME_MODES::AMUSEMENTPARKING;
         f.addObject("Places").addComponent<game::EnviornmentSelectionMenu>().SelectEnviornMent(1);
     },
     "Car_Parking", 1},
};

class BuiltLevelsPath : public test::MenuScreenFixture,
                        public ::testing::WithParamInterface<PathCase> {};

TEST_P(BuiltLevelsPath, StartsABuiltLevel) {
    const PathCase& c = GetParam();
    // Has to come before the path runs: for a scene without an entry the bound is MAX_LEVELS, and
    // the menus would then not stop at 10.
    game::BuiltLevels::active().set("Car_Parking", 10);
    game::BuiltLevels::active().set("City_Car_Parking_Final", 10);
    game::PlayerDataSerializeable& data = addMenuProfile();
    // Both modes get the same counters, so a case need not say which mode its path reads.
    data.LastUnlockedModernLevel = data.currentSelectModernLevel = c.counter;
    data.LastUnlockedFarmLevel = data.currentSelectFarmLevel = c.counter;
    addMainMenu();
    c.path(scene);
    // Lets the scene change that the path asked for complete before the active scene is read.
    scene.advance(5.0);
    EXPECT_EQ(activeSceneName(), c.scene);
    EXPECT_EQ(MConstants::CurrentLevelNumber, c.level);
}

INSTANTIATE_TEST_SUITE_P(Paths, BuiltLevelsPath, ::testing::ValuesIn(kPathCases));

TEST(BuiltLevels, AnUnknownSceneOrOneWithoutLevelsOfItsOwnIsBoundedByMaxLevels) {
    // The table is shared by the whole program, so entries from an earlier test have to go first.
    game::resetClassWideState();
    game::BuiltLevels::active().set("Car_Parking", 10);
    // A count of 0 means that the scene has no levels of its own, not that its last level is 0, so
    // it is bounded like an unknown scene.
    game::BuiltLevels::active().set("Game", 0);
    EXPECT_EQ(game::lastBuiltLevel("Car_Parking"), 10);
    EXPECT_EQ(game::lastBuiltLevel("Game"), MConstants::MAX_LEVELS);
    EXPECT_EQ(game::lastBuiltLevel("DrawAndPlay"), MConstants::MAX_LEVELS);
    game::resetClassWideState();
    EXPECT_EQ(game::lastBuiltLevel("Car_Parking"), MConstants::MAX_LEVELS) << "forgotten";
}

}  // namespace
