// tests/support/TestMain.cpp
// The main of every test executable: a failed engine assertion fails the running test instead of
// aborting the whole executable, and the console log keeps to warnings unless CARPARK_LOG=debug.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace {

void failTest(const char* expression, const char* message, const char* file, int line) {
    ADD_FAILURE_AT(file, line) << "engine assertion failed: " << expression << " (" << message
                               << ")";
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::setAssertHandler(&failTest);
    const char* level = std::getenv("CARPARK_LOG");
    engine::Log::setConsoleLevel(level && std::string(level) == "debug"
                                     ? engine::LogLevel::DEBUG
                                     : engine::LogLevel::WARNING);
    return RUN_ALL_TESTS();
}
