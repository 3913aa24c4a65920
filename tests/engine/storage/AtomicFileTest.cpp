// tests/engine/storage/AtomicFileTest.cpp
// Whole-file writes either replace the file or change nothing; unreadable files are kept aside
// under fresh names, never over another file.
#include "engine/storage/AtomicFile.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

using test::TempFolder;

namespace {

namespace fs = std::filesystem;

// Runs the engine's whole-file write, read, sweep and keep-aside functions on real files in
// temporary folders. The helpers here read and write with plain streams, so the code under test is
// not used to judge itself, and namesIn lists a folder so that a forgotten temporary file shows up
// as an extra name. Failures are provoked through the file system itself, with folders in the way,
// missing permissions or a size limit in a child process. The result's reason text is checked
// along with the files left behind.
std::span<const std::byte> bytesOf(std::string_view text) {
    // The span only views the text, so the text must outlive the call it is passed to.
    return std::as_bytes(std::span<const char>(text.data(), text.size()));
}

std::string textOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writePlain(const fs::path& path, std::string_view text) {
    // The stream is a temporary that closes at the end of the statement, so the content can be
    // read from the next line on. An existing file is truncated.
    std::ofstream(path, std::ios::binary) << text;
}

// "<file>.<reason>-YYYYMMDD-HHMMSS", the name keepAside gives.
bool isKeptAsideName(std::string_view name, std::string_view file, std::string_view reason) {
    const std::string prefix = std::string(file) + "." + std::string(reason) + "-";
    // The stamp is 15 characters long: eight digits, a dash and six digits. Requiring the exact
    // length also rejects names with something after the stamp, such as a "-2".
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 15) {
        return false;
    }
    const std::string_view stamp = name.substr(prefix.size());
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        // Index 8 is the dash between date and time. The other places only have to be digits;
        // whether they form a real date is not checked.
        if (i == 8 ? stamp[i] != '-' : (stamp[i] < '0' || stamp[i] > '9')) {
            return false;
        }
    }
    return true;
}

// Looks at one level only, so a test that cares about a subfolder has to list that one separately.
// The set makes the comparison independent of the order in which the folder is read.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(AtomicFile, WriteReplacesTheContentAndLeavesNoTemporaryFile) {
    for (const engine::Durability durability :
         {engine::Durability::FLUSHED, engine::Durability::UNFLUSHED}) {
        SCOPED_TRACE(durability == engine::Durability::FLUSHED ? "flushed" : "unflushed");
        TempFolder folder;
        const fs::path target = folder.path() / "GameState.Gd";
        // The three contents go to the same target in turn: the first creates the file, the second
        // makes it longer, and the empty one shows that nothing of a longer version remains.
        for (const std::string_view content : {"first version", "a longer second version", ""}) {
            SCOPED_TRACE(content);
            const engine::FileResult result =
                engine::writeFileAtomically(target, bytesOf(content), durability);
            ASSERT_TRUE(result.ok) << result.reason;
            EXPECT_EQ(textOf(target), content);
            EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"GameState.Gd"});
        }
    }
}

// Mode 0640 differs from the 0600 that mkstemp gives a new file and from the 0644 of a usual
// umask, so it cannot turn up by accident.
TEST(AtomicFile, WriteKeepsThePermissionsOfTheFileItReplaces) {
    TempFolder folder;
    const fs::path target = folder.path() / "Promodata.Gd";
    writePlain(target, "old");
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(engine::writeFileAtomically(target, bytesOf("new")).ok);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

struct FailingWriteCase {
    const char* why;
    bool needsNonRoot;  ///< root writes into read-only folders regardless
    std::function<fs::path(const fs::path& folder)> prepare;  ///< returns the target
    // Runs after the failed write and looks at what the general checks cannot see, such as content
    // and subfolders.
    std::function<void(const fs::path& target)> expectUntouched;
};

TEST(AtomicFile, AFailedWriteLeavesThePreviousFileAndNoTemporaryFile) {
    const FailingWriteCase cases[] = {
        {"the target is a folder", false,
         [](const fs::path& folder) {
             fs::create_directory(folder / "GameState.Gd");
             // The file inside would be lost if the writer cleared or replaced the folder to make
             // room.
             writePlain(folder / "GameState.Gd" / "inside", "kept");
             return folder / "GameState.Gd";
         },
         [](const fs::path& target) {
             EXPECT_TRUE(fs::is_directory(target));
             EXPECT_EQ(textOf(target / "inside"), "kept");
         }},
        {"the folder does not exist", false,
         [](const fs::path& folder) { return folder / "missing" / "GameState.Gd"; },
         [](const fs::path& target) { EXPECT_FALSE(fs::exists(target.parent_path())); }},
        {"the folder is not writable", true,
         [](const fs::path& folder) {
             fs::create_directory(folder / "locked");
             writePlain(folder / "locked" / "GameState.Gd", "previous save");
             // Read and execute permission remain so that the test can still list the folder and
             // read the save. Without write permission no temporary file can be created there and
             // nothing can be renamed.
             fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return folder / "locked" / "GameState.Gd";
         },
         [](const fs::path& target) {
             EXPECT_EQ(textOf(target), "previous save");
             EXPECT_EQ(namesIn(target.parent_path()), std::set<std::string>{"GameState.Gd"});
         }},
    };
    for (const FailingWriteCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Moves on to the next case and does not skip the whole test, so the other cases still run
        // as root.
        if (c.needsNonRoot && ::geteuid() == 0) {
            continue;
        }
        TempFolder folder;
        const fs::path target = c.prepare(folder.path());
        // Taken after prepare, so the entries it made are part of the expected state and only
        // changes by the write count.
        const std::set<std::string> before = namesIn(folder.path());

        const engine::FileResult result = engine::writeFileAtomically(target, bytesOf("new"));

        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.reason.find(target.string()), std::string::npos) << result.reason;
        EXPECT_EQ(namesIn(folder.path()), before);
        c.expectUntouched(target);
    }
}

