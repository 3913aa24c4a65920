// tests/engine/storage/KeyValueStoreTest.cpp
// The key-value store keeps every set across restarts and crashes, keeps types apart, and never
// deletes a file it cannot read.
#include "engine/storage/KeyValueStore.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "tests/support/TempFolder.h"

using test::TempFolder;

namespace {

// Checks KeyValueStore against real SQLite files in temporary folders. The SharedStoreTest cases
// go through the shared store, which finds its file by the application's persistent data path, and
// the others open a file they name themselves. A restart is played by closing the store and
// opening it again, a crash by killing a child process. Where the file should be sound, openOrFail
// reports trouble at once; the tests of damaged or blocked files call open directly and examine
// the store, the kept file and the reason it returns.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

namespace fs = std::filesystem;
using engine::KeyValueStore;

std::string textOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Can still return null after a failed expectation, so callers assert on the pointer before using
// it.
std::unique_ptr<KeyValueStore> openOrFail(const fs::path& file) {
    KeyValueStore::Opened opened = KeyValueStore::open(file);
    EXPECT_TRUE(opened.store) << opened.reason;
    // A file kept aside would mean an empty store took its place, and the values would then seem
    // to vanish without a cause.
    EXPECT_FALSE(opened.keptAside.has_value()) << opened.reason;
    // The store is a member of a local and not a local itself, so it is not moved out without
    // being asked.
    return std::move(opened.store);
}

/// Points the shared store at a fresh folder, and closes it again afterwards.
class SharedStoreTest : public testing::Test {
protected:
    // The path has to be set before the first call of shared, which opens the file there.
    void SetUp() override { engine::Application::setPersistentDataPath(m_folder.path()); }
    void TearDown() override {
        // Closes the store while its folder still exists: the folder is a member of the fixture
        // and goes only after TearDown. It also makes the next test open its own file.
        KeyValueStore::closeShared();
        engine::Application::setPersistentDataPath({});
    }

