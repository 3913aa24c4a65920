// scenes/common/LifecycleHooks.cpp
#include "scenes/common/LifecycleHooks.h"

namespace scenes {

// Runs the callbacks a builder assigned and skips empty ones; runAfter is looked at once, in
// start, so it must be set before then.
void LifecycleHooks::start() {
    if (runAtStart) {
        runAtStart();
    }
    if (runAfter) {
        invoke("RunAfter", afterSeconds, [this] { runAfter(); });
    }
}

void LifecycleHooks::onDisable() {
    if (runOnDisable) {
        runOnDisable();
    }
}

}  // namespace scenes
