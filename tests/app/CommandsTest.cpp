// tests/app/CommandsTest.cpp
// What every command does before its own work: the data folder it opens is swept of the
// temporaries that saves of an earlier run left when they were cut short.
#include "app/Commands.h"

#include <chrono>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(Commands, EveryCommandStartsBySweepingStaleTemporariesOfEarlierRuns) {
    test::TempFolder folder;
    const fs::path stale[] = {folder / "GameState.Gd.Ab12Cd.tmp",
                              folder / "Promodata.Gd.x0Y1z2.tmp"};
    for (const fs::path& path : stale) {
        std::ofstream(path) << "half a save";
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // Made after this process began. (Dated ahead: the kernel stamps files from a clock that may
    // lag the process's own by a few milliseconds, and this test runs within them.)
    const fs::path current = folder / "GameState.Gd.Qq77Rr.tmp";
    std::ofstream(current) << "a save in progress";
    fs::last_write_time(current, fs::file_time_type::clock::now() + std::chrono::minutes(1));

    app::CommandLine cl;
    cl.command = app::Command::PROMO_SHOW;
    cl.dataDir = folder.path().string();
    engine::LogCapture log;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    (void)app::runCommand(cl);  // shows the defaults, or fails for want of a file: either will do
    (void)testing::internal::GetCapturedStdout();
    (void)testing::internal::GetCapturedStderr();
    engine::Application::setPersistentDataPath({});

    for (const fs::path& path : stale) {
        EXPECT_FALSE(fs::exists(path)) << path;
        EXPECT_EQ(log.countContaining("removed a stale temporary \"" + path.string() + "\""), 1);
    }
    EXPECT_TRUE(fs::exists(current));
}

struct ProbeCase {
    const char* why;
    app::Command command;
    bool headless;
    std::optional<bool> adsOnline, answer;
};

const ProbeCase kProbeCases[] = {
    {"the game asks the network", app::Command::PLAY_GAME, false, std::nullopt, std::nullopt},
    {"a level in a window too", app::Command::PLAY_LEVEL, false, std::nullopt, std::nullopt},
    {"headless is automation: offline", app::Command::SCRIPT, true, std::nullopt, false},
    {"a screenshot is offline", app::Command::SCREENSHOT, false, std::nullopt, false},
    {"so is the level verifier", app::Command::LEVELS_VERIFY, false, std::nullopt, false},
    {"--ads-online forces online, headless too", app::Command::SCRIPT, true, true, true},
    {"--offline forces offline", app::Command::PLAY_GAME, false, false, false},
};

TEST(Commands, OnlyThePlayersOwnRunsAskTheNetworkUnlessForced) {
    for (const ProbeCase& c : kProbeCases) {
        SCOPED_TRACE(c.why);
        app::CommandLine cl;
        cl.command = c.command;
        cl.headless = c.headless;
        cl.adsOnline = c.adsOnline;
        EXPECT_EQ(app::probeAnswer(cl), c.answer);
    }
}

}  // namespace
