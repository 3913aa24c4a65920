// tests/game/core/PlayerDataControllerTest.cpp
// The profile owners as the game meets them: created from their templates, loading or creating
// their files at once, surviving scene loads, and saving what the game changed.
#include "game/core/PlayerDataController.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "game/core/Notices.h"
#include "game/core/ProfileFile.h"
#include "game/core/ProfileObjects.h"
#include "game/core/PromoDataController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace {

// Runs the player data and promo owners against real files in a temporary data folder.
// Instantiating a template sets the owner's static Instance and loads or creates its file within
// that call, so the data path has to be set beforehand. Tests then change playerData in memory,
// save it by one of several routes, and read the result from disk, from a second owner or from the
// notices and the log. The data path, Instance and the notice queue are process-wide, so tests
// that depend on them set or clear them first.
game::ProfileDefaults smallDefaults() {
    game::ProfileDefaults d;
    d.PlayerGold = 250;
    d.PlayerCash = 40;
    d.CarsList = {{1, 0, 1, 100, 0, 0.5f, 0.5f, 0.5f, 0.1f, false, false},
                  {2, 900, 3, 300, 0, 0.7f, 0.6f, 0.5f, 0.2f, true, false}};
    d.envioronmentList = {{1, 0, false}, {2, 500, true}};
    d.PromoListList = {{1, "https://example.com/a", false}};
    return d;
}

class ProfileOwners : public ::testing::Test {
protected:
    ProfileOwners() {
        engine::Application::setPersistentDataPath(folder.path());
        scene.world().scenes().registerScene("UIScene", 1, [](engine::Scene&) {});
    }
    // The data path is process-wide; later tests must not inherit this fixture's folder.
    ~ProfileOwners() override { engine::Application::setPersistentDataPath({}); }

    // Declared before the scene and so destroyed after it: the folder object outlives the world
    // whose owners write there.
    test::TempFolder folder;
    test::TestScene scene;
};

TEST_F(ProfileOwners, FirstStartBuildsSavesAndKeepsTheDefaultProfileAcrossSceneLoads) {
    scene.world().instantiate(game::playerDataTemplate(smallDefaults()));
    // Read with no frame run in between: the owner registers itself during instantiate().
    game::PlayerDataController* controller = game::PlayerDataController::Instance;
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->playerData.PlayerGold, 250);
    EXPECT_EQ(controller->playerData.PlayerCash, 40);
    ASSERT_EQ(controller->playerData.CarsList.size(), 2u);
    EXPECT_TRUE(controller->playerData.CarsList[1].isLocked);
    // Nothing here has called Save(); the first start wrote the file by itself.
    EXPECT_TRUE(std::filesystem::exists(folder / "GameState.Gd"));

    scene.world().scenes().loadScene("UIScene");
    scene.runFrames(1);
    EXPECT_EQ(game::PlayerDataController::Instance, controller) << "survives the scene load";
}

TEST_F(ProfileOwners, ChangesSavedInOneRunAreThereInTheNext) {
    {
        auto& root = scene.world().instantiate(game::playerDataTemplate(smallDefaults()));
        game::PlayerDataController::Instance->playerData.PlayerGold += 10;  // a coin
        game::PlayerDataController::Instance->Save();
        // Ending the first owner clears Instance, so the second instantiate() below begins with no
        // owner, as a new run of the program would.
        scene.world().destroy(root);
        scene.runFrames(1);
        EXPECT_EQ(game::PlayerDataController::Instance, nullptr);
    }
    scene.world().instantiate(game::playerDataTemplate(smallDefaults()));
    ASSERT_NE(game::PlayerDataController::Instance, nullptr);
    // The template again offers 250, so 260 can come from nowhere but the file.
    EXPECT_EQ(game::PlayerDataController::Instance->playerData.PlayerGold, 260);
}

// Reads the file afresh, bypassing the owner's memory. An unreadable file is reported and gives
// -1, which matches none of the totals expected below; ASSERT cannot be used in a function that
// returns a value.
int goldOnDisk(const std::filesystem::path& file) {
    auto decoded = game::readProfileFile(file);
    EXPECT_TRUE(decoded) << decoded.error;
    return decoded ? decoded.value->PlayerGold : -1;
}

