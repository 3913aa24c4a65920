// tests/engine/system/OsReleaseTest.cpp
#include "engine/system/OsRelease.h"

#include <gtest/gtest.h>

namespace {

struct OsReleaseCase {
    const char* why;
    const char* text;
    // An empty name is treated like a missing one, so the PRETTY_NAME="" row has nullptr here as
    // well.
    const char* expected;  ///< nullptr: no name
};

// The escapes row uses raw strings, so its backslashes are really in the file text. Those before a
// quote, a backslash and a dollar sign disappear, while \n stays as two characters and does not
// become a line break.
const OsReleaseCase kCases[] = {
    {"Debian's file",
     "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nID=debian\n",
     "Debian GNU/Linux 12 (bookworm)"},
    {"single quotes", "PRETTY_NAME='Fedora Linux 39'\n", "Fedora Linux 39"},
    {"no quotes", "ID=arch\nPRETTY_NAME=Arch\n", "Arch"},
    {"escapes inside double quotes", R"(PRETTY_NAME="Say \"hi\" \\ \$HOME \n")",
     R"(Say "hi" \ $HOME \n)"},
    {"Windows line ends", "PRETTY_NAME=\"Some OS\"\r\nID=some\r\n", "Some OS"},
    {"no final line end", "ID=x\nPRETTY_NAME=\"Last\"", "Last"},
    {"the last assignment wins", "PRETTY_NAME=\"Old\"\nPRETTY_NAME=\"New\"\n", "New"},
    {"missing", "NAME=\"Debian GNU/Linux\"\n", nullptr},
    {"commented out", "#PRETTY_NAME=\"Hidden\"\n", nullptr},
    {"a longer key ending the same", "OLD_PRETTY_NAME=\"Other\"\n", nullptr},
    {"empty", "PRETTY_NAME=\"\"\n", nullptr},
    {"an empty file", "", nullptr},
};

TEST(OsRelease, ReadsThePrettyNameAsAShellWould) {
    for (const OsReleaseCase& c : kCases) {
        SCOPED_TRACE(c.why);
        const std::optional<std::string> name = engine::prettyNameFromOsRelease(c.text);
        if (c.expected) {
            // Ends the test before the next line would dereference an empty optional.
            ASSERT_TRUE(name.has_value());
            EXPECT_EQ(*name, c.expected);
        } else {
            // The streamed *name is evaluated only if the check fails, which is when there is a
            // name to show.
            EXPECT_FALSE(name.has_value()) << *name;
        }
    }
}

}  // namespace
