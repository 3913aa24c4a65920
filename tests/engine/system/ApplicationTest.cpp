// tests/engine/system/ApplicationTest.cpp
// Where the game keeps its files, which addresses it hands to the desktop, and what it reports
// about the machine.
#include "engine/system/Application.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

using test::TempFolder;

namespace {

namespace fs = std::filesystem;
using engine::Application;

/// Saves the variables the data folder is chosen from and puts them back afterwards.
class DataPathTest : public testing::Test {
protected:
    // The order here is also the order of m_saved: SetUp fills it by walking this list and
    // TearDown pairs the two by index.
    static constexpr const char* kVariables[] = {"CARPARK_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    // Copies each value into a string of its own, because the pointer from getenv may stop being
    // valid once the variable is changed. An unset variable is kept as nullopt, so it differs from
    // one that is set but empty.
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // Puts each variable back as it was: a saved string, even an empty one, is set again, and
    // nullopt removes the variable.
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            setVariable(kVariables[i], m_saved[i] ? m_saved[i]->c_str() : nullptr);
        }
        // The override belongs to Application and not to the fixture, so it would carry over into
        // later tests, where it would beat the variables they set. An empty path removes it.
        Application::setPersistentDataPath({});
    }
    // A null value removes the variable, while "" sets it to an empty string; the table below
    // needs both. The last argument of setenv makes it replace a value that already exists.
    static void setVariable(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

    TempFolder m_root;
    std::vector<std::optional<std::string>> m_saved;
};

// One row of the table: the four sources from the strongest to the weakest, and the folder that
// should win.
struct DataPathCase {
    // Shown through SCOPED_TRACE, so a failure names its row.
    const char* why;
    // Paths starting with '@' are below the test's temporary folder; nullptr leaves it unset.
    const char* flag;
    const char* carparkDataDir;
    const char* xdgDataHome;
    const char* home;
    // Must not be nullptr, since the test dereferences the resolved value without a check.
    const char* expected;
};

// Most rows fill in the weaker sources too, so a pass shows the order of preference and not just
// that a single source is read. In the second row, for example, "@xdg" and "@home" are both
// present and "@env" must still win.
const DataPathCase kDataPathCases[] = {
    {"--data-dir beats every variable", "@flag", "@env", "@xdg", "@home", "@flag"},
    {"CARPARK_DATA_DIR beats XDG_DATA_HOME", nullptr, "@env", "@xdg", "@home", "@env"},
    {"XDG_DATA_HOME gets a folder of ours", nullptr, nullptr, "@xdg", "@home", "@xdg/carpark"},
    {"the home folder last", nullptr, nullptr, nullptr, "@home", "@home/.local/share/carpark"},
    {"empty variables count as unset", nullptr, "", "", "@home", "@home/.local/share/carpark"},
    {"a relative XDG_DATA_HOME is ignored", nullptr, nullptr, "relative/data", "@home",
     "@home/.local/share/carpark"},
    {"parents are created too", nullptr, "@deep/er/still", nullptr, "@home", "@deep/er/still"},
};

TEST_F(DataPathTest, FollowsTheFlagThenTheVariablesAndCreatesTheFolder) {
    // Turns a table entry into a real value: "@xdg/carpark" becomes <m_root>/xdg/carpark, and
    // nullptr stays "unset". What follows the '@' must not begin with '/', because joining an
    // absolute path would drop the temporary folder.
    const auto resolve = [this](const char* value) -> std::optional<std::string> {
        if (value == nullptr) {
            return std::nullopt;
        }
        // Reading value[0] is fine for "" as well: it yields the terminator, so the empty string
        // is passed on as it is and does not turn into nullopt.
        return value[0] == '@' ? (m_root.path() / (value + 1)).string() : std::string(value);
    };
    for (const DataPathCase& c : kDataPathCases) {
        SCOPED_TRACE(c.why);
        const std::optional<std::string> flag = resolve(c.flag);
        const std::optional<std::string> env = resolve(c.carparkDataDir);
        const std::optional<std::string> xdg = resolve(c.xdgDataHome);
        const std::optional<std::string> home = resolve(c.home);
        // Every source is set or removed in every row, so nothing is left from the row before.
        // Without a flag the path is empty, which takes away the override of the first row.
        Application::setPersistentDataPath(flag ? fs::path(*flag) : fs::path());
        setVariable("CARPARK_DATA_DIR", env ? env->c_str() : nullptr);
        setVariable("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
        setVariable("HOME", home ? home->c_str() : nullptr);

        const fs::path expected = *resolve(c.expected);
        // The path is asked for before the folder is looked up on disk, since the folder has to
        // exist by the time this call returns.
        EXPECT_EQ(Application::persistentDataPath(), expected);
        EXPECT_TRUE(fs::is_directory(expected));
    }
}

// Only the folder set as a throwaway one lets saves skip the disk flush; any later folder, or
// none, is a kept one again.
TEST_F(DataPathTest, OnlyAThrowawayFolderIsThrowaway) {
    using Life = Application::DataFolderLife;
    EXPECT_FALSE(Application::persistentDataIsThrowaway()) << "the default folder";
    // The second argument marks the folder as throwaway. Leaving it out, as the next call with
    // "player" does, makes the folder a kept one.
    Application::setPersistentDataPath(m_root.path() / "verify", Life::THROWAWAY);
    EXPECT_TRUE(Application::persistentDataIsThrowaway());
    Application::setPersistentDataPath(m_root.path() / "player");
    EXPECT_FALSE(Application::persistentDataIsThrowaway()) << "a folder set after it";
    // Marks the folder as throwaway once more, so that the check below depends on the empty path
    // alone to clear the mark.
    Application::setPersistentDataPath(m_root.path() / "verify", Life::THROWAWAY);
    Application::setPersistentDataPath({});
    EXPECT_FALSE(Application::persistentDataIsThrowaway()) << "the override removed";
}

TEST_F(DataPathTest, AFolderThatCannotBeCreatedIsLoggedOnceAndStillReturned) {
    // The temporary stream creates the file and closes it at the end of this statement. A regular
    // file cannot have a folder below it, so creation fails even for a user whom permissions would
    // not stop.
    std::ofstream(m_root.path() / "file") << "in the way";
    const fs::path wanted = m_root.path() / "file" / "carpark";
    // The variable takes effect only while no override is set, which is why TearDown of the
    // fixture clears it after each test.
    setVariable("CARPARK_DATA_DIR", wanted.c_str());

    engine::LogCapture log;
    // The same call twice: both must return the wanted path despite the failure, and together they
    // may log one line. The expected text stops after the colon, so the system's own reason is
    // left open.
    EXPECT_EQ(Application::persistentDataPath(), wanted);
    EXPECT_EQ(Application::persistentDataPath(), wanted);
    EXPECT_EQ(log.countContaining("Application: cannot create the persistent data folder \"" +
                                  wanted.string() + "\": "),
              1);
}

/// Replaces the launcher with one that records, and restores xdg-open afterwards.
class OpenUrlTest : public testing::Test {
protected:
    // The launcher holds a pointer to this fixture, so it must not stay installed after the
    // fixture is gone; TearDown takes it out. It returns true so that openURL can report success
    // for an accepted address.
    void SetUp() override {
        Application::setUrlLauncher([this](const std::string& url) {
            m_launched.push_back(url);
            return true;
        });
    }
    void TearDown() override { Application::setUrlLauncher(nullptr); }

    // The addresses that got through, in call order and exactly as the launcher received them.
    std::vector<std::string> m_launched;
};

// One address, whether openURL should accept it, and for a refusal a piece of the reason that must
// be logged.
struct UrlCase {
    const char* why;
    // A std::string and not a plain pointer, because the NUL row has a zero byte inside the
    // address. Its length of 22 is given by hand: 20 characters up to the last slash, the NUL and
    // the 'x'.
    std::string url;
    bool accepted;
    // Null in accepted rows, which leave the loop before it is read. Each refused row needs a
    // fragment, since it is passed to find as a C string.
    const char* reasonFragment;  ///< for refusals worth pinning down
};

const UrlCase kUrlCases[] = {
    {"a store page with a query", "https://example.com/app?id=7&ref=menu", true, nullptr},
    {"no path at all", "http://example.com", true, nullptr},
    {"a port and a %-escape", "https://example.com:8443/a%20b", true, nullptr},
    {"user information before the host", "https://fan@example.com/", true, nullptr},
    {"an IPv6 host", "https://[::1]:8080/", true, nullptr},
    {"every other allowed mark", "https://example.com/a+b,c=d~e_f-g.h@i:j/k#frag", true, nullptr},
    {"the store's details page", "market://details?id=com.studio.carpark", true, nullptr},
    {"package segments with digits and _", "market://details?id=a.b_2.C3", true, nullptr},

    {"a local file", "file:///etc/passwd", false, "only http://, https:// and market://"},
    {"script", "javascript:alert(1)", false, "only http://"},
    {"inline data", "data:text/html,hi", false, "only http://"},
    {"another scheme", "ftp://example.com/", false, "only http://"},
    {"a relative address", "/help/index.html", false, "only http://"},
    {"no scheme", "example.com", false, "only http://"},
    {"empty", "", false, "empty"},
    {"no host", "https://", false, "no host"},
    {"a path but no host", "https:///path", false, "no host"},
    {"user information but no host", "http://fan@/x", false, "no host"},
    {"a port but no host", "https://:80/", false, "no host"},
    {"a port that is not a number", "https://example.com:80x/", false, "port"},
    {"backtick command", "https://example.com/`reboot`", false, "'`' (0x60) at offset 20"},
    {"$( ) command", "https://example.com/$(reboot)", false, "'$'"},
    {"; command", "https://example.com/;reboot", false, "';'"},
    {"| pipe", "https://example.com/|reboot", false, "'|'"},
    {"a space", "https://example.com/a b", false, "0x20"},
    {"a newline", "https://example.com/\nnext", false, "0x0A"},
    {"a NUL", std::string("https://example.com/\0x", 22), false, "0x00"},
    {"a single quote", "https://example.com/'q'", false, "'''"},
    {"angle brackets", "https://example.com/<b>", false, "'<'"},
    {"a double quote", "https://example.com/\"q\"", false, "'\"'"},
    {"a backslash", "https://example.com/a\\b", false, "'\\'"},
    {"braces", "https://example.com/{a}", false, "'{'"},
    {"a caret", "https://example.com/^", false, "'^'"},
    {"an exclamation mark", "https://example.com/!", false, "'!'"},
    {"an asterisk", "https://example.com/*", false, "'*'"},
    {"a bad %-escape", "https://example.com/%zz", false, "'%'"},
    {"a %-escape cut short", "https://example.com/%4", false, "'%'"},
    {"a raw non-ASCII letter", "https://example.com/\xC3\xA9", false, "0xC3"},
    {"more than the package id", "market://details?id=com.studio.carpark&referrer=x", false,
     "market://details?id=<package id>"},
    {"a segment starting with a digit", "market://details?id=com.1studio", false, "package id"},
    {"an empty segment", "market://details?id=com..carpark", false, "package id"},
    {"an empty package id", "market://details?id=", false, "package id"},
    {"another store page", "market://search?q=carpark", false, "package id"},
};

/// The address as the refusal line shows it: control characters as \xNN.
std::string shownInLog(const std::string& url) {
    std::string out;
    for (const char c : url) {
        // Plain char may be signed. Without the cast a byte such as 0xC3 would be negative, count
        // as below 0x20 and be escaped, although it is expected in the log unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Room for the backslash, the 'x', two hex digits and the terminator; a newline
            // becomes \x0A.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

TEST_F(OpenUrlTest, OnlySafeWebAndStoreAddressesReachTheLauncher) {
    // One capture serves all rows, so a refused row has to look at the last line, which is the one
    // its own call has just written.
    engine::LogCapture log;
    std::vector<std::string> expectedLaunches;
    for (const UrlCase& c : kUrlCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Application::openURL(c.url), c.accepted);
        const std::string refusal =
            "Application: refused to open URL \"" + shownInLog(c.url) + "\": ";
        if (c.accepted) {
            // Gathered in table order and compared once after the loop. That single comparison
            // also shows that no refused address was launched and that accepted ones arrive
            // unaltered.
            expectedLaunches.push_back(c.url);
            EXPECT_EQ(log.countContaining(refusal), 0);
            continue;
        }
        const std::vector<engine::LogCapture::Line> lines = log.lines();
        // Stops the test here when nothing was logged, as back() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty());
        const engine::LogCapture::Line& last = lines.back();
        EXPECT_EQ(last.level, engine::LogLevel::WARNING);
        // rfind with position 0 can match only at the very start, so this checks that the line
        // begins with the refusal.
        EXPECT_EQ(last.text.rfind(refusal, 0), 0u) << last.text;
        // The search starts behind the quoted address, so a fragment that happens to occur in the
        // address itself cannot satisfy it.
        EXPECT_NE(last.text.find(c.reasonFragment, refusal.size()), std::string::npos) << last.text;
    }
    EXPECT_EQ(m_launched, expectedLaunches);
}

// "Linux <kernel> <machine>", then optionally " (<distribution>)" on the same line.
bool isOperatingSystemText(std::string_view text) {
    // Takes the leading run of non-space characters off the text and tells whether there was one.
    // It shortens the view held by the outer function, so each call goes on where the last one
    // stopped. The cast is needed because isspace is undefined for negative values.
    const auto word = [&text] {
        std::size_t n = 0;
        while (n < text.size() && !std::isspace(static_cast<unsigned char>(text[n]))) {
            ++n;
        }
        text.remove_prefix(n);
        return n > 0;
    };
    // Takes off exactly one blank; a second one would make the following word() fail.
    const auto space = [&text] {
        const bool found = text.starts_with(' ');
        text.remove_prefix(found ? 1 : 0);
        return found;
    };
    if (!text.starts_with("Linux ")) {
        return false;
    }
    text.remove_prefix(6);
    // The operands consume the text from left to right, so their order is the grammar. From "6.1.0
    // x86_64 (Some OS)" the three calls leave " (Some OS)" for the last check.
    if (!word() || !space() || !word()) {
        return false;
    }
    // The shortest suffix is " (x)" with 4 characters, so the length check rejects empty brackets.
    // Line breaks are looked for here because the name between the brackets may hold any other
    // character.
    return text.empty() || (text.size() >= 4 && text.starts_with(" (") && text.ends_with(')') &&
                            text.find_first_of("\n\r") == std::string_view::npos);
}

TEST(Application, OperatingSystemNamesKernelMachineAndDistribution) {
    const std::string text = Application::operatingSystem();
    EXPECT_TRUE(isOperatingSystemText(text)) << text;
    // The distribution is demanded only where the system has this file; elsewhere the short form
    // is enough.
    if (fs::exists("/etc/os-release")) {
        EXPECT_EQ(text.back(), ')') << text;
    }
}

TEST(Application, SystemMemorySizeIsInMegabytes) {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kilobytes = 0;
    // Reads the first word of each line and skips the rest. It stops right behind "MemTotal:", so
    // the next value read is the number. If the key never comes, the stream has failed and the
    // ASSERT below ends the test.
    while (meminfo >> key && key != "MemTotal:") {
        meminfo.ignore(1 << 10, '\n');
    }
    ASSERT_TRUE(meminfo >> kilobytes);
    // The file counts in kilobytes. 16303428 kB, for example, is 15921.3 MB and the division gives
    // 15921; the tolerance of 1 also admits a result rounded up to 15922.
    EXPECT_NEAR(Application::systemMemorySize(), kilobytes / 1024, 1);
}

}  // namespace
