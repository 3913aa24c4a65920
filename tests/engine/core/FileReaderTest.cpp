// tests/engine/core/FileReaderTest.cpp
// The one reader of outside files: whatever is found in a file's place (a pipe with no writer, a
// folder, a link to an endless device, a huge file, a locked file), it answers at once with the
// fault the callers act on and a reason that names the file.
#include "engine/core/FileReader.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/Deadline.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::FileFault;

constexpr engine::FileLimit kSmallLimit{1000, "test file"};

TEST(FileReader, WhatIsInAFilesPlaceGetsItsFaultAndAReasonNamingTheFile) {
    test::TempFolder folder;
    std::ofstream(folder / "good", std::ios::binary) << std::string("\0ok\n", 4);
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);  // no writer ever opens it
    fs::create_directory(folder / "folder");
    fs::create_symlink("/dev/zero", folder / "zero");
    std::ofstream(folder / "big").close();
    fs::resize_file(folder / "big", 1536);  // sparse: no disk used
    std::ofstream(folder / "locked") << "{}";
    fs::permissions(folder / "locked", fs::perms::none);

    struct Case {
        const char* name;
        FileFault fault;
        std::string reason;  ///< after "<path>"
    };
    const Case cases[] = {
        {"absent", FileFault::Missing, ": no such file"},
        {"pipe", FileFault::CannotRead, ": is a named pipe, not a file"},
        {"folder", FileFault::CannotRead, ": is a directory, not a file"},
        {"zero", FileFault::CannotRead, " (a link to /dev/zero): is a device, not a file"},
        {"big", FileFault::TooLarge, ": 1.5 KiB is over the 1000 bytes limit for a test file"},
        {"locked", FileFault::CannotRead, ": cannot be read: Permission denied"},
    };
    const test::Deadline deadline(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "locked" && ::geteuid() == 0) {
            continue;  // root reads a file whatever its permissions say
        }
        const fs::path path = folder / c.name;
        const engine::FileBytes read = engine::readFileBytes(path, kSmallLimit);
        EXPECT_FALSE(read.bytes.has_value());
        EXPECT_EQ(read.fault, c.fault);
        EXPECT_EQ(read.reason, path.string() + c.reason);
    }

    fs::resize_file(folder / "big", 12'897'485);
    EXPECT_EQ(engine::readFileBytes(folder / "big", engine::fileLimits::kSaveFile).reason,
              (folder / "big").string() + ": 12.3 MiB is over the 4 MiB limit for a save file");

    const engine::FileText good = engine::readFileText(folder / "good", kSmallLimit);
    EXPECT_EQ(good.fault, FileFault::None) << good.reason;
    EXPECT_EQ(good.text, std::optional<std::string>(std::string("\0ok\n", 4)));
    EXPECT_EQ(good.reason, "");
}

TEST(FileReader, AFileLongerThanItsStatedSizeIsReadWholeAndStillBounded) {
    // The kernel's status files say they are empty and hold a page of text: the reader goes by
    // what it reads, not by the size it was told.
    const fs::path status = "/proc/self/status";
    const engine::FileText whole = engine::readFileText(status, engine::fileLimits::kSystemText);
    ASSERT_TRUE(whole.text.has_value()) << whole.reason;
    EXPECT_EQ(whole.text->rfind("Name:", 0), 0u) << *whole.text;

    const engine::FileText bounded = engine::readFileText(status, {16, "status file"});
    EXPECT_EQ(bounded.fault, FileFault::TooLarge);
    EXPECT_EQ(bounded.reason,
              "/proc/self/status: more than 16 bytes is over the 16 bytes limit for a status file");
}

TEST(FileReader, SizesReadAsAPersonWouldSayThem) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 bytes"},           {1, "1 byte"},         {1023, "1023 bytes"},
        {1024, "1 KiB"},          {1536, "1.5 KiB"},     {4 * engine::fileLimits::kMiB, "4 MiB"},
        {12'897'485, "12.3 MiB"}, {3ull << 30, "3 GiB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::sizeText(c.bytes), c.text) << c.bytes;
    }
}

}  // namespace
