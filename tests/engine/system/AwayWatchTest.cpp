// tests/engine/system/AwayWatchTest.cpp
#include "engine/system/AwayWatch.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::AwayWatch;

// One step of a window's life: a focus change or a frame, at a time in seconds.
struct Step {
    // LOST and GAINED are passed to focusChanged, FRAME to tick.
    enum Kind { LOST, GAINED, FRAME } kind;
    double at;
};

struct AwayCase {
    const char* why;
    std::vector<Step> steps;
    std::vector<bool> expected;  ///< every change reported, in order (true: paused)
};

// The rows are written relative to the limit, so they follow it when it changes. It has to stay
// above 20 s, or the row with a second loss at 20 s would no longer be in time order.
constexpr double kAway = AwayWatch::kAwayAfter;

// A frame at exactly kAway already pauses, so the limit itself counts as away; the later frame in
// the same absence adds no second report.
const AwayCase kCases[] = {
    {"a glance at another window pauses nothing",
     {{Step::LOST, 0.0}, {Step::FRAME, kAway - 1.0}, {Step::GAINED, kAway - 0.5}},
     {}},
    {"away long enough pauses once, then coming back resumes",
     {{Step::LOST, 0.0},
      {Step::FRAME, kAway},
      {Step::FRAME, kAway + 5.0},
      {Step::GAINED, kAway + 6.0}},
     {true, false}},
    {"the absence counts from the first loss, not from a repeated one",
     {{Step::LOST, 0.0}, {Step::LOST, 20.0}, {Step::FRAME, kAway}},
     {true}},
    {"coming back starts a new absence from zero",
     {{Step::LOST, 0.0},
      {Step::GAINED, 10.0},
      {Step::LOST, 20.0},
      {Step::FRAME, 20.0 + kAway - 1.0},
      {Step::FRAME, 20.0 + kAway}},
     {true}},
    {"regaining the focus without having left says nothing", {{Step::GAINED, 3.0}}, {}},
};

TEST(AwayWatch, PausesAfterARealAbsenceAndResumesOnReturn) {
    for (const AwayCase& c : kCases) {
        SCOPED_TRACE(c.why);
        // A new watch for each row, so no absence carries over.
        AwayWatch watch;
        std::vector<bool> changes;
        for (const Step& step : c.steps) {
            const std::optional<bool> change =
                step.kind == Step::FRAME ? watch.tick(step.at)
                                         : watch.focusChanged(step.kind == Step::GAINED, step.at);
            // Tests whether there was a change, not which one: a reported false means resumed and
            // has to be recorded too.
            if (change) {
                changes.push_back(*change);
            }
        }
        EXPECT_EQ(changes, c.expected);
    }
}

}  // namespace
