// tests/game/ui/FloatToTimeTest.cpp
// Clock texts of the timer and the level-end screen, pattern by pattern.
#include <gtest/gtest.h>

#include "game/ui/GameOverMenuManager.h"

namespace {

// One row of the table. The format may be null, and why names the row in a failure message.
struct ClockCase {
    const char* why;
    float seconds;
    const char* format;
    const char* text;
};

// Two traces: 3725 s is 62 times 60 plus 5, hence 62:05 with no hour field. With "00.0", 75.5 s
// drops its whole minute to 15, and the tenth follows a colon, hence 15:5.
const ClockCase kClockCases[] = {
    {"minutes and seconds", 90.0f, "#0:00", "1:30"},
    {"with tenths", 90.0f, "0:00.0", "1:30.0"},
    {"hundredths", 75.25f, "0:00.00", "1:15.25"},
    {"thousandths padded", 61.5f, "#0:00.000", "1:01.500"},
    {"under a minute keeps one minute digit", 9.0f, "#0:00", "0:09"},
    {"two minute digits", 125.0f, "#00:00", "02:05"},
    {"an hour and more runs on in minutes", 3725.0f, "#0:00", "62:05"},
    {"tenths are cut, not rounded", 1.3f, "#0:00.0", "0:01.3"},
    {"seconds only wrap at the minute", 75.5f, "00.0", "15:5"},
    {"seconds and hundredths", 5.07f, "00.00", "05:07"},
    {"one seconds digit", 5.5f, "#0.0", "5:5"},
    {"seconds and thousandths", 5.25f, "#00.000", "05:250"},
    {"an unknown pattern", 90.0f, "mm:ss", "error"},
    {"no pattern", 90.0f, nullptr, "error"},
};

// The function is called on the class, so no scene or screen is built. A refused pattern yields
// the text "error".
TEST(FloatToTime, FillsEachNamedPatternAndRefusesOthers) {
    for (const ClockCase& c : kClockCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(game::GameOverMenuManager::FloatToTime(c.seconds, c.format), c.text);
    }
}

}  // namespace
