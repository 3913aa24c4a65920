// tests/app/LevelNavigationCheckTest.cpp
// A level whose computer car starts off the navigation mesh is not played: `play` and
// `levels verify` stop on it with the scene and level named.
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdlib.h>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameScenes.h"
#include "app/PlayCommand.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "game/core/MConstants.h"
#include "game/ui/ClassWideState.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

/// A copy of the game's data for as long as it lives, which the game reads instead.
class CopiedGameData {
public:
    // The order matters: the old value is saved and the data copied before the variable is
    // changed. If the copy throws, the destructor does not run, but the environment is still as it
    // was.
    CopiedGameData() {
        // getenv returns null for an unset variable. The text is copied into a string because a
        // later setenv may invalidate the pointer.
        if (const char* before = ::getenv("CARPARK_GAME_DATA")) {
            m_before = before;
        }
        std::filesystem::copy(test::gameData(), m_folder.path(),
                              std::filesystem::copy_options::recursive);
        ::setenv("CARPARK_GAME_DATA", m_folder.path().c_str(), 1);
    }
    // Puts back the earlier value, or unsets the variable if there was none. This body runs before
    // m_folder is destroyed, so the variable stops naming the folder first.
    ~CopiedGameData() {
        if (m_before) {
            ::setenv("CARPARK_GAME_DATA", m_before->c_str(), 1);
        } else {
            ::unsetenv("CARPARK_GAME_DATA");
        }
    }
    // A second copy would restore the same variable twice, so copying is ruled out.
    CopiedGameData(const CopiedGameData&) = delete;
    CopiedGameData& operator=(const CopiedGameData&) = delete;

    std::filesystem::path levelFile(const std::string& scene) const {
        return m_folder / ("levels/" + scene + ".json");
    }

private:
    test::TempFolder m_folder;
    std::optional<std::string> m_before;
};

TEST(LevelNavigationCheck, AComputerCarOffTheMeshStopsTheLevelNamingIt) {
    engine::LogCapture log;
    const test::TempFolder profile;
    engine::Application::setPersistentDataPath(profile.path());
    const CopiedGameData data;
    const std::filesystem::path file = data.levelFile("Car_Parking");
    nlohmann::json levels = nlohmann::json::parse(std::ifstream(file));
    // The array counts from 0 and options.level from 1, so index 1 is level 2. The whole list is
    // replaced, which makes this the level's only computer car and hence "computer car 1" in the
    // message.
    levels["levels"][1]["computerCars"] =
        nlohmann::json::parse(R"([{"position": [5000, 0, 5000], "heading": 0, "role": "chaser"}])");
    // The temporary stream closes at the end of the statement, so the edited file is complete
    // before start-up and the run can read it.
    std::ofstream(file) << levels.dump();

    ASSERT_EQ(app::startUpGame(), "");
    app::LevelRunOptions options;
    options.mode = game::MConstants::GAME_MODES::AMU;
    options.level = 2;
    options.autopilot = true;
    const app::LevelRun run = app::playLevel(options);

    const std::string expected =
        "scene Car_Parking, level 2: computer car 1 starts off the "
        "navigation mesh at (5000, 0, 5000)";
    EXPECT_FALSE(run.outcome);
    EXPECT_EQ(run.error, expected);
    // Exactly one log line: the error is both returned and logged, but not logged again on the way
    // up.
    EXPECT_EQ(log.count(expected), 1);
    engine::Application::setPersistentDataPath({});
    game::resetClassWideState();
}

}  // namespace