TEST(AtomicFile, AWriteCutShortMidwayLeavesThePreviousFile) {
    // A file size limit makes the write fail after its first 4 KiB, as a full disk would; it is
    // set in a child process so the test executable keeps no limit.
    TempFolder folder;
    const fs::path target = folder.path() / "GameState.Gd";
    writePlain(target, "previous save");
    const std::string large(64 * 1024, 'x');

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it runs no destructors. Returning normally would let its
    // TempFolder clean up the folder that the parent is still going to inspect.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit matters only because SIGXFSZ is ignored: its default action would end the
        // child, whereas now the write returns an error that the engine can report. The content is
        // 65536 bytes, so at most its first 4096 fit.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const engine::FileResult result = engine::writeFileAtomically(target, bytesOf(large));
        // "File too large" is the system's text for that error, so the reason must pass on the
        // cause as well as the path.
        const bool namesWhy = result.reason.find(target.string()) != std::string::npos &&
                              result.reason.find("File too large") != std::string::npos;
        ::_exit(result.ok ? 1 : namesWhy ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status, so this has to hold before the status is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write claimed success, 2: unclear reason";
    EXPECT_EQ(textOf(target), "previous save");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"GameState.Gd"});
}

TEST(AtomicFile, ReadGivesTheExactBytesOrSaysWhyNot) {
    TempFolder folder;
    // The length is given because the text starts with a zero byte and would otherwise be empty:
    // four bytes and the nine letters of GameState make 13.
    const std::string binary("\x00\x01\xff\x00GameState", 13);
    writePlain(folder.path() / "save", binary);

    const engine::FileBytes read =
        engine::readFileBytes(folder.path() / "save", engine::fileLimits::kSaveFile);
    ASSERT_TRUE(read.bytes.has_value()) << read.reason;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.bytes->data()), read.bytes->size()),
              binary);

    // A missing file has its own fault value, so a caller can tell a first run from a save that
    // exists but cannot be read.
    const engine::FileBytes missing =
        engine::readFileBytes(folder.path() / "absent", engine::fileLimits::kSaveFile);
    EXPECT_FALSE(missing.bytes.has_value());
    EXPECT_EQ(missing.fault, engine::FileFault::Missing);
    EXPECT_NE(missing.reason.find((folder.path() / "absent").string()), std::string::npos);

    const engine::FileBytes ofFolder =
        engine::readFileBytes(folder.path(), engine::fileLimits::kSaveFile);
    EXPECT_FALSE(ofFolder.bytes.has_value());
    EXPECT_EQ(ofFolder.fault, engine::FileFault::CannotRead)
        << "a folder in the way is a fault, not a first run";
    EXPECT_NE(ofFolder.reason.find("is a directory"), std::string::npos) << ofFolder.reason;
}

