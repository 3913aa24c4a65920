// tests/app/CommandLineTest.cpp
// What the command line accepts, and the clear refusals for wrong values.
#include "app/CommandLine.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Checks the command line parser by feeding it argument lists and looking at the result: either a
// filled command line or an exit code with text. The tests go through parse, which puts the
// program name in front as a shell would. The first two tests run tables of refused input, one
// looking for a word in the message and the other comparing its whole first line. The rest cover
// accepted bounds, option order, the three-way ads setting, nested commands, and version and help.
// Some cases depend on the file system, since script paths and the data folder are checked while
// parsing.
app::ParseResult parse(std::vector<std::string> args) {
    args.insert(args.begin(), "carpark");
    std::vector<const char*> argv;
    // The pointers are taken only after the program name has been inserted, because the insertion
    // may move the strings. They stay valid until this function returns, which covers the parser's
    // run.
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    return app::parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// A refusal has three parts: no command line, exit code 2, and an error naming the option or the
// value at fault.
TEST(CommandLine, WrongValuesAreRefusedWithStatus2AndSayWhatIsWrong) {
    struct Case {
        const char* why;
        std::vector<std::string> args;
        // A piece of text that must occur somewhere in the error, so the rest of the wording is
        // free to change.
        const char* mentions;
    };
    // Apart from the fault a case names, its arguments are meant to be good, so that the refusal
    // can be put down to that fault. In the size cases, 000640 would be 640 as a number; it is
    // refused for its six digits. The size 4x4 is well formed but too small, so its message gives
    // the range instead of the format.
    const Case cases[] = {
        {"unknown mode", {"play", "--mode", "RALLY", "--level", "3"}, "RALLY"},
        {"negative level", {"play", "--mode", "AMU", "--level", "-3"}, "--level"},
        {"level zero", {"play", "--mode", "AMU", "--level", "0"}, "--level"},
        {"level beyond the last", {"play", "--mode", "AMU", "--level", "101"}, "--level"},
        {"level that is not a number", {"play", "--mode", "AMU", "--level", "two"}, "--level"},
        {"missing level", {"play", "--mode", "AMU"}, "--level"},
        {"negative seed", {"--seed", "-1"}, "--seed"},
        {"unknown subcommand", {"fly"}, "fly"},
        {"bad picture size",
         {"screenshot", "--scene", "Showcase", "--out", "a.png", "--size", "big"},
         "WIDTHxHEIGHT"},
        {"a sign before a side",
         {"screenshot", "--scene", "Showcase", "--out", "a.png", "--size", "+640x360"},
         "WIDTHxHEIGHT"},
        {"a side of six digits",
         {"screenshot", "--scene", "Showcase", "--out", "a.png", "--size", "000640x360"},
         "WIDTHxHEIGHT"},
        {"a capital X",
         {"screenshot", "--scene", "Showcase", "--out", "a.png", "--size", "640X360"},
         "WIDTHxHEIGHT"},
        {"a third side",
         {"screenshot", "--scene", "Showcase", "--out", "a.png", "--size", "640x360x2"},
         "WIDTHxHEIGHT"},
        {"tiny picture",
         {"screenshot", "--scene", "Showcase", "--out", "a.png", "--size", "4x4"},
         "16 to"},
        {"script that does not exist", {"script", "/no/such/script.txt"}, "/no/such/script.txt"},
        {"verify with unknown mode", {"levels", "verify", "--mode", "modern"}, "modern"},
        {"data dir that is a file", {"--data-dir", "/etc/hostname"}, "not a folder"},
        {"the game without a window", {"--headless"}, "use `carpark script --headless`"},
        {"online and offline at once", {"--offline", "--ads-online"}, "excludes"},
    };
    for (const Case& c : cases) {
        // Adds the case's description to a failure, which would otherwise show only the line
        // inside the loop.
        SCOPED_TRACE(c.why);
        const app::ParseResult r = parse(c.args);
        EXPECT_FALSE(r.commandLine.has_value());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

// Numbers are decimal digits (a point for seconds) within bounds, never clamped or read in
// another base; an empty path is refused rather than standing for a default folder.
TEST(CommandLine, NumbersAndPathsAreReadStrictlyWithShortMessages) {
    struct Case {
        const char* why;
        std::vector<std::string> args;
        // Written without the program name in front, which the comparison adds.
        const char* error;  ///< the first line of standard error
    };
    // Far beyond the largest double, about 1.8e308, so it tests that seconds too large to be
    // represented are still reported as out of range and not as a malformed number. As a seed it
    // tests that the message cuts a long value short.
    const std::string manyDigits(400, '9');
    const std::vector<std::string> level = {"play", "--mode", "AMU", "--level"};
    // Appends to a copy of the play command that ends in --level, so the first extra argument is
    // the level. The cases about seconds pass a valid 1 first, which leaves --max-seconds as the
    // only thing wrong.
    const auto playWith = [&level](std::vector<std::string> more) {
        std::vector<std::string> args = level;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // Two kinds of refusal are kept apart: text that is not a plain number gets "expected a whole
    // number" or "a decimal number", while a readable number out of bounds gets the range. So 1.0
    // fails as a level by its form and 101 by its size. The seed ending in 616 is 2 to the power
    // 64, one more than the largest accepted.
    const Case cases[] = {
        {"a hexadecimal level", playWith({"0x1"}), "--level: expected a whole number, got '0x1'"},
        {"an exponent", playWith({"1e2"}), "--level: expected a whole number, got '1e2'"},
        {"a leading blank", playWith({" 1"}), "--level: expected a whole number, got ' 1'"},
        {"a plus sign", playWith({"+1"}), "--level: expected a whole number, got '+1'"},
        {"a fraction", playWith({"1.0"}), "--level: expected a whole number, got '1.0'"},
        {"past the last level", playWith({"101"}),
         "--level: expected a whole number from 1 to 100, got '101'"},
        {"a seed past 64 bits, not clamped",
         {"--seed", "18446744073709551616"},
         "--seed: expected a whole number from 0 to 18446744073709551615, got "
         "'18446744073709551616'"},
        {"a long number is echoed short",
         {"--seed", manyDigits},
         "--seed: expected a whole number from 0 to 18446744073709551615, got "
         "'99999999999999999999999999999999...'"},
        {"seconds that are not a number", playWith({"1", "--max-seconds", "nan"}),
         "--max-seconds: expected a decimal number of seconds, got 'nan'"},
        {"infinite seconds", playWith({"1", "--max-seconds", "inf"}),
         "--max-seconds: expected a decimal number of seconds, got 'inf'"},
        {"seconds with an exponent", playWith({"1", "--max-seconds", "1e308"}),
         "--max-seconds: expected a decimal number of seconds, got '1e308'"},
        {"zero seconds", playWith({"1", "--max-seconds", "0"}),
         "--max-seconds: expected more than 0 and at most 86400 seconds, got '0'"},
        {"more than a day, in digits beyond a double", playWith({"1", "--max-seconds", manyDigits}),
         "--max-seconds: expected more than 0 and at most 86400 seconds, got "
         "'99999999999999999999999999999999...'"},
        {"no frames",
         {"screenshot", "--scene", "Showcase", "--out", "a.png", "--frames", "0"},
         "--frames: expected a whole number from 1 to 100000, got '0'"},
        {"an empty data folder",
         {"--data-dir", ""},
         "--data-dir: expected a path, got an empty one"},
        {"an empty picture file",
         {"screenshot", "--scene", "Showcase", "--out", ""},
         "--out: expected a path, got an empty one"},
        {"an empty profile file",
         {"profile", "show", "--file", ""},
         "--file: expected a path, got an empty one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const app::ParseResult r = parse(c.args);
        EXPECT_FALSE(r.commandLine.has_value());
        EXPECT_EQ(r.exitCode, 2);
        // Only the first line is compared, so more text may follow it. If there is no line break,
        // find returns npos and substr keeps the whole message.
        EXPECT_EQ(r.error.substr(0, r.error.find('\n')), std::string("carpark: ") + c.error);
    }
}

// The other side of the refusals: the largest seed, level, seconds and frame count are themselves
// accepted, so the limits are inclusive.
TEST(CommandLine, NumbersAtTheirBoundsAreAccepted) {
    const app::ParseResult r = parse({"--seed", "18446744073709551615", "play", "--mode", "AMU",
                                      "--level", "0100", "--max-seconds", "86400"});
    // ASSERT ends the test here if parsing failed, since the lines below read through the
    // optional.
    ASSERT_TRUE(r.commandLine.has_value()) << r.error;
    EXPECT_EQ(r.commandLine->seed, 18446744073709551615u);
    // Read as octal, 0100 would be 64, so this value tells the two readings apart.
    EXPECT_EQ(r.commandLine->level, 100) << "leading zeros are still decimal";
    EXPECT_EQ(r.commandLine->maxSeconds, 86400.0);
    const app::ParseResult shot =
        parse({"screenshot", "--scene", "Showcase", "--out", "a.png", "--frames", "100000"});
    ASSERT_TRUE(shot.commandLine.has_value()) << shot.error;
    EXPECT_EQ(shot.commandLine->frames, 100000);
    const app::ParseResult fraction =
        parse({"play", "--mode", "AMU", "--level", "1", "--max-seconds", "0.25"});
    ASSERT_TRUE(fraction.commandLine.has_value()) << fraction.error;
    // A quarter has an exact binary form, so comparing for equality works without a tolerance.
    EXPECT_EQ(fraction.commandLine->maxSeconds, 0.25);
}

// Parses the same options in two orders and expects the same fields from both. --headless and
// --seed belong to no single command, while --mode, --level and --retry follow play in either
// list.
TEST(CommandLine, CommonOptionsMayComeBeforeOrAfterTheCommand) {
    for (const auto& args :
         {std::vector<std::string>{"--headless", "--seed", "42", "play", "--mode", "DRAW_N_PLAY",
                                   "--level", "7", "--retry"},
          std::vector<std::string>{"play", "--mode", "DRAW_N_PLAY", "--level", "7", "--retry",
                                   "--headless", "--seed", "42"}}) {
        const app::ParseResult r = parse(args);
        ASSERT_TRUE(r.commandLine.has_value()) << r.error;
        const app::CommandLine& cl = *r.commandLine;
        EXPECT_EQ(cl.command, app::Command::PLAY_LEVEL);
        EXPECT_EQ(cl.mode, "DRAW_N_PLAY");
        EXPECT_EQ(cl.level, 7);
        EXPECT_TRUE(cl.retry);
        EXPECT_TRUE(cl.headless);
        EXPECT_EQ(cl.seed, 42u);
    }
}

TEST(CommandLine, TheProbesAnswerIsForcedEitherWayOrLeftToTheProbe) {
    struct Case {
        std::vector<std::string> args;
        // Empty means that neither option was given, which is different from false, the answer
        // --offline forces.
        std::optional<bool> adsOnline;
    };
    const Case cases[] = {
        {{"--offline"}, false},
        {{"script", "s.script", "--ads-online"}, true},
        {{"play", "--mode", "AMU", "--level", "1"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> args = c.args;
        if (args.front() == "script") {
            args[1] = CARPARK_SOURCE_TREE "/tests/scripts/first-start.script";
        }
        const app::ParseResult r = parse(args);
        ASSERT_TRUE(r.commandLine.has_value()) << r.error;
        // Compares the optionals as a whole: an empty one equals only another empty one, so a
        // false in place of no answer would fail.
        EXPECT_EQ(r.commandLine->adsOnline, c.adsOnline);
    }
}

TEST(CommandLine, ScreenshotSizeAndNestedCommandsAreRead) {
    const app::ParseResult shot =
        parse({"screenshot", "--scene", "Showcase", "--out", "s.png", "--size", "640x360"});
    ASSERT_TRUE(shot.commandLine.has_value()) << shot.error;
    EXPECT_EQ(shot.commandLine->width, 640);
    EXPECT_EQ(shot.commandLine->height, 360);

    // Two words select one command here: profile alone is refused further down, and show turns it
    // into PROFILE_SHOW.
    const app::ParseResult show = parse({"profile", "show", "--file", "x.Gd"});
    ASSERT_TRUE(show.commandLine.has_value()) << show.error;
    EXPECT_EQ(show.commandLine->command, app::Command::PROFILE_SHOW);
    EXPECT_EQ(show.commandLine->file, "x.Gd");

    EXPECT_EQ(parse({"profile"}).exitCode, 2) << "profile needs show or import";
    // No arguments still means a program name in argv, and that alone starts the game.
    EXPECT_EQ(parse({}).commandLine->command, app::Command::PLAY_GAME);
}

// These requests also come back without a command line, so a caller has to look at the exit code
// to tell them from a refusal: 0 here, 2 there. Their text is in output, not in error.
TEST(CommandLine, VersionAndHelpPrintAndExitZero) {
    const app::ParseResult version = parse({"--version"});
    EXPECT_FALSE(version.commandLine.has_value());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "carpark " CARPARK_VERSION "\n");
    const app::ParseResult help = parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Looks for one command name only, so the help text can be reworded without breaking the test.
    EXPECT_NE(help.output.find("screenshot"), std::string::npos);
}

}  // namespace
