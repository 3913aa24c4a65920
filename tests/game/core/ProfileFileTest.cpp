// tests/game/core/ProfileFileTest.cpp
#include "game/core/ProfileFile.h"

#include <chrono>
#include <optional>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "game/core/PromoFile.h"
#include "tests/game/core/ProfileTestData.h"

namespace {

using game::PlayerCar;
using game::PlayerDataSerializeable;
using game::ProfileFile;
using game::SaveFileOutcome;

// Checks how the profile and promo save files come through a first start, older contents, damage,
// failed reads and a killed save. The tests work in temporary folders: they usually put a file in
// place, by saving or as raw bytes, call load with a small set of defaults, and compare the
// outcome, the returned data, the files left on disk and the log. The order of calls on one
// ProfileFile matters, because what load found decides whether a later save is refused, or first
// keeps the old file aside, or simply writes.
TEST(ProfileFile, FirstStartBuildsTheDefaultProfileAndSavesIt) {
    test::TempFolder folder;
    const auto defaults = test::smallDefaults(5);
    ProfileFile file(folder / "GameState.Gd");
    const auto load = file.load(defaults);
    EXPECT_EQ(load.outcome, SaveFileOutcome::CreatedDefault);
    const PlayerDataSerializeable& p = load.playerData;
    EXPECT_EQ(p.PlayerGold, 100);  // the defaults' balances, not the initial 100000
    EXPECT_EQ(p.PlayerCash, 100);
    // Levels count from 1, so a zero in any of these fields would point at no level.
    for (int level :
         {p.currentSelectFarmLevel, p.currentSelectModernLevel, p.currentSelectedClimbingLevel,
          p.currentSelectedAmusementparkingLevel, p.LastUnlockedModernLevel,
          p.LastUnlockedClimbingLevel, p.LastUnlockedFarmLevel, p.lastUnlockedAmusementparkingLevel,
          p.lastUnlockedDrawAndPlayLevel}) {
        EXPECT_EQ(level, 1);
    }
    EXPECT_EQ(p.CurrentSelectedVehicle, 1);
    EXPECT_TRUE(p.isSoundOn);
    ASSERT_EQ(p.CarsList.size(), 5u);
    // smallDefaults prices vehicle i at 1000 * (i - 1), so index 3, which is vehicle 4, costs
    // 3000.
    EXPECT_EQ(p.CarsList[3].UnlockPrice, 3000);
    EXPECT_FALSE(p.CarsList[0].isLocked);
    EXPECT_EQ(p.envioronmentList.size(), 5u);
    // This test makes no call to save, so a readable file here shows that load itself stored the
    // defaults.
    const auto stored = game::readProfileFile(file.path());
    ASSERT_TRUE(stored) << stored.error;
    EXPECT_EQ(*stored.value, p);
}

// A profile as an earlier build stored it: three vehicles, the second bought and upgraded.
PlayerDataSerializeable storedProfile(int cars, int environments) {
    // Starting from a complete default profile leaves only the changed members to set. At least
    // two cars are needed, because the second one is edited below.
    PlayerDataSerializeable p = game::buildDefaultProfile(test::smallDefaults(cars));
    p.CarsList[1].isLocked = false;
    p.CarsList[1].UpgradeLevel = 3;
    p.CarsList[1].UnlockPrice = 4242;  // a price the defaults no longer have
    p.PlayerGold = 777;
    // Drops the five environments of the defaults so that the loop can add exactly the number
    // asked for. Their price of 9 matches none of the default prices (0, 500, 1000, 1500, 2000),
    // so a stored environment can be told from a default one.
    p.envioronmentList = {};
    for (int i = 1; i <= environments; ++i) {
        p.envioronmentList.push_back({i, 9, false});
    }
    return p;
}

TEST(ProfileFile, AShorterStoredCarListGainsTheMissingVehiclesFromTheDefaults) {
    struct Case {
        const char* why;
        int storedCars, defaultCars;
        std::size_t expectedCars;
    };
    // The three cases cover a stored list that is shorter than, equal to and longer than the
    // defaults, since only the shorter one may change on load.
    const Case cases[] = {
        {"3 stored, 5 defaults: 4 and 5 come from the defaults", 3, 5, 5},
        {"as many as the defaults: unchanged", 5, 5, 5},
        {"a longer stored list stays as it is", 7, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::TempFolder folder;
        const PlayerDataSerializeable stored = storedProfile(c.storedCars, 2);
        ProfileFile file(folder / "GameState.Gd");
        ASSERT_TRUE(file.save(stored));
        const auto defaults = test::smallDefaults(c.defaultCars);
        const auto load = file.load(defaults);
        ASSERT_EQ(load.outcome, SaveFileOutcome::Loaded) << load.problem;
        const auto& cars = load.playerData.CarsList;
        ASSERT_EQ(cars.size(), c.expectedCars);
        for (std::size_t i = 0; i < cars.size(); ++i) {
            // Vehicles that were stored must come back exactly as they were, even with the price
            // of 4242 that the defaults do not have. Only indexes past the stored list are
            // compared with the defaults: with 3 stored and 5 defaults these are 3 and 4. With 7
            // stored and 5 defaults the second branch is not reached, so the shorter default list
            // is not indexed past its end.
            const PlayerCar expected = i < stored.CarsList.size()
                                           ? stored.CarsList[i]
                                           : game::buildDefaultProfile(defaults).CarsList[i];
            EXPECT_EQ(cars[i], expected) << "vehicle " << i + 1;
        }
        EXPECT_EQ(load.playerData.envioronmentList.size(), 2u);  // environments are not migrated
        EXPECT_EQ(load.playerData.PlayerGold, 777);
    }
}

TEST(ProfileFile, AnOlderFileLoadsMissingMembersAsZeroButTheLevelFieldsAsOne) {
    test::TempFolder folder;
    PlayerDataSerializeable stored = storedProfile(5, 5);
    stored.LastUnlockedFarmLevel = 0;  // stored as 0: migrated too
    // A level above 0 is real progress and must pass through the migration unchanged.
    stored.LastUnlockedClimbingLevel = 7;
    // The members are taken out of both the class layout and its values, so the stream stays well
    // formed and merely describes a smaller class. Two of the removed members are level fields,
    // which must come back as 1; the others must come back as zero or false.
    test::writeBytes(
        folder / "GameState.Gd",
        test::withoutMembers(game::encodeProfile(stored), "PlayerDataSerializeable",
                             {"lastUnlockedDrawAndPlayLevel", "isSoundOn", "SensivityValue",
                              "ShowAppOpen", "stickersId", "LastUnlockedModernLevel"}));
    ProfileFile file(folder / "GameState.Gd");
    const auto load = file.load(test::smallDefaults(5));
    ASSERT_EQ(load.outcome, SaveFileOutcome::Loaded) << load.problem;
    const PlayerDataSerializeable& p = load.playerData;
    EXPECT_EQ(p.lastUnlockedDrawAndPlayLevel, 1);
    EXPECT_EQ(p.LastUnlockedModernLevel, 1);
    EXPECT_EQ(p.LastUnlockedFarmLevel, 1);
    EXPECT_EQ(p.LastUnlockedClimbingLevel, 7);
    // A default profile has the sound on, so false here shows that a missing member is not filled
    // in from the defaults.
    EXPECT_FALSE(p.isSoundOn);
    EXPECT_EQ(p.SensivityValue, 0.0f);
    EXPECT_FALSE(p.ShowAppOpen);
    EXPECT_EQ(p.PlayerGold, 777);
}

// The bytes come from a stored sample and not from encodeProfile, so this load does not depend on
// what the writer produces.
TEST(ProfileFile, ThePlatformsFileFromBeforeTheDrawAndPlayLevelLoads) {
    test::TempFolder folder;
    test::writeBytes(folder / "GameState.Gd",
                     test::sampleFile("profile-first-start-old-members.Gd"));
    ProfileFile file(folder / "GameState.Gd");
    const auto load = file.load(test::smallDefaults(5));
    ASSERT_EQ(load.outcome, SaveFileOutcome::Loaded) << load.problem;
    EXPECT_EQ(load.playerData.lastUnlockedDrawAndPlayLevel, 1);
    EXPECT_EQ(load.playerData.stickersId, 0);
}

TEST(ProfileFile, AnUnreadableFileIsKeptAsideAndTheGameGoesOnWithTheDefaults) {
    const test::Bytes good = game::encodeProfile(storedProfile(5, 5));
    test::Bytes corrupt = good;
    // The offset belongs to the exact bytes encodeProfile writes for this profile. If anything
    // stored before it changes in length, this assignment hits another byte and the expected
    // message no longer fits.
    corrupt[0x460] = 0x07;  // the root's library id: no such library
    struct Case {
        const char* why;
        test::Bytes bytes;
        const char* problem;
    };
    // The cases fail at different depths: no header at all, a stream that stops inside its
    // records, a stream that lacks only its closing record, a bad reference inside a complete
    // stream, and a well-formed stream that holds a different class.
    const Case cases[] = {
        {"empty", {}, "does not start with a serialization header"},
        {"cut short", test::Bytes(good.begin(), good.begin() + 700), "at byte"},
        {"the last byte lost", test::Bytes(good.begin(), good.end() - 1), "MessageEnd"},
        {"a corrupt byte", corrupt, "library id 7 is not defined"},
        {"another root class", test::sampleFile("promo-walkthrough.Gd"),
         "not a PlayerDataSerializeable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::TempFolder folder;
        test::writeBytes(folder / "GameState.Gd", c.bytes);
        // Created before load so that the messages load writes are captured.
        engine::LogCapture log;
        ProfileFile file(folder / "GameState.Gd");
        const auto load = file.load(test::smallDefaults(5));
        EXPECT_EQ(load.outcome, SaveFileOutcome::ReplacedUnreadable);
        EXPECT_NE(load.problem.find(c.problem), std::string::npos) << load.problem;
        ASSERT_TRUE(load.keptAside);
        EXPECT_EQ(test::readBytes(*load.keptAside), c.bytes);  // nothing the player had is lost
        // Only the start of the name is checked; what follows the dash is left open.
        EXPECT_NE(load.keptAside->filename().string().find("GameState.Gd.unreadable-"),
                  std::string::npos);
        EXPECT_EQ(log.countContaining("PlayerDataController: " + file.path().string() +
                                      " cannot be read ("),
                  1);
        EXPECT_TRUE(log.contains("kept aside as " + load.keptAside->string()));
        EXPECT_EQ(load.playerData, game::buildDefaultProfile(test::smallDefaults(5)));
        const auto stored = game::readProfileFile(file.path());
        ASSERT_TRUE(stored) << stored.error;  // the defaults were saved in its place
        // The two files are the new GameState.Gd and the copy kept aside, so no temporary file may
        // stay behind after the save.
        EXPECT_EQ(folder.files().size(), 2u);
    }
}

// Lowers the open-file limit to the descriptors in use, so the next open fails with "Too many
// open files", and puts the limit back on scope exit.
class OpenFilesExhausted {
public:
    // The saved limits are read first, because both the lowered copy and the destructor depend on
    // them. Descriptor 0 must be open, since it is the one duplicated to find the next free
    // number.
    OpenFilesExhausted() {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        const int next = ::dup(0);  // the lowest free descriptor
        ::close(next);
        // Copying the saved limits keeps the hard limit as it was. A process may raise its soft
        // limit again up to the hard one without special rights, which is what lets the destructor
        // undo this.
        rlimit low = m_saved;
        // The limit is one more than the highest descriptor allowed. With 0 to 4 in use, dup
        // returns 5, and a limit of 5 leaves no number for the next open to take.
        low.rlim_cur = static_cast<rlim_t>(next);
        ::setrlimit(RLIMIT_NOFILE, &low);
    }
    ~OpenFilesExhausted() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    // A copy would put the limit back when it is destroyed, while the first object still counts on
    // it being low.
    OpenFilesExhausted(const OpenFilesExhausted&) = delete;
    OpenFilesExhausted& operator=(const OpenFilesExhausted&) = delete;

private:
    // The limits in force before the constructor ran, which the destructor sets again.
    rlimit m_saved{};
};

TEST(ProfileFile, AFileThatCannotBeReadIsLeftAloneAndNeverSavedOverWhileCorruptOneIsKeptAside) {
    const test::Bytes good = game::encodeProfile(storedProfile(5, 5));
    // The first two faults concern the content, so the file counts as bad and is replaced. The
    // other three stop the read itself and say nothing about the content, so the file must stay
    // where it is.
    enum class Fault { WRONG_BYTES, TOO_LARGE, NO_PERMISSION, A_FOLDER, TOO_MANY_OPEN_FILES };
    struct Case {
        const char* why;
        Fault fault;
        SaveFileOutcome outcome;
        const char* problem;
    };
    const Case cases[] = {
        {"its bytes are wrong: kept aside, defaults saved", Fault::WRONG_BYTES,
         SaveFileOutcome::ReplacedUnreadable, "does not start with a serialization header"},
        {"it grew past any profile: bad content, kept aside", Fault::TOO_LARGE,
         SaveFileOutcome::ReplacedUnreadable, "limit for a save file"},
        {"no permission to read it", Fault::NO_PERMISSION, SaveFileOutcome::LeftUnread,
         "Permission denied"},
        {"a folder stands at its name", Fault::A_FOLDER, SaveFileOutcome::LeftUnread,
         "is a directory, not a file"},
        {"the process has no file to spare", Fault::TOO_MANY_OPEN_FILES,
         SaveFileOutcome::LeftUnread, "Too many open files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.fault == Fault::NO_PERMISSION && ::geteuid() == 0) {
            continue;  // permissions do not stop root
        }
        test::TempFolder folder;
        const std::filesystem::path path = folder / "GameState.Gd";
        if (c.fault == Fault::A_FOLDER) {
            std::filesystem::create_directory(path);
        } else {
            // Apart from the wrong bytes, every fault that involves a file starts from a good
            // profile, so the end of the test can check that not one byte of it was changed.
            test::writeBytes(path, c.fault == Fault::WRONG_BYTES ? test::Bytes{1, 2, 3} : good);
        }
        if (c.fault == Fault::TOO_LARGE) {
            // Growing the file to one byte past the limit gives the smallest size that is too
            // large. The good profile is still at its start, so it is the size that gets it
            // refused.
            std::filesystem::resize_file(path, engine::fileLimits::kSaveFile.bytes + 1);
        }
        if (c.fault == Fault::NO_PERMISSION) {
            // This blocks reading the file but not renaming it, which depends on the folder's
            // permissions. The file could therefore still be moved aside, and the checks below
            // show that it is not.
            std::filesystem::permissions(path, std::filesystem::perms::none);
        }
        engine::LogCapture log;
        ProfileFile file(path);
        game::ProfileLoad load;
        {
            // The optional lowers the limit for one case only. The inner scope ends right after
            // load, so the limit is back before the checks below list the folder and open files.
            std::optional<OpenFilesExhausted> exhausted;
            if (c.fault == Fault::TOO_MANY_OPEN_FILES) {
                exhausted.emplace();
            }
            load = file.load(test::smallDefaults(5));
        }
        EXPECT_EQ(load.outcome, c.outcome);
        EXPECT_NE(load.problem.find(c.problem), std::string::npos) << load.problem;
        EXPECT_EQ(load.playerData, game::buildDefaultProfile(test::smallDefaults(5)));
        // Bad content has been kept aside by now, so saving over the old name loses nothing and
        // must succeed.
        if (c.outcome == SaveFileOutcome::ReplacedUnreadable) {
            EXPECT_TRUE(load.keptAside);
            EXPECT_TRUE(file.save(load.playerData));
            continue;
        }
        EXPECT_FALSE(load.keptAside);
        EXPECT_EQ(log.countContaining("the file is left as it is and the default profile is "
                                      "used, not saved"),
                  1);
        // The file may hold progress that merely could not be read this time, so this ProfileFile
        // has to refuse every save after such a load. Saving twice also shows that the refusal
        // lasts and that the warning does not repeat.
        EXPECT_FALSE(file.save(load.playerData));
        EXPECT_FALSE(file.save(load.playerData));
        EXPECT_EQ(log.countContaining("PlayerDataController: not saving this session"), 1)
            << "one warning, not one per save";
        // Without this the file made unreadable for the permission case could not be read back for
        // the comparison below.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        EXPECT_EQ(folder.files(), std::vector<std::filesystem::path>{path}) << "nothing moved";
        // A folder has no bytes to compare; for that case the unchanged listing above has to do.
        if (c.fault != Fault::A_FOLDER) {
            EXPECT_EQ(test::readBytes(path), good) << "the player's progress is still there";
        }
    }
}

TEST(ProfileFile, BytesAfterTheRecordAreReadPastAndTheFileKeptAsideOnceBeforeTheFirstSave) {
    test::TempFolder folder;
    const std::filesystem::path path = folder / "GameState.Gd";
    const PlayerDataSerializeable stored = storedProfile(5, 5);
    test::Bytes bytes = game::encodeProfile(stored);
    // The record before these bytes is complete, so the profile loads normally, and the five added
    // bytes are the count the log has to report.
    bytes.insert(bytes.end(), {0xde, 0xad, 0xbe, 0xef, 0x00});
    test::writeBytes(path, bytes);
    engine::LogCapture log;
    ProfileFile file(path);
    const auto load = file.load(test::smallDefaults(5));
    EXPECT_EQ(load.outcome, SaveFileOutcome::Loaded);
    EXPECT_EQ(load.playerData, stored);
    EXPECT_EQ(log.countContaining(path.string() + " has 5 bytes after the end of its record"), 1);
    EXPECT_EQ(folder.files().size(), 1u) << "reading alone changes nothing";

    // Both saves go through the object that did the loading, because that object knows about the
    // extra bytes. The first save must keep the original aside before it writes; the second finds
    // a file without extra bytes and must not make another copy.
    ASSERT_TRUE(file.save(load.playerData));
    ASSERT_TRUE(file.save(load.playerData));
    const auto files = folder.files();
    ASSERT_EQ(files.size(), 2u) << "kept aside once, by the first save only";
    // Index 1 counts on the listing being sorted, where GameState.Gd comes before the longer name
    // that begins with it.
    EXPECT_NE(files[1].filename().string().find("GameState.Gd.trailing-bytes-"), std::string::npos);
    EXPECT_EQ(test::readBytes(files[1]), bytes) << "the original, extra bytes and all";
    EXPECT_EQ(test::readBytes(path), game::encodeProfile(stored));
    EXPECT_TRUE(log.contains("kept as " + files[1].string()));
}

TEST(ProfileFile, ANullVehicleOrEnvironmentSlotIsMendedFromTheDefaultsWhenTheGameLoads) {
    test::TempFolder folder;
    const std::filesystem::path path = folder / "GameState.Gd";
    PlayerDataSerializeable stored = storedProfile(3, 2);
    PlayerDataSerializeable withHoles = stored;
    // The list becomes vehicle 1, null, vehicle 3, null. Index 1 has a default to be mended from,
    // while index 3 lies past the three defaults and needs a vehicle made up for it.
    withHoles.CarsList = {};
    withHoles.CarsList.push_back(stored.CarsList[0]);
    withHoles.CarsList.pushNull();
    withHoles.CarsList.push_back(stored.CarsList[2]);
    withHoles.CarsList.pushNull();  // beyond the defaults' three vehicles
    withHoles.envioronmentList = {};
    withHoles.envioronmentList.pushNull();
    withHoles.envioronmentList.push_back(stored.envioronmentList[1]);
    ASSERT_TRUE(ProfileFile(path).save(withHoles));
    // readProfileFile returns the nulls as they are stored, which shows that the mending checked
    // below is done by load and not by the save or the decoding.
    ASSERT_TRUE(game::readProfileFile(path).value->CarsList.isNullAt(1)) << "stored as null";

    engine::LogCapture log;
    const auto load = ProfileFile(path).load(test::smallDefaults(3));
    const PlayerDataSerializeable fresh = game::buildDefaultProfile(test::smallDefaults(3));
    const PlayerDataSerializeable& p = load.playerData;
    EXPECT_TRUE(p.CarsList.nullSlots().empty());
    EXPECT_TRUE(p.envioronmentList.nullSlots().empty());
    // The null past the defaults is filled and not dropped, so the list keeps its four slots. The
    // new vehicle takes its ID from its position: index 3 gives ID 4.
    ASSERT_EQ(p.CarsList.size(), 4u);
    EXPECT_EQ(p.CarsList[0], stored.CarsList[0]) << "the filled slots keep their progress";
    // The second vehicle had been bought and upgraded before its slot became null. That progress
    // is not in the file any more, so the slot goes back to the default.
    EXPECT_EQ(p.CarsList[1], fresh.CarsList[1]);
    EXPECT_EQ(p.CarsList[2], stored.CarsList[2]);
    EXPECT_EQ(p.CarsList[3].ID, 4);
    EXPECT_TRUE(p.CarsList[3].isLocked);
    EXPECT_EQ(p.envioronmentList[0], fresh.envioronmentList[0]);
    EXPECT_EQ(p.envioronmentList[1], stored.envioronmentList[1]);
    EXPECT_EQ(p.PlayerGold, stored.PlayerGold);
    EXPECT_EQ(log.count("PlayerDataController: CarsList[1] is empty in the profile; mended to its "
                        "default"),
              1);
    EXPECT_EQ(log.countContaining("PlayerDataController: CarsList[3] is empty in the profile; "
                                  "mended to a locked one"),
              1);
    EXPECT_EQ(log.count("PlayerDataController: envioronmentList[0] is empty in the profile; "
                        "mended to its default"),
              1);
}

TEST(ProfileFile, ASaveKilledPartWayLeavesTheOldOrTheNewProfileWhole) {
    test::TempFolder folder;
    const std::filesystem::path path = folder / "GameState.Gd";
    PlayerDataSerializeable old = storedProfile(5, 5);
    ASSERT_TRUE(ProfileFile(path).save(old));
    // With 300 vehicles each save takes longer, which makes it likelier that the kill lands inside
    // one. The count also tells a new profile from the old one, which has five.
    PlayerDataSerializeable big = game::buildDefaultProfile(test::smallDefaults(300));
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must not leave this block, or it would go on running the test as a second
        // process. The loop has no exit, so only the kill ends it.
        if (child == 0) {  // saves over and over until killed
            ProfileFile file(path);
            for (std::int32_t i = 0;; ++i) {
                big.PlayerGold = i;
                (void)file.save(big);
            }
        }
        // The delay grows from 2 ms in round 0 to 35 ms in round 11, so the kills fall at
        // different points of the saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + 3 * round));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a half-done
        // save.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone, and can no longer write, before the file is read.
        waitpid(child, &status, 0);
        const auto stored = game::readProfileFile(path);
        ASSERT_TRUE(stored) << "round " << round << ": " << stored.error;
        const bool isOld = *stored.value == old;
        // The gold is not compared, since nobody knows how many saves the child finished. The file
        // also carries over between rounds, so once one save has completed, later rounds find a
        // new profile even if their own child saved nothing.
        const bool isNew = stored.value->CarsList.size() == 300;
        EXPECT_TRUE(isOld || isNew) << "round " << round;
    }
}

TEST(PromoFile, FirstStartWritesTheDefaultsAndAStoredListStaysAsItIs) {
    test::TempFolder folder;
    auto defaults = test::smallDefaults();
    game::PromoFile file(folder / "Promodata.Gd");
    const auto first = file.load(defaults);
    EXPECT_EQ(first.outcome, SaveFileOutcome::CreatedDefault);
    ASSERT_EQ(first.playerData.PromoListList.size(), 2u);
    EXPECT_EQ(first.playerData.PromoListList[1].gameLink, "https://example.com/b");

    game::PromoDataSrialized clicked = first.playerData;
    clicked.PromoListList[0].isPromoClicked = true;
    ASSERT_TRUE(file.save(clicked));
    defaults.PromoListList.push_back({3, "https://example.com/c", false});  // added later
    // A second PromoFile plays the next start of the game. The stored list wins as a whole: it
    // keeps its two entries and the click although the defaults now have three, unlike the vehicle
    // list, which gains what it lacks.
    const auto again = game::PromoFile(folder / "Promodata.Gd").load(defaults);
    EXPECT_EQ(again.outcome, SaveFileOutcome::Loaded);
    EXPECT_EQ(again.playerData, clicked);
}

TEST(PromoFile, AnUnreadablePromoFileIsKeptAside) {
    test::TempFolder folder;
    // A well-formed stream with the wrong root class, so it is the type check and not damaged
    // bytes that makes the file unreadable as a promo list.
    const test::Bytes profile = test::sampleFile("profile-walkthrough.Gd");
    test::writeBytes(folder / "Promodata.Gd", profile);
    engine::LogCapture log;
    const auto load = game::PromoFile(folder / "Promodata.Gd").load(test::smallDefaults());
    EXPECT_EQ(load.outcome, SaveFileOutcome::ReplacedUnreadable);
    ASSERT_TRUE(load.keptAside);
    EXPECT_EQ(test::readBytes(*load.keptAside), profile);
    EXPECT_TRUE(log.contains("PromoDataController: "));
    EXPECT_EQ(load.playerData, game::buildDefaultPromo(test::smallDefaults()));
}

}  // namespace
