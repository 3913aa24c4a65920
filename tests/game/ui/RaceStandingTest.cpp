// tests/game/ui/RaceStandingTest.cpp
// A racer's share of the way round a closed route from the race line, and its progress in laps,
// which a crossing counted while the racer is still short of the line does not push a lap on.
#include "game/ui/RaceStanding.h"

#include <gtest/gtest.h>

namespace {

// A square of 40 m sides driven anticlockwise seen from above; the line halfway up its left side.
const std::vector<glm::vec3> kSquare{
    {-20.0f, 0.0f, -20.0f}, {-20.0f, 0.0f, 20.0f}, {20.0f, 0.0f, 20.0f}, {20.0f, 0.0f, -20.0f}};
const glm::vec3 kLine{-20.0f, 0.0f, 0.0f};

TEST(RaceStanding, TheShareRoundTheRouteIsMeasuredFromTheLineInDrivingOrder) {
    struct Case {
        glm::vec3 at;
        float share;
        const char* where;
    };
    const Case cases[] = {
        {kLine, 0.0f, "on the line"},
        {{-20.0f, 0.0f, 20.0f}, 0.125f, "the first corner, 20 m on"},
        {{21.0f, 0.0f, 0.0f}, 0.5f, "the far side, beside the route"},
        {{-20.0f, 0.0f, -2.0f}, 0.9875f, "2 m short of the line"},
        {{-20.0f, 0.0f, 40.0f}, 0.125f, "off the track: the nearest point of the route"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(game::routeShare(kSquare, kLine, c.at), c.share, 1e-4f) << c.where;
    }
    EXPECT_EQ(game::routeShare({kLine}, kLine, {5.0f, 0.0f, 5.0f}), 0.0f) << "no route";
}

TEST(RaceStanding, ACrossingCountedShortOfTheLineWaitsUntilTheRacerIsOver) {
    struct Case {
        int crossings;
        float share;
        float previous;
        float progress;
        const char* what;
    };
    const Case cases[] = {
        {0, 0.95f, 0.0f, -0.05f, "on the grid behind the line"},
        {1, 0.98f, -0.03f, 0.98f, "the line counted the nose: still short"},
        {1, 0.01f, 0.98f, 1.01f, "over the line"},
        {1, 0.5f, 1.45f, 1.5f, "half way round"},
        {1, 0.99f, 1.01f, 0.99f, "backed over the line: a lap less"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(game::raceProgress(c.crossings, c.share, c.previous), c.progress, 1e-5f)
            << c.what;
    }
}

}  // namespace
