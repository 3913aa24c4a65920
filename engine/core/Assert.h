// engine/core/Assert.h
// ENGINE_ASSERT guards the engine's own invariants, never designer data or absent objects. A failed
// check calls the installed handler (tests install one that fails the test); the default handler
// logs and aborts. Built without CARPARK_ASSERTS the check and its expression vanish.
#pragma once

namespace engine {

using AssertHandler = void (*)(const char* expression, const char* message, const char* file,
                               int line);

/// Returns the handler it replaced.
AssertHandler setAssertHandler(AssertHandler handler);
[[noreturn]] void defaultAssertHandler(const char* expression, const char* message,
                                       const char* file, int line);
void assertFailed(const char* expression, const char* message, const char* file, int line);

}  // namespace engine

#if defined(CARPARK_ASSERTS)
#define ENGINE_ASSERT(cond, message)                                      \
    do {                                                                  \
        if (!(cond)) {                                                    \
            ::engine::assertFailed(#cond, (message), __FILE__, __LINE__); \
        }                                                                 \
    } while (false)
#else
#define ENGINE_ASSERT(cond, message) \
    do {                             \
    } while (false)
#endif
