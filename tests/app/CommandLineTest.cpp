// tests/app/CommandLineTest.cpp
// What the command line accepts, and the clear refusals for wrong values.
#include "app/CommandLine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

app::ParseResult parse(std::vector<std::string> args) {
    args.insert(args.begin(), "carpark");
    std::vector<const char*> argv;
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    return app::parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, WrongValuesAreRefusedWithStatus2AndSayWhatIsWrong) {
    struct Case {
        const char* why;
        std::vector<std::string> args;
        const char* mentions;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const app::ParseResult r = parse(c.args);
        EXPECT_FALSE(r.commandLine.has_value());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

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

TEST(CommandLine, ScreenshotSizeAndNestedCommandsAreRead) {
    const app::ParseResult shot =
        parse({"screenshot", "--scene", "Showcase", "--out", "s.png", "--size", "640x360"});
    ASSERT_TRUE(shot.commandLine.has_value()) << shot.error;
    EXPECT_EQ(shot.commandLine->width, 640);
    EXPECT_EQ(shot.commandLine->height, 360);

    const app::ParseResult show = parse({"profile", "show", "--file", "x.Gd"});
    ASSERT_TRUE(show.commandLine.has_value()) << show.error;
    EXPECT_EQ(show.commandLine->command, app::Command::PROFILE_SHOW);
    EXPECT_EQ(show.commandLine->file, "x.Gd");

    EXPECT_EQ(parse({"profile"}).exitCode, 2) << "profile needs show or import";
    EXPECT_EQ(parse({}).commandLine->command, app::Command::PLAY_GAME);
}

TEST(CommandLine, VersionAndHelpPrintAndExitZero) {
    const app::ParseResult version = parse({"--version"});
    EXPECT_FALSE(version.commandLine.has_value());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "carpark " CARPARK_VERSION "\n");
    const app::ParseResult help = parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("screenshot"), std::string::npos);
}

}  // namespace