    TempFolder m_folder;
};

TEST_F(SharedStoreTest, EveryTypeSurvivesARestart) {
    // The length is explicit because a plain literal would end at the zero byte and leave only
    // "a".
    const std::string withNul("a\0b", 3);
    KeyValueStore& before = KeyValueStore::shared();
    before.setInt("CurrentLevelNumber", 12);
    before.setInt("lowest", kIntMin);
    before.setInt("highest", kIntMax);
    before.setFloat("MusicVolume", 0.35f);
    // The smallest positive float is a denormal, which becomes zero if it is flushed or rounded on
    // the way.
    before.setFloat("tiny", FLT_TRUE_MIN);
    before.setFloat("infinite", std::numeric_limits<float>::infinity());
    before.setString("PlayerName", "Zoë 駐車");
    before.setString("empty", "");
    before.setString("withNul", withNul);
    before.setInt("overwritten", 1);
    before.setInt("overwritten", 2);

    KeyValueStore::closeShared();
    // Proves the values below come from a file, since a store that cannot open one still keeps
    // values for the current run.
    ASSERT_TRUE(fs::exists(m_folder.path() / "prefs.sqlite3"));
    const KeyValueStore& after = KeyValueStore::shared();

    EXPECT_EQ(after.getInt("CurrentLevelNumber"), 12);
    EXPECT_EQ(after.getInt("lowest"), kIntMin);
    EXPECT_EQ(after.getInt("highest"), kIntMax);
    EXPECT_EQ(after.getFloat("MusicVolume"), 0.35f);  // exactly: floats round-trip bit for bit
    EXPECT_EQ(after.getFloat("tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(after.getFloat("infinite"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(after.getString("PlayerName"), "Zoë 駐車");
    EXPECT_TRUE(after.hasKey("empty"));
    // The default is not empty, so a stored empty string cannot be confused with an absent key.
    EXPECT_EQ(after.getString("empty", "default"), "");
    EXPECT_EQ(after.getString("withNul"), withNul);
    EXPECT_EQ(after.getInt("overwritten"), 2);
}

TEST_F(SharedStoreTest, DeletionsSurviveARestart) {
    KeyValueStore::shared().setInt("kept", 1);
    KeyValueStore::shared().setInt("deleted", 2);
    KeyValueStore::shared().deleteKey("deleted");
    KeyValueStore::closeShared();
    EXPECT_FALSE(KeyValueStore::shared().hasKey("deleted"));
    EXPECT_EQ(KeyValueStore::shared().getInt("kept"), 1);

    KeyValueStore::shared().deleteAll();
    // Reopening shows that the deletion reached the file and not just the open store.
    KeyValueStore::closeShared();
    EXPECT_FALSE(KeyValueStore::shared().hasKey("kept"));
}

TEST(KeyValueStore, ACrashRightAfterASetKeepsIt) {
    TempFolder folder;
    const fs::path file = folder.path() / "prefs.sqlite3";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store is opened in the child: an SQLite connection must not cross a fork.
        KeyValueStore::Opened opened = KeyValueStore::open(file);
        // Each set must report success before the kill, because only a set that succeeded is
        // expected to survive.
        if (!opened.store || !opened.store->setInt("A", 7) ||
            !opened.store->setString("B", "written")) {
            ::_exit(1);
        }
        ::raise(SIGKILL);  // no destructor, no close, no checkpoint
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that could not write exits normally with 1, so ending by a signal shows that it got
    // as far as the kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed to write (exit status 1)";

    // Also checks that what a killed process leaves behind is not mistaken for a damaged file and
    // moved aside.
    const std::unique_ptr<KeyValueStore> store = openOrFail(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("A"), 7);
    EXPECT_EQ(store->getString("B"), "written");
}

TEST(KeyValueStore, AGetOfAnotherTypeGivesTheDefault) {
    TempFolder folder;
    const std::unique_ptr<KeyValueStore> store = openOrFail(folder.path() / "prefs.sqlite3");
    ASSERT_TRUE(store);
    // The three values all amount to 5, so a store that converted between types would return 5 and
    // not the default.
    store->setInt("int", 5);
    store->setFloat("float", 5.0f);
    store->setString("string", "5");

    EXPECT_EQ(store->getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->getString("int", "none"), "none");
    EXPECT_EQ(store->getInt("float", -1), -1);
    EXPECT_EQ(store->getString("float", "none"), "none");
    EXPECT_EQ(store->getInt("string", -1), -1);
    EXPECT_EQ(store->getFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store->getInt("absent", -1), -1);
    EXPECT_EQ(store->getInt("absent"), 0);

    store->setString("int", "now a text");  // a set replaces the type too
    EXPECT_EQ(store->getInt("int", -1), -1);
    EXPECT_EQ(store->getString("int"), "now a text");
}

TEST(KeyValueStore, ANanIsRefusedAndTheOldValueKept) {
    TempFolder folder;
    const std::unique_ptr<KeyValueStore> store = openOrFail(folder.path() / "prefs.sqlite3");
    ASSERT_TRUE(store);
    store->setFloat("volume", 0.5f);
    engine::LogCapture log;
    // SQLite has no NaN of its own and stores one as NULL, so the value is refused before it can
    // replace the old one.
    EXPECT_FALSE(store->setFloat("volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(log.count("KeyValueStore: refused to store NaN under \"volume\""), 1);
    EXPECT_EQ(store->getFloat("volume"), 0.5f);
}

TEST(KeyValueStore, SaveLeavesEveryValueInTheMainFile) {
    // A backup that copies only prefs.sqlite3, without its write-ahead log, has every value.
    TempFolder folder;
    const std::unique_ptr<KeyValueStore> store = openOrFail(folder.path() / "prefs.sqlite3");
    ASSERT_TRUE(store);
    store->setInt("saved", 3);
    ASSERT_TRUE(store->save());

    fs::create_directory(folder.path() / "copy");
    // The store is still open here, so closing it cannot be what moved the value into the main
    // file. The copy gets a folder of its own, with no log beside it to help.
    fs::copy_file(folder.path() / "prefs.sqlite3", folder.path() / "copy" / "prefs.sqlite3");
    const std::unique_ptr<KeyValueStore> copy =
        openOrFail(folder.path() / "copy" / "prefs.sqlite3");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getInt("saved"), 3);
}

/// Writes a real store with enough keys for several pages, closes it, and damages it.
struct CorruptCase {
    const char* why;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*damage)(const fs::path& file);
};

void writeManyKeys(const fs::path& file) {
    KeyValueStore::Opened opened = KeyValueStore::open(file);
    ASSERT_TRUE(opened.store);
    // The values alone take 400 * 40 = 16000 bytes, so the file reaches well past the offsets at
    // which the cases below damage it.
    for (int i = 0; i < 400; ++i) {
        opened.store->setString("key" + std::to_string(i), std::string(40, 'v'));
    }
}

const CorruptCase kCorruptCases[] = {
    {"not a database at all",
     [](const fs::path& file) { std::ofstream(file) << "GameState from an old build\n"; }},
    {"a store whose inner pages were overwritten",
     [](const fs::path& file) {
         writeManyKeys(file);
         // Opening for both reading and writing keeps the existing content; writing alone would
         // truncate the file.
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         // Overwrites bytes 4196 to 8291. The start of the file, with SQLite's header, stays
         // intact, so it still looks like a database.
         f.seekp(4096 + 100);
         f << std::string(4096, '\xA5');
     }},
    {"a store cut short",
     [](const fs::path& file) {
         writeManyKeys(file);
         // Leaves 4608 bytes, again with a valid header, while the header and the remaining pages
         // no longer agree.
         fs::resize_file(file, 4096 + 512);
     }},
    {"another program's database with a table of our name",
     [](const fs::path& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         // This file is a sound database, so only the columns of its table show that it is not a
         // store.
         sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, score INTEGER)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
     }},
};

