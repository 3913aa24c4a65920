// tests/game/vehicle/ComputerCarDrivingTest.cpp
// The computer car's arithmetic: its gearbox's shift points, when it counts as stuck and how long
// it backs up, how its feeler rays steer it, and how fast it may go behind another car and for
// the corners ahead.
#include "game/vehicle/ComputerCarDriving.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/vehicle/TorqueCurve.h"

namespace {

// Each test feeds plain numbers to one driving function and compares the result, with no scene or
// physics behind it. The functions keep no state of their own: the stuck check works on a
// StuckState that the caller passes in again on every step, and the others answer from their
// arguments alone. Speeds are in the game's speed unit, three to 1 m/s, while forward velocities,
// gaps and decelerations are metric.
constexpr std::array<float, 6> kGearSpeeds{25.0f, 45.0f, 65.0f, 85.0f, 110.0f, 140.0f};

// Changing up looks at the current gear's own entry times 1.1, changing down at the entry one
// below times 0.9. Between first and second that means up at 27.5 and down under 22.5, and the
// space between keeps the box from hunting to and fro.
TEST(ComputerCarGearbox, ShiftsUpPastItsGearSpeedAndDownBelowTheLowerOne) {
    struct Case {
        const char* why;
        int gear;
        float speed;
        bool rollingForward;
        int expected;
    };
    // Third gear, index 2, changes down under 0.9 x 45 = 40.5 and up at 1.1 x 65 = 71.5, so 55
    // holds it. From index 3 a speed of 5 is far below several shift points, yet one call moves
    // one gear.
    const Case cases[] = {
        {"first gear, short of 1.1 x 25", 0, 27.4f, true, 0},
        {"first gear, at 1.1 x 25: up", 0, 27.5f, true, 1},
        {"rolling backwards it never changes up", 0, 40.0f, false, 0},
        {"second gear above 0.9 x 25 stays", 1, 22.6f, true, 1},
        {"second gear below 0.9 x 25: down", 1, 22.4f, true, 0},
        {"down one gear at a time, however slow", 3, 5.0f, true, 2},
        {"the top gear has nowhere higher to go", 5, 250.0f, true, 5},
        {"between the points it holds its gear", 2, 55.0f, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(game::chosenGear(c.gear, 6, c.speed, kGearSpeeds, c.rollingForward), c.expected);
    }
}

TEST(ComputerCarGearbox, TorqueCurveIsLinearBetweenItsPointsAndFlatPastTheEnds) {
    const game::TorqueCurve curve{{{0.0f, 0.8f}, {20.0f, 1.0f}, {40.0f, 0.0f}}};
    // Pairs of speed and expected torque. 10 lies half way between 0.8 and 1.0, hence 0.9; -5 and
    // 80 lie outside the points and take the nearest end's value.
    const float cases[][2] = {{-5.0f, 0.8f}, {10.0f, 0.9f}, {30.0f, 0.5f}, {80.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(curve.evaluate(c[0]), c[1], 1e-6f) << "at speed " << c[0];
    }
    // A curve without points must give zero rather than read a first point that is not there.
    EXPECT_EQ(game::TorqueCurve{}.evaluate(10.0f), 0.0f);
}

/// Runs the stuck check for `seconds` of 0.02 s steps at one speed and forward velocity.
void holdFor(game::StuckState& state, float seconds, float speed, float forward) {
    // Rounded and not cut off, because 0.02 has no exact float value and a quotient just under a
    // whole number would lose a step.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02f)); ++i) {
        game::checkStuck(state, speed, forward, 0.02f);
    }
}

TEST(ComputerCarStuck, BacksUpAfterFourSecondsAndDrivesOnTwoSecondsLater) {
    game::StuckState state;
    // The same state runs through all the calls, so the times add up: 3.9 s, then 4.1, 5.9 and
    // finally 6.02 s.
    holdFor(state, 3.9f, 0.0f, 0.0f);
    EXPECT_FALSE(state.reversing) << "pressed against a wall, not yet 4 s";
    holdFor(state, 0.2f, 0.0f, 0.0f);
    EXPECT_TRUE(state.reversing);
    holdFor(state, 1.8f, 20.0f, -6.7f);
    EXPECT_TRUE(state.reversing) << "backing up past speed 15 the clock still runs";
    holdFor(state, 0.12f, 20.0f, -6.7f);
    EXPECT_FALSE(state.reversing) << "6 s after it got stuck it drives forwards again";
    // Not compared with zero, since the rounding of the summed steps decides in which step the 6 s
    // are passed, and the clock may have run a little since.
    EXPECT_LT(state.resetTime, 0.05f) << "and counts afresh";
}

TEST(ComputerCarStuck, WhatIsNotStuckAndWhatFreesItAtOnce) {
    struct Case {
        const char* why;
        float speed, forward;
        bool counts;
    };
    // Time counts only while the car is both slow and rolling forwards at less than 1 m/s. The
    // last two rows each break one of these conditions.
    const Case cases[] = {
        {"standing still", 0.0f, 0.0f, true},
        {"slow, creeping forwards under 1 m/s", 2.4f, 0.8f, true},
        {"slow but rolling forwards at 1 m/s", 3.0f, 1.0f, false},
        {"past speed 15 it is moving, whichever way", 16.0f, -5.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        game::StuckState state;
        holdFor(state, 1.0f, c.speed, c.forward);
        EXPECT_EQ(state.resetTime > 0.9f, c.counts);
    }
    // 4.5 s lies between the 4 s that start the backing up and the 6 s that end it, so only the
    // speed can end it here.
    game::StuckState backing{4.5f, true};
    game::checkStuck(backing, 25.0f, -8.4f, 0.02f);
    EXPECT_FALSE(backing.reversing) << "reaching speed 25 ends the backing up at once";
    EXPECT_EQ(backing.resetTime, 0.0f);
}

TEST(ComputerCarFeelers, NearerHitsSteerHarderAwayAndStrongOnesTakeOver) {
    using Hits = std::array<std::optional<float>, 6>;  // +25, -25, +7, -7, +90, -90
    struct Case {
        const char* why;
        Hits hits;
        float steer;
        bool takesOver;
    };
    // The rows fit a push of 1 less the hit's distance along the ray, halved for the 25 degree
    // rays, away from the side that was hit. A hit at 0.2 on the right gives -0.8, and a wide ray
    // at 0 on the left gives 0.5. Opposite pushes add up to nothing. A push of 0.5 leaves the path
    // in charge, one of 0.8 takes over.
    const Case cases[] = {
        {"nothing in reach: the path alone steers", {}, 0.0f, false},
        {"right tight ray half way: half left", {{{}, {}, 0.5f, {}, {}, {}}}, -0.5f, false},
        {"right tight ray close: it takes over", {{{}, {}, 0.2f, {}, {}, {}}}, -0.8f, true},
        {"left wide ray touching: a half right", {{{}, 0.0f, {}, {}, {}, {}}}, 0.5f, false},
        {"both wide rays alike cancel out", {{0.4f, 0.4f, {}, {}, {}, {}}}, 0.0f, false},
        {"a car alongside on the left: away right", {{{}, {}, {}, {}, {}, 0.1f}}, 0.9f, true},
        {"a hit at the ray's tip counts for nothing", {{{}, {}, 1.0f, {}, {}, {}}}, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const game::FeelerSteering s = game::feelerSteering(c.hits);
        EXPECT_NEAR(s.newInputSteer, c.steer, 1e-5f);
        EXPECT_EQ(s.ignoreWaypointNow, c.takesOver);
        // Compares the text pointers, which tells the first row from the rest. A hit at the tip
        // and two hits that cancel out still count as raycasting, although they steer by nothing.
        EXPECT_EQ(s.raycasting, c.why != cases[0].why);
    }
}

TEST(ComputerCarFollowing, SpeedLeavesRoomToStopBehindWhatIsAhead) {
    struct Case {
        const char* why;
        float gap, aheadSpeed;  // m, m/s
        float expected;         // speed unit
    };
    // The gap kept is 5 m, and only the room beyond it is for braking. At 17.5 m this gives 10
    // m/s, or 30 in the speed unit; a car ahead leaving at 6 m/s makes it 16 m/s, or 48.
    const Case cases[] = {
        {"standing, at the gap kept: stop", 5.0f, 0.0f, 0.0f},
        {"standing, closer than the gap: still stop", 2.0f, 0.0f, 0.0f},
        // sqrt(2 x 4 x 12.5) = 10 m/s
        {"standing, 12.5 m past the gap", 17.5f, 0.0f, 30.0f},
        {"moving away at 6 m/s adds its speed", 17.5f, 6.0f, 48.0f},
        {"coming closer counts as standing", 17.5f, -6.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(game::speedBehind(c.gap, c.aheadSpeed, 4.0f), c.expected, 1e-4f);
    }
}

TEST(ComputerCarCorners, SpeedAllowsBrakingToEachCornerAhead) {
    const game::CornerPlan plan{24.0f, 4.0f};  // 8 m/s at a right angle, braking at 4 m/s²
    const glm::vec3 from{0.0f};
    const glm::vec3 ahead{0.0f, 0.0f, 1.0f};  // heading along +Z
    struct Case {
        const char* why;
        std::vector<glm::vec3> path;
        float expected;
    };
    // The rows fit a corner speed of 24 x sqrt(90 / angle), so a turn round allows 24 x sqrt(0.5)
    // = 17. The distance to the corner then adds braking room, and the slowest corner sets the
    // result. In the last row the first bend, about 31 degrees at 10 m, would allow 48.9, but the
    // second, about 59 degrees at 15.8 m, allows just 44.9.
    const Case cases[] = {
        {"straight on: the top speed", {{0, 0, 50}, {0, 0, 100}}, 90.0f},
        {"a right turn to make now: the corner speed", {{30, 0, 0}}, 24.0f},
        {"a turn round to make now is slower still", {{0, 0, -30}}, 17.0f},
        // sqrt(8² + 2 x 4 x 20) m/s = 14.97 m/s
        {"a right angle 20 m ahead: what brakes to it in time", {{0, 0, 20}, {30, 0, 20}}, 44.9f},
        {"a hairpin 20 m ahead is slower", {{0, 0, 20}, {4, 0, 0}}, 41.8f},
        {"a gentle bend 20 m ahead is faster", {{0, 0, 20}, {10, 0, 40}}, 58.2f},
        {"a sharper corner just past a gentle one binds",
         {{0, 0, 10}, {3, 0, 15}, {30, 0, 15}},
         44.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(game::speedForCorners(from, ahead, c.path, plan, 90.0f), c.expected, 0.2f);
    }
}

}  // namespace