TEST(AtomicFile, TheSweepRemovesOnlyOldTemporariesOfItsOwnFile) {
    TempFolder folder;
    const fs::path save = folder.path() / "GameState.Gd";
    const auto start = std::chrono::system_clock::now();
    // File times use their own clock, so they are set from that one while the sweep gets a system
    // clock time. An hour either way keeps the result independent of clock resolution and of how
    // long the test takes.
    const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
    enum class Entry { OLD_FILE, RECENT_FILE, FOLDER, LINK };
    struct Case {
        const char* name;
        Entry entry;
        bool removed;
        const char* why;
    };
    // The recent file, the folder and the link have six valid marks in their names, so only their
    // age or kind can save them. The other kept entries are old files that only their names
    // protect.
    const Case cases[] = {
        {"GameState.Gd.aZ09xY.tmp", Entry::OLD_FILE, true, "a temporary an earlier run left"},
        {"GameState.Gd.Later1.tmp", Entry::RECENT_FILE, false, "a save in progress"},
        {"GameState.Gd", Entry::OLD_FILE, false, "the save itself"},
        {"GameState.Gd.aZ09x.tmp", Entry::OLD_FILE, false, "five marks, not six"},
        {"GameState.Gd.aZ09xYz.tmp", Entry::OLD_FILE, false, "seven marks"},
        {"GameState.Gd.aZ-9xY.tmp", Entry::OLD_FILE, false, "a mark mkstemps never makes"},
        {"GameState.Gd.aZ09xY.tmp.old", Entry::OLD_FILE, false, "another ending"},
        {"Promodata.Gd.aZ09xY.tmp", Entry::OLD_FILE, false, "a temporary of another file"},
        {"xGameState.Gd.aZ09xY.tmp", Entry::OLD_FILE, false, "another name ending the same"},
        {"GameState.Gd.folder.tmp", Entry::FOLDER, false, "a folder of that name"},
        {"GameState.Gd.linked.tmp", Entry::LINK, false, "a link of that name"},
    };
    for (const Case& c : cases) {
        const fs::path path = folder.path() / c.name;
        switch (c.entry) {
            case Entry::OLD_FILE:
            case Entry::RECENT_FILE:
                writePlain(path, "part of a save");
                fs::last_write_time(path, c.entry == Entry::OLD_FILE ? earlier : later);
                break;
            case Entry::FOLDER:
                fs::create_directory(path);
                // Made old so that its age cannot be the reason it is kept.
                fs::last_write_time(path, earlier);
                break;
            case Entry::LINK:
                // The save has already been written and aged by an earlier row, so a time read
                // through the link is old too.
                fs::create_symlink(save, path);
                break;
        }
    }
    engine::LogCapture log;

    const std::vector<fs::path> removed = engine::removeStaleTemporaries(save, start);

    // The returned list must match what is gone from the disk, which the loop below checks entry
    // by entry.
    EXPECT_EQ(removed, std::vector<fs::path>{folder.path() / "GameState.Gd.aZ09xY.tmp"});
    for (const Case& c : cases) {
        // symlink_status looks at the link itself; following it would report on the save.
        EXPECT_EQ(fs::exists(fs::symlink_status(folder.path() / c.name)), !c.removed) << c.why;
    }
    EXPECT_EQ(log.count("AtomicFile: removed a stale temporary \"" +
                        (folder.path() / "GameState.Gd.aZ09xY.tmp").string() +
                        "\" left by an interrupted save"),
              1);
}

TEST(AtomicFile, KeepAsideNeverOverwritesAnEarlierKeptFile) {
    TempFolder folder;
    const fs::path save = folder.path() / "GameState.Gd";
    const auto when = std::chrono::system_clock::now();  // one time, so the names collide

    writePlain(save, "first corrupt save");
    const engine::KeptAside first = engine::keepAside(save, "unreadable", when);
    // The first call moved the save away, so this creates a new file and leaves the kept one
    // alone.
    writePlain(save, "second corrupt save");
    const engine::KeptAside second = engine::keepAside(save, "unreadable", when);

    ASSERT_TRUE(first.path.has_value()) << first.reason;
    ASSERT_TRUE(second.path.has_value()) << second.reason;
    const std::string firstName = first.path->filename().string();
    EXPECT_TRUE(isKeptAsideName(firstName, "GameState.Gd", "unreadable")) << firstName;
    // Both calls have the same stamp, so the second name is told apart by a counter that starts at
    // 2.
    EXPECT_EQ(second.path->filename().string(), firstName + "-2");
    EXPECT_EQ(textOf(*first.path), "first corrupt save");
    EXPECT_EQ(textOf(*second.path), "second corrupt save");
    // Keeping aside is a move and not a copy, which leaves the original name free for a new save.
    EXPECT_FALSE(fs::exists(save));
}

TEST(AtomicFile, KeepAsideOfAMissingFileSaysWhy) {
    TempFolder folder;
    const engine::KeptAside kept = engine::keepAside(folder.path() / "GameState.Gd", "unreadable");
    EXPECT_FALSE(kept.path.has_value());
    EXPECT_NE(kept.reason.find("GameState.Gd"), std::string::npos);
    EXPECT_NE(kept.reason.find("No such file"), std::string::npos) << kept.reason;
    // The failed call must not leave an empty file under the name it would have used.
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

}  // namespace
