// tests/engine/system/UrlOpenerTest.cpp
// The launch behind Application::openURL: the program starts without a shell, is reaped so no
// zombie is left, and a failure to start or a failing exit is logged.
#include "engine/system/UrlOpener.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using engine::UrlOpener;

/// Children of this process, from /proc (a zombie stays listed until reaped).
int childCount() {
    int count = 0;
    const std::string self = std::to_string(::getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) {
            continue;
        }
        // "pid (comm) state ppid ...": comm may hold spaces, so read after its last ')'.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        std::string parent;
        rest >> state >> parent;
        count += parent == self ? 1 : 0;
    }
    return count;
}

/// Polls every 10 ms, for at most 5 s.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(UrlOpener, ALaunchedProgramIsReapedSoNoZombieRemains) {
    ASSERT_EQ(childCount(), 0);
    EXPECT_TRUE(UrlOpener::launch("https://example.com/", "true"));
    EXPECT_TRUE(eventually([] { return childCount() == 0; })) << "the child was never reaped";
}

TEST(UrlOpener, AFailingExitIsLogged) {
    engine::LogCapture log;
    EXPECT_TRUE(UrlOpener::launch("https://example.com/", "false"));
    EXPECT_TRUE(eventually([&log] {
        return log.count(
                   "Application: false exited with status 1 for URL "
                   "\"https://example.com/\"") == 1;
    }));
}

TEST(UrlOpener, AProgramThatCannotStartIsLogged) {
    engine::LogCapture log;
    EXPECT_FALSE(UrlOpener::launch("https://example.com/", "carpark-no-such-program"));
    // The system's reason follows (which one depends on the folders in PATH).
    EXPECT_EQ(log.countContaining("Application: cannot start carpark-no-such-program for URL "
                                  "\"https://example.com/\": "),
              1);
    EXPECT_EQ(childCount(), 0);
}

}  // namespace
