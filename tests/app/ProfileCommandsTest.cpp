// tests/app/ProfileCommandsTest.cpp
// profile import / show and promo show as a tool sees them: JSON in, JSON out, clear refusals.
#include "app/ProfileCommands.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/core/ProfileFile.h"
#include "game/core/ProfileJson.h"
#include "tests/support/TempFolder.h"

namespace {

// Binary mode keeps the bytes as given, and the temporary stream has closed the file by the time
// the function returns.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the command with both output streams redirected and returns its status with what it wrote.
// Both captures must be ended before the next call, because GoogleTest allows one capture per
// stream at a time; the return statement does that.
template <class F>
CommandRun capture(F&& command) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = command();
    return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

class ProfileCommands : public ::testing::Test {
protected:
    // Show commands leave the input empty. The profile path is always in the fixture's own folder,
    // which is new for each test, so no GameState.Gd exists until a test makes one.
    app::CommandLine commandLine(std::string input = {}) {
        app::CommandLine cl;
        cl.inputFile = std::move(input);
        cl.file = (folder / "GameState.Gd").string();
        return cl;
    }
    // Both lists are replaced, giving exactly one car and no environments, so the tests do not
    // depend on what a new profile's lists contain.
    nlohmann::ordered_json defaultProfileJson() {
        game::PlayerDataSerializeable profile;
        profile.CarsList = game::ProfileList<game::PlayerCar>{};
        profile.CarsList.push_back(game::PlayerCar{});
        profile.envioronmentList = game::ProfileList<game::PlayerEnvironment>{};
        return game::profileToJson(profile);
    }
    test::TempFolder folder;
};

TEST_F(ProfileCommands, ImportedProfileShowsBackTheSame) {
    nlohmann::ordered_json json = defaultProfileJson();
    json["PlayerGold"] = 4321;
    // JSON has no literal for NaN, so it travels as a string, and must be shown back as that same
    // string.
    json["SensivityValue"] = "NaN";
    json["CarsList"].push_back(nullptr);  // a slot never filled: kept, shown back as null
    writeText(folder / "in.json", json.dump());

    const CommandRun imported =
        capture([&] { return app::importProfile(commandLine((folder / "in.json").string())); });
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("written"), std::string::npos);

    const CommandRun shown = capture([&] { return app::showProfile(commandLine()); });
    ASSERT_EQ(shown.status, 0) << shown.err;
    // Objects of ordered_json compare their members in sequence, so this checks the order of the
    // members as well as their values.
    EXPECT_EQ(nlohmann::ordered_json::parse(shown.out), json);
    // The default car is at index 0 and the null was pushed after it, so the one empty slot is
    // index 1. This reads the saved file itself, not the shown text.
    EXPECT_EQ(game::readProfileFile(folder / "GameState.Gd").value->CarsList.nullSlots(),
              std::vector<std::size_t>{1});
}

TEST_F(ProfileCommands, BadJsonIsRefusedNamingTheMemberAndNothingIsWritten) {
    struct Case {
        const char* why;
        const char* member;
        nlohmann::ordered_json value;
        const char* mentions;
    };
    // The first case adds a member the profile does not have; the other two overwrite existing
    // ones, with a string for a number and with a number too large.
    const Case cases[] = {
        {"unknown member", "Turbo", 1, "Turbo"},
        {"wrong type", "PlayerGold", "lots", "PlayerGold"},
        {"out of range", "PlayerCash", 1e12, "PlayerCash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Built afresh for each case, so that one bad member is the only thing wrong with the
        // file.
        nlohmann::ordered_json json = defaultProfileJson();
        json[c.member] = c.value;
        writeText(folder / "bad.json", json.dump());
        const CommandRun r = capture(
            [&] { return app::importProfile(commandLine((folder / "bad.json").string())); });
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
        // The path is shared by all the cases, so a file written by any of them would be noticed
        // here.
        EXPECT_FALSE(std::filesystem::exists(folder / "GameState.Gd"));
    }
}

TEST_F(ProfileCommands, AnUnreadableFileIsReportedAndLeftAlone) {
    writeText(folder / "GameState.Gd", "not a save file");
    const CommandRun r = capture([&] { return app::showProfile(commandLine()); });
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find((folder / "GameState.Gd").string() + ": at byte 0"), std::string::npos)
        << r.err;
    // Reading the file back shows that the failed command did not replace or cut short what it
    // could not read.
    std::ifstream in(folder / "GameState.Gd");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a save file");

    std::filesystem::create_directory(folder / "Elsewhere");
    app::CommandLine folderInstead = commandLine();
    folderInstead.file = (folder / "Elsewhere").string();
    const CommandRun notAFile = capture([&] { return app::showProfile(folderInstead); });
    EXPECT_EQ(notAFile.status, 1);
    EXPECT_NE(notAFile.err.find("is a directory, not a file"), std::string::npos) << notAFile.err;

    // Nothing in this test creates Promodata.Gd, so this is the missing-file case, through the
    // promo command.
    app::CommandLine promo = commandLine();
    promo.file = (folder / "Promodata.Gd").string();
    const CommandRun missing = capture([&] { return app::showPromo(promo); });
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos);
}

}  // namespace
