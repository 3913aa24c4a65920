// engine/core/Assert.cpp
#include "engine/core/Assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Atomic, so one thread can swap the handler while another is failing a check.
std::atomic<AssertHandler> s_handler{&defaultAssertHandler};
}

// Null reinstalls the default, so the stored pointer is never null and assertFailed calls it
// unchecked.
AssertHandler setAssertHandler(AssertHandler handler) {
    return s_handler.exchange(handler ? handler : &defaultAssertHandler);
}

void defaultAssertHandler(const char* expression, const char* message, const char* file, int line) {
    Log::error(std::string("assertion failed: ") + expression + " (" + message + ") at " + file +
               ":" + std::to_string(line));
    std::abort();
}

void assertFailed(const char* expression, const char* message, const char* file, int line) {
    // If an installed handler returns, execution continues past the failed check.
    s_handler.load()(expression, message, file, line);
}

}  // namespace engine
