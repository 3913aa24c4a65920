// tests/app/LevelSkillTest.cpp
// Every shipped level asks for more than the pedal: driving straight ahead without steering, at
// full throttle or at a careful crawl, wins none of them (the autopilot's wins are checked by
// `carpark levels verify`). Survival levels are won by lasting the clock out unhurt, so they are
// left out: what they ask is to keep clear, not to reach a place.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameScenes.h"
#include "app/PlayCommand.h"
#include "engine/core/SceneObject.h"
#include "engine/system/Application.h"
#include "game/core/MConstants.h"
#include "game/ui/ClassWideState.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

using game::MConstants;
using GameMode = MConstants::GAME_MODES;

/// Holds the forward pedal while the car is slower than `topSpeed`, and never steers.
class StraightAhead final : public engine::Component {
public:
    platform::VehicleController* car = nullptr;
    float topSpeed = 0.0f;  ///< km/h

private:
    void fixedUpdate() override {
        car->commands.throttle = car->speed() < topSpeed ? 1.0f : 0.0f;
        car->commands.steer = 0.0f;
    }
};

struct Driver {
    const char* why;
    float topSpeed;  // km/h
};

const Driver kDrivers[] = {
    {"the throttle held to the floor", 1000.0f},
    {"a crawl straight ahead", 8.0f},
};

/// Whether each level of the mode's scene is a survival level, in level order.
std::vector<bool> survivalLevels(GameMode mode) {
    std::ifstream in(test::gameData() / "levels" / (app::sceneOfMode(mode) + ".json"));
    const nlohmann::json file = nlohmann::json::parse(in);
    std::vector<bool> survival;
    for (const nlohmann::json& level : file.at("levels")) {
        survival.push_back(level.value("survival", false));
    }
    return survival;
}

TEST(LevelSkill, NoLevelIsWonByTheThrottleAloneWithoutSteering) {
    const test::TempFolder folder;
    engine::Application::setPersistentDataPath(folder.path());
    int played = 0;
    for (const GameMode mode : {GameMode::AMU, GameMode::MODERN}) {
        const app::LevelCount levels = app::countLevels(mode);
        ASSERT_EQ(levels.error, "");
        const std::vector<bool> survival = survivalLevels(mode);
        ASSERT_EQ(static_cast<int>(survival.size()), levels.count);
        for (int level = 1; level <= levels.count; ++level) {
            if (survival[static_cast<std::size_t>(level) - 1]) {
                continue;
            }
            for (const Driver& driver : kDrivers) {
                SCOPED_TRACE(std::string(MConstants::gameModeName(mode)) + " level " +
                             std::to_string(level) + ", " + driver.why);
                ASSERT_EQ(app::startUpGame(), "");
                app::LevelRunOptions options;
                options.mode = mode;
                options.level = level;
                options.maxSeconds = 60.0;
                options.seed = 1;
                options.driver = [&driver](platform::VehicleController& car) {
                    car.owner().addComponent<StraightAhead>([&](StraightAhead& s) {
                        s.car = &car;
                        s.topSpeed = driver.topSpeed;
                    });
                };
                const app::LevelRun run = app::playLevel(options);
                ASSERT_TRUE(run.outcome) << run.error;
                EXPECT_NE(run.outcome->result, "win");
                ++played;
            }
        }
    }
    EXPECT_GE(played, 2 * 2 * (MConstants::MAX_LEVELS - 1)) << "both environments";
    game::resetClassWideState();
}

}  // namespace