TEST(KeyValueStore, AnUnreadableFileIsKeptAsideAndAFreshStoreWorks) {
    for (const CorruptCase& c : kCorruptCases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        const fs::path file = folder.path() / "prefs.sqlite3";
        c.damage(file);
        // Read before the store is opened, to have the exact bytes that the kept file must match.
        const std::string damaged = textOf(file);

        engine::LogCapture log;
        KeyValueStore::Opened opened = KeyValueStore::open(file);

        ASSERT_TRUE(opened.store) << opened.reason;
        ASSERT_TRUE(opened.keptAside.has_value()) << opened.reason;
        // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
        EXPECT_TRUE(textOf(*opened.keptAside) == damaged) << "the old file must be kept unchanged";
        EXPECT_EQ(opened.keptAside->parent_path(), folder.path());
        EXPECT_EQ(log.countContaining("KeyValueStore: \"" + file.string() + "\" is unreadable"), 1);
        EXPECT_TRUE(log.contains(opened.keptAside->string()));

        // Two of the cases wrote key1 before the damage, so finding it would mean old content was
        // carried over.
        EXPECT_FALSE(opened.store->hasKey("key1"));
        EXPECT_TRUE(opened.store->setInt("fresh", 1));
        // Closes the store before the same file is opened again. The reopening must then find a
        // sound file and set nothing aside.
        opened.store.reset();
        const std::unique_ptr<KeyValueStore> reopened = openOrFail(file);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->getInt("fresh"), 1);
    }
}

TEST(KeyValueStore, APathThatCannotBeOpenedIsReportedAndLeftAlone) {
    TempFolder folder;
    const fs::path inTheWay = folder.path() / "prefs.sqlite3";
    // A folder under the store's name makes opening fail without there being a damaged file, so
    // nothing may be moved aside.
    fs::create_directory(inTheWay);
    std::ofstream(inTheWay / "note") << "kept";

    engine::LogCapture log;
    KeyValueStore::Opened opened = KeyValueStore::open(inTheWay);

    EXPECT_FALSE(opened.store);
    EXPECT_FALSE(opened.keptAside.has_value());
    EXPECT_NE(opened.reason.find(inTheWay.string()), std::string::npos) << opened.reason;
    EXPECT_EQ(log.countContaining("KeyValueStore: cannot open \"" + inTheWay.string() + "\""), 1);
    EXPECT_EQ(textOf(inTheWay / "note"), "kept");
    // Only the folder itself may be there: no kept copy and no new database next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(SharedStoreTest, AnUnopenableSharedStoreKeepsValuesForThisRun) {
    // Has to come before the first call of shared, which is when the file is opened.
    fs::create_directory(m_folder.path() / "prefs.sqlite3");  // a folder where the file should be
    engine::LogCapture log;
    KeyValueStore& store = KeyValueStore::shared();
    EXPECT_TRUE(log.contains("KeyValueStore: cannot open"));
    EXPECT_TRUE(log.contains("KeyValueStore: settings will not be kept after this run"));
    // The set still reports success, so a caller learns only from the log that the value will not
    // outlast the run.
    EXPECT_TRUE(store.setInt("session", 4));
    EXPECT_EQ(store.getInt("session"), 4);
}

}  // namespace