// Each coin adds 10 to the 250 of the defaults, so the total on disk tells how many coins have
// been saved: 260 is one, 280 three, 320 seven.
TEST_F(ProfileOwners, SmallChangesAreSavedAtMostOnceASecondAndNoneIsLeftBehind) {
    auto& root = scene.world().instantiate(game::playerDataTemplate(smallDefaults()));
    game::PlayerDataController& controller = *game::PlayerDataController::Instance;
    const std::filesystem::path file = folder / "GameState.Gd";
    const auto coin = [&] {
        controller.playerData.PlayerGold += 10;
        controller.SaveSoon();
    };

    coin();
    EXPECT_EQ(goldOnDisk(file), 260) << "the first change after a quiet second is saved at once";
    // The three advances put the clock 0.5, 0.9 and 1.1 seconds after the first save, so the
    // one-second limit is crossed in the last of them.
    scene.advance(0.5);
    coin();
    coin();
    EXPECT_EQ(goldOnDisk(file), 260) << "changes within the second wait";
    EXPECT_TRUE(controller.savePending());
    scene.advance(0.4);
    EXPECT_EQ(goldOnDisk(file), 260);
    scene.advance(0.2);
    EXPECT_EQ(goldOnDisk(file), 280) << "saved together one second after the latest save";
    EXPECT_FALSE(controller.savePending());

    // A timer on scaled time would see 1.1 seconds as 0.0011 here and would still be waiting at
    // the check.
    scene.setTimeScale(0.001f);  // the pause holds scaled time, not the save
    coin();
    scene.advance(1.1);
    EXPECT_EQ(goldOnDisk(file), 290);
    scene.setTimeScale(1.0f);

    coin();
    controller.SaveIfPending();
    EXPECT_EQ(goldOnDisk(file), 300) << "a command's report saves what waits";
    coin();
    controller.Save();
    EXPECT_FALSE(controller.savePending()) << "a full save takes the waiting change along";

    // The 320 below counts two coins since the last reading of 300: one that Save() took along and
    // this one.
    coin();
    scene.world().destroy(root);
    scene.runFrames(1);
    EXPECT_EQ(goldOnDisk(file), 320) << "the owner's end saves what waits";
}

// A folder path so long that the profile's name still fits the system's limit on a whole path,
// but the temporary file a save writes first does not.
std::filesystem::path folderTooLongForASave(const std::filesystem::path& base) {
    constexpr std::size_t kPathMax = 4096;  // Linux's limit on a whole path, with its end byte
    // With 13 characters for "/GameState.Gd" the target is 4095 - 13 - 4 = 4078. The profile's own
    // path is then 4091 long and has 4 characters to spare, fewer than the temporary name adds.
    const std::size_t target = kPathMax - 1 - std::string("/GameState.Gd").size() - 4;
    std::filesystem::path folder = base;
    while (folder.string().size() < target) {
        // The 1 is for the separator that /= puts in. When nothing is left beyond it, appending an
        // empty name still adds the separator, so the loop ends exactly on the target. Pieces of
        // at most 200 stay below Linux's limit of 255 bytes for one name.
        const std::size_t left = target - folder.string().size() - 1;
        folder /= std::string(std::min<std::size_t>(left, 200), 'd');
    }
    return folder;
}

