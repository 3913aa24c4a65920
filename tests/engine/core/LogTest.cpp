// tests/engine/core/LogTest.cpp
#include "engine/core/Log.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

// What reaches standard error while `run` writes, with warnings and up printed.
template <class Run>
std::string consoleDuring(Run run) {
    // The console level is one setting for the whole process, so it is saved here and put back at
    // the end; otherwise a later test would inherit WARNING from this one.
    const engine::LogLevel before = engine::Log::consoleLevel();
    engine::Log::setConsoleLevel(engine::LogLevel::WARNING);
    testing::internal::CaptureStderr();
    run();
    // Read only after `run` has returned, so anything a LogCapture inside `run` prints from its
    // destructor is in the text as well.
    std::string printed = testing::internal::GetCapturedStderr();
    engine::Log::setConsoleLevel(before);
    return printed;
}

TEST(Log, WithoutACaptureALinePrintsAtOnceIfItIsLoudEnough) {
    const std::string printed = consoleDuring([] {
        engine::Log::info("Quiet: below the console level");
        engine::Log::warn("Loud: a warning");
    });
    EXPECT_EQ(printed, "[warning] Loud: a warning\n");
}

TEST(LogCapture, ACheckedLineNeverPrintsAnUncheckedOneWhenTheCaptureEnds) {
    // Filled inside the lambda, so that the two halves of the output can be judged apart: what
    // came while the capture lived and what came when it ended.
    std::string whileAlive;
    const std::string printed = consoleDuring([&] {
        engine::LogCapture log;
        engine::Log::warn("Spawner: floor texture 9 outside the 2 of the scene");
        engine::Log::error("Store: nothing to sell");
        EXPECT_EQ(log.countContaining("floor texture 9"), 1);
        // Ends the stderr capture that consoleDuring began and starts another at once. Without the
        // restart, consoleDuring would have no running capture to read after the lambda returns.
        whileAlive = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
    });
    EXPECT_EQ(whileAlive, "") << "held back while the capture lives";
    EXPECT_EQ(printed, "[error] Store: nothing to sell\n");
}

struct CheckCase {
    const char* why;
    // A plain function pointer, which works because none of the lambdas in the table captures
    // anything. The int only gives the queries a common return type; the test throws it away.
    int (*check)(const engine::LogCapture&);
    bool printed;
};

const CheckCase kChecks[] = {
    {"count of the exact text",
     [](const engine::LogCapture& log) { return log.count("Timer: no level in play"); }, false},
    {"count of another text checks nothing",
     [](const engine::LogCapture& log) { return log.count("Timer: no level"); }, true},
    {"contains a fragment",
     [](const engine::LogCapture& log) { return log.contains("no level") ? 1 : 0; }, false},
    {"the lines, read whole",
     [](const engine::LogCapture& log) { return static_cast<int>(log.lines().size()); }, false},
    {"not looked at", [](const engine::LogCapture&) { return 0; }, true},
};

TEST(LogCapture, ALinePrintsUnlessSomeQueryMatchedIt) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.why);
        // Each case gets its own LogCapture, so a match made by one query cannot mark the line as
        // checked for the next.
        const std::string printed = consoleDuring([&] {
            engine::LogCapture log;
            engine::Log::warn("Timer: no level in play");
            c.check(log);
        });
        EXPECT_EQ(printed, c.printed ? "[warning] Timer: no level in play\n" : "");
    }
}

TEST(LogCapture, TwoCapturesShareOneLineWhichEitherMayCheck) {
    const std::string printed = consoleDuring([] {
        // Held by pointer so that it can be ended by hand before the last warning, while the inner
        // one ends with its block.
        auto outer = std::make_unique<engine::LogCapture>();
        {
            engine::LogCapture inner;
            engine::Log::warn("Menu: no vehicle 2 in the profile");
            engine::Log::warn("Menu: nobody looked at this one");
            // Matches only the first of the two lines. The second is unchecked when the inner
            // capture ends, yet it must not print, because the outer one still holds it.
            EXPECT_EQ(inner.count("Menu: no vehicle 2 in the profile"), 1);
        }
        EXPECT_EQ(outer->lines().size(), 2u);  // the outer capture heard both, and checks both
        outer.reset();
        engine::Log::warn("Menu: after every capture");
    });
    EXPECT_EQ(printed, "[warning] Menu: after every capture\n");
}

TEST(LogCapture, ClearForgetsTheLinesSoFarAsChecked) {
    const std::string printed = consoleDuring([] {
        engine::LogCapture log;
        engine::Log::warn("Set-up: noise the test does not care about");
        log.clear();
        // Reads an empty list, so it checks nothing. The next warning arrives after this query and
        // therefore still prints when the capture ends.
        EXPECT_EQ(log.lines().size(), 0u);
        engine::Log::warn("After: unchecked");
    });
    EXPECT_EQ(printed, "[warning] After: unchecked\n");
}

}  // namespace