TEST_F(ProfileOwners, AFailedSaveIsToldToThePlayerAndKeptForTheCommandLine) {
    enum class Fault { READ_ONLY_FOLDER, PATH_TOO_LONG, FOLDER_GONE };
    struct Case {
        const char* why;
        Fault fault;
        const char* notice;
        // Counts the log lines after one explicit Save(). The long path is at fault from the
        // start, so creating the defaults fails as well, which gives 2; the other two faults are
        // set up after the owner has started, which gives 1.
        int failedSaves;  ///< the first start's save of the defaults fails too when it can
    };
    const Case cases[] = {
        {"a read-only data folder", Fault::READ_ONLY_FOLDER,
         "Your progress could not be saved (Permission denied).", 1},
        {"a path too long for the temporary file", Fault::PATH_TOO_LONG,
         "Your progress could not be saved (File name too long).", 2},
        {"a file where the data folder was", Fault::FOLDER_GONE,
         "Your progress could not be saved (Not a directory).", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.fault == Fault::READ_ONLY_FOLDER && ::geteuid() == 0) {
            continue;  // permissions do not stop root
        }
        test::TempFolder base;
        const std::filesystem::path data =
            c.fault == Fault::PATH_TOO_LONG ? folderTooLongForASave(base.path()) : base / "data";
        std::filesystem::create_directories(data);
        engine::Application::setPersistentDataPath(data);
        if (c.fault == Fault::FOLDER_GONE) {  // saved once, then the folder went
            // A valid file is put in place first, so the owner starts by reading it and meets the
            // fault when it saves.
            ASSERT_TRUE(game::ProfileFile(data / "GameState.Gd").save({}));
        }
        game::Notices::clear();
        // Capturing has to begin before instantiate(), or the failed save of the first start would
        // be missed.
        engine::LogCapture log;
        auto& root = scene.world().instantiate(game::playerDataTemplate(smallDefaults()));
        game::PlayerDataController* owner = game::PlayerDataController::Instance;
        if (c.fault == Fault::READ_ONLY_FOLDER) {
            // The file goes first, because removing it needs write permission on the folder. Read
            // and execute stay, so the folder can still be searched and it is the writing that is
            // denied.
            std::filesystem::remove(data / "GameState.Gd");
            std::filesystem::permissions(
                data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        } else if (c.fault == Fault::FOLDER_GONE) {
            std::filesystem::remove_all(data);
            // A regular file at the folder's path makes the system answer "Not a directory"; with
            // nothing there it would be "No such file or directory".
            std::ofstream(data) << "in the folder's place";
        }
        owner->playerData.PlayerGold += 10;
        owner->Save();
        EXPECT_NE(owner->saveProblem(), "");
        // Problems with reading and with saving are kept apart: a failed save must not look like
        // an unreadable profile.
        EXPECT_EQ(owner->readProblem(), "");
        ASSERT_NE(game::Notices::current(), nullptr);
        EXPECT_EQ(*game::Notices::current(), c.notice);
        EXPECT_EQ(log.countContaining("PlayerDataController: could not save "), c.failedSaves);

        owner->Save();
        EXPECT_EQ(game::Notices::count(), 1u) << "the same fault is not queued twice";
        log.clear();
        // The owner has to end before the next row, which starts its own and reads Instance again.
        scene.world().destroy(root);
        scene.runFrames(1);
        // Gives back the write permission taken above, which is needed to delete anything inside
        // the folder.
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    }
    // The path still names the last row's folder, whose TempFolder has gone out of scope.
    engine::Application::setPersistentDataPath(folder.path());
}

TEST_F(ProfileOwners, AProfileThatCannotBeReadIsToldOnceAndNeverSavedOver) {
    // A directory with something in it cannot be replaced by renaming a file over it, and "kept"
    // shows at the end that nothing was cleared away.
    std::filesystem::create_directories(folder / "GameState.Gd" / "kept");  // no regular file
    game::Notices::clear();
    engine::LogCapture log;
    scene.world().instantiate(game::playerDataTemplate(smallDefaults()));
    game::PlayerDataController* owner = game::PlayerDataController::Instance;
    EXPECT_NE(owner->readProblem().find("is a directory, not a file"), std::string::npos);
    EXPECT_EQ(owner->playerData.PlayerGold, 250) << "the defaults, in memory";
    ASSERT_NE(game::Notices::current(), nullptr);
    EXPECT_EQ(*game::Notices::current(),
              "Your progress could not be read (is a directory, not a file). The game will not "
              "save until "
              "this is fixed.");
    owner->Save();
    owner->Save();
    EXPECT_EQ(game::Notices::count(), 1u) << "the saves it skips tell nothing new";
    // The skipped saves are still visible to a caller through saveProblem(), even though the
    // player is told nothing more.
    EXPECT_NE(owner->saveProblem(), "");
    EXPECT_EQ(log.countContaining("not saving this session"), 1);
    EXPECT_TRUE(log.contains("the file is left as it is"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "GameState.Gd" / "kept"));
}

TEST_F(ProfileOwners, PromoListIsCopiedOnceAndThenReadFromItsFile) {
    scene.world().instantiate(game::promoDataTemplate(smallDefaults()));
    game::PromoDataController* promo = game::PromoDataController::Instance;
    ASSERT_NE(promo, nullptr);
    ASSERT_EQ(promo->playerData.PromoListList.size(), 1u);
    promo->playerData.PromoListList[0].isPromoClicked = true;
    promo->Save();

    game::ProfileDefaults more = smallDefaults();
    // The extra entry tells the two sources apart: two entries would mean that the defaults had
    // been copied again, one that the saved list was used.
    more.PromoListList.push_back({2, "https://example.com/b", false});
    scene.world().instantiate(game::promoDataTemplate(more));
    promo = game::PromoDataController::Instance;
    ASSERT_EQ(promo->playerData.PromoListList.size(), 1u) << "the file is the list from then on";
    // The flag was set after the defaults were copied, so it shows that the change made before
    // Save() is kept.
    EXPECT_TRUE(promo->playerData.PromoListList[0].isPromoClicked);
}

}  // namespace
