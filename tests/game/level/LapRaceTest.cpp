// tests/game/level/LapRaceTest.cpp
// A lap race on its start/finish line: the direction checker makes the next crossing of the line
// count, the first racer over the line after the level's number of laps decides the race (the
// player: a win; a computer car: a loss), the line reached the wrong way round blows up and ends
// the level, and computer cars are counted once per crossing though each is several colliders. The
// line's two components hear the same entries in an order the engine chooses; every scenario runs
// with both orders.
#include <memory>
#include <ostream>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/level/ExplosionController.h"
#include "game/level/FinishLineController.h"
#include "game/level/FinishPointMechanism.h"
#include "game/level/LapHalfwayMark.h"
#include "game/level/LevelsManager.h"
#include "game/ui/ClassWideState.h"
#include "game/vehicle/ComputerCarController.h"
#include "game/vehicle/WaypointsContainer.h"
#include "tests/game/level/PlayerCarProbe.h"

namespace {

using game::MConstants;

constexpr float kCheckerZ = 10.0f;  // m along the track
constexpr float kLineZ = 20.0f;
constexpr float kPastZ = 30.0f;  // clear of the line, its far side
const glm::vec3 kGateSize{12.0f, 4.0f, 1.0f};

enum class Order { MECHANISM_FIRST, CONTROLLER_FIRST };

void PrintTo(Order o, std::ostream* os) {
    *os << (o == Order::MECHANISM_FIRST ? "mechanism first" : "controller first");
}

/// The line, its checker and the player's car, with the line's two components added in `order`.
struct Track {
    test::PhysicsScene physics;
    test::TestScene& scene = physics.scene;
    test::ProbeHud hud{scene};
    game::LevelsManager* levels = nullptr;
    game::FinishLineController* line = nullptr;
    game::FinishPointMechanism* lineMechanism = nullptr;
    game::FinishPointMechanism* checker = nullptr;
    engine::SceneObject* barrier = nullptr;
    engine::SceneObject* cylinder = nullptr;
    std::unique_ptr<test::PlayerCarProbe> car;

    explicit Track(Order order) {
        game::resetClassWideState();
        MConstants::CurrentLevelNumber = 1;
        levels = &scene.add<game::LevelsManager>("Levels");
        // The race reads no level data, so the manager's word on its empty list is expected.
        EXPECT_EQ(scene.log().count("LevelsManager: no level 1 among the 0 levels of Levels"), 1);
        barrier = &scene.addObject("Barrier");
        cylinder = &scene.addObject("Cylinder");

        engine::BoxCollider& checkerVolume =
            test::triggerVolume(scene, "Checker", {0.0f, 1.0f, kCheckerZ}, kGateSize);
        checker = &checkerVolume.owner().addComponent<game::FinishPointMechanism>(
            [this](game::FinishPointMechanism& m) {
                m.isfinishLineCorectChecker = true;
                m.hurdle = barrier;
            });
        engine::SceneObject& lineObject =
            test::triggerVolume(scene, "Line", {0.0f, 1.0f, kLineZ}, kGateSize).owner();
        const auto addMechanism = [&] {
            lineMechanism = &lineObject.addComponent<game::FinishPointMechanism>();
        };
        const auto addController = [&] {
            line = &lineObject.addComponent<game::FinishLineController>(
                [this](game::FinishLineController& c) { c.cylinder = cylinder; });
        };
        if (order == Order::MECHANISM_FIRST) {
            addMechanism();
            addController();
        } else {
            addController();
            addMechanism();
        }
        car = std::make_unique<test::PlayerCarProbe>(scene);
        scene.runFrames(1);
        EXPECT_EQ(game::FinishLineController::instance, line);
    }

    /// Drives `who` along +Z at 20 m/s from z `from` to z `to` and stops it there.
    void drive(test::PlayerCarProbe& who, float from, float to) {
        who.moveTo({0.0f, 0.0f, from});
        scene.runFrames(1);
        who.body->setVelocity({0.0f, 0.0f, 20.0f});
        ASSERT_TRUE(
            scene.runner().runUntil([&] { return who.root->transform().position().z >= to; }, 200));
        who.body->setVelocity(glm::vec3(0.0f));
        scene.runFrames(1);
    }
    /// A whole lap: through the checker and over the line.
    void lap(test::PlayerCarProbe& who) { drive(who, 0.0f, kPastZ); }
    /// Onto the line from behind the checker: only the line.
    void lineOnly(test::PlayerCarProbe& who) { drive(who, kCheckerZ + 3.0f, kPastZ); }
};

class LapRace : public ::testing::TestWithParam<Order>, protected Track {
protected:
    LapRace() : Track(GetParam()) {}
};

// [SECTION] The player's laps

TEST_P(LapRace, CheckerThenLineCountsALapAndTheRaceEndsAfterTheLastLap) {
    ASSERT_EQ(levels->currentLevelsNumbersOfLaps, 2);
    drive(*car, 0.0f, kCheckerZ + 2.0f);
    EXPECT_TRUE(line->isValidFinishLineCrossing) << "the checker validates the next crossing";
    EXPECT_FALSE(barrier->activeSelf()) << "and lifts the start barrier";
    EXPECT_EQ(levels->PlayerLaps, 0);

    drive(*car, kCheckerZ + 2.0f, kPastZ);
    EXPECT_EQ(levels->PlayerLaps, 1);
    EXPECT_EQ(line->currentRountLaps, 1);
    EXPECT_FALSE(line->isValidFinishLineCrossing) << "spent by the lap";
    EXPECT_GT(line->enterTime, 0.0f) << "the line saw the valid entry";
    EXPECT_FALSE(MConstants::isGameOver) << "a lap is not the race's end: the clock runs on";
    EXPECT_FALSE(hud.ended()) << "not the last lap";

    lap(*car);
    EXPECT_EQ(levels->PlayerLaps, 2);
    EXPECT_FALSE(hud.ended()) << "laps up to the limit do not end the race";
    lap(*car);
    EXPECT_EQ(levels->PlayerLaps, 3);
    EXPECT_EQ(line->currentRountLaps, 3);
    EXPECT_TRUE(hud.completed()) << "the lap after the limit ends it";
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_TRUE(MConstants::isPlayerWin) << "alone in the race, the player finishes first";
    scene.advance(2.1);
    EXPECT_TRUE(hud.ended()) << "the end screen follows the fireworks";
}

TEST_P(LapRace, TheLevelsNumberOfLapsDecides) {
    levels->currentLevelsNumbersOfLaps = 1;
    lap(*car);
    EXPECT_FALSE(hud.ended());
    lap(*car);
    EXPECT_EQ(levels->PlayerLaps, 2);
    EXPECT_TRUE(hud.completed());
}

TEST_P(LapRace, TheCheckerTwiceBeforeTheLineCountsOneLap) {
    drive(*car, 0.0f, kCheckerZ + 3.0f);
    drive(*car, 0.0f, kCheckerZ + 3.0f);
    drive(*car, kCheckerZ + 3.0f, kPastZ);
    EXPECT_EQ(levels->PlayerLaps, 1);
    EXPECT_EQ(line->currentRountLaps, 1);
    EXPECT_FALSE(hud.ended());
}

TEST_P(LapRace, TeleportedOntoTheLineAllCollidersInOneStepTheLapStillCountsOnce) {
    car->moveTo({0.0f, 0.0f, kCheckerZ});
    scene.runFrames(2);
    car->moveTo({0.0f, 0.0f, kLineZ});  // both body boxes and the trigger enter in one step
    scene.runFrames(2);
    EXPECT_EQ(levels->PlayerLaps, 1);
    EXPECT_GT(line->enterTime, 0.0f) << "the line saw the valid entry";
    scene.advance(6.0);
    EXPECT_FALSE(hud.ended()) << "no wrong-way crossing taken from the car's own trigger";
}

TEST_P(LapRace, TheMarkerHidesAfterTheCarHasStoodOnTheLineForTwoSeconds) {
    drive(*car, 0.0f, kCheckerZ + 2.0f);
    car->moveTo({0.0f, 0.0f, kLineZ});
    scene.runFrames(1);
    scene.advance(1.9);
    EXPECT_TRUE(cylinder->activeSelf());
    scene.advance(0.2);
    EXPECT_FALSE(cylinder->activeSelf());
}

TEST_P(LapRace, PassingTheLineQuicklyLeavesTheMarker) {
    lap(*car);
    scene.advance(3.0);
    EXPECT_TRUE(cylinder->activeSelf());
}

// [SECTION] The wrong way round

TEST_P(LapRace, TheLineWithoutTheCheckerCountsNothingAndLosesTheLevelAtOnce) {
    lineOnly(*car);
    EXPECT_EQ(levels->PlayerLaps, 0);
    EXPECT_EQ(line->currentRountLaps, 0);
    EXPECT_FALSE(MConstants::isPlayerWin);
    EXPECT_TRUE(hud.ended()) << "no explosion controller: the level ends at once";
}

TEST_P(LapRace, WithAnExplosiveTheWrongWayBlowsUpAndTheLevelEndsFiveSecondsLater) {
    engine::SceneObject& blast = scene.addObject("Blast");
    blast.setActive(false);
    auto& explosive = scene.add<game::ExplosionController>("Explosive");
    explosive.particle = blast;
    car->moveTo({0.0f, 0.0f, kCheckerZ + 3.0f});
    scene.runFrames(1);
    car->body->setVelocity({0.0f, 0.0f, 20.0f});
    ASSERT_TRUE(scene.runner().runUntil([&] { return blast.activeSelf(); }, 100)) << "it goes off";
    EXPECT_FALSE(MConstants::isPlayerWin);
    EXPECT_FALSE(hud.ended());
    scene.advance(1.0);
    EXPECT_EQ(levels->PlayerLaps, 0) << "and counts no lap";
    scene.advance(3.8);
    EXPECT_FALSE(hud.ended()) << "4.8 s after the blast";
    scene.advance(0.3);
    EXPECT_TRUE(hud.ended());
}

TEST_P(LapRace, AfterACountedLapCrossingTheLineAgainWithoutTheCheckerIsTheWrongWay) {
    lap(*car);
    ASSERT_EQ(levels->PlayerLaps, 1);
    ASSERT_FALSE(hud.ended());
    lineOnly(*car);
    EXPECT_EQ(levels->PlayerLaps, 1);
    EXPECT_TRUE(hud.ended());
    EXPECT_FALSE(MConstants::isPlayerWin);
}

// Stopped on the line after a lap, backed out behind the checker and driven on again: with a
// halfway mark that move counts no lap (and is not the wrong way); a lap round the mark counts.
TEST_P(LapRace, WithAHalfwayMarkALapCountsOnlyAfterTheCarHasBeenThere) {
    constexpr float kHalfwayZ = 60.0f;
    test::triggerVolume(scene, "Halfway", {0.0f, 1.0f, kHalfwayZ}, kGateSize)
        .owner()
        .addComponent<game::LapHalfwayMark>([this](game::LapHalfwayMark& m) { m.line = line; });
    line->useHalfwayMark();
    lap(*car);
    ASSERT_EQ(levels->PlayerLaps, 1);

    lap(*car);
    EXPECT_EQ(levels->PlayerLaps, 1) << "back behind the checker is no lap";
    EXPECT_FALSE(hud.ended()) << "nor the wrong way";

    drive(*car, kPastZ, kHalfwayZ + 5.0f);
    lap(*car);
    EXPECT_EQ(levels->PlayerLaps, 2) << "round by the halfway mark";
    lap(*car);
    EXPECT_EQ(levels->PlayerLaps, 2) << "each lap needs the mark again";
}

// [SECTION] Computer cars

struct ComputerCar {
    test::PlayerCarProbe probe;
    game::ComputerCarController* driver = nullptr;
    ComputerCar(test::TestScene& scene, glm::vec3 parkedAt)
        : probe(scene, false, "AICarCollider", parkedAt) {
        driver = &probe.root->addComponent<game::ComputerCarController>();
    }
};

TEST_P(LapRace, AComputerCarCountsOneLapPerCrossingAndBrakesAfterTheLast) {
    ComputerCar rival(scene, {20.0f, 0.0f, -50.0f});
    rival.driver->currentLap = 1;  // whatever the car starts from, the line counts crossings
    scene.runFrames(1);
    for (int crossing = 1; crossing <= 2; ++crossing) {
        SCOPED_TRACE(crossing);
        lap(rival.probe);
        EXPECT_EQ(rival.driver->currentLap, crossing) << "one lap for its three colliders";
        EXPECT_FALSE(rival.driver->inBrakeZone);
        EXPECT_FALSE(hud.ended());
    }
    EXPECT_FALSE(line->isValidFinishLineCrossing) << "its checker passes count for nothing";
    EXPECT_TRUE(barrier->activeSelf());
    const double before = engine::Time::time();
    lap(rival.probe);
    EXPECT_EQ(rival.driver->currentLap, 3);
    EXPECT_TRUE(rival.driver->inBrakeZone);
    EXPECT_GT(rival.driver->endTime, before) << "the time it came onto the line";
    EXPECT_LT(rival.driver->endTime, engine::Time::time());
    EXPECT_EQ(levels->PlayerLaps, 0);
}

/// Puts `who` at z `z` rolling forwards at 1 m/s, as a car coming along the track.
void rollInAt(test::PlayerCarProbe& who, float x, float z) {
    who.moveTo({x, 0.0f, z});
    who.body->setVelocity({0.0f, 0.0f, 1.0f});
}

TEST_P(LapRace, AComputerCarTeleportedOntoTheLineCountsOnce) {
    ComputerCar rival(scene, {20.0f, 0.0f, -50.0f});
    scene.runFrames(1);
    rollInAt(rival.probe, 0.0f, kCheckerZ);
    scene.runFrames(2);
    rollInAt(rival.probe, 0.0f, kLineZ);
    scene.runFrames(3);
    EXPECT_EQ(rival.driver->currentLap, 1);
    rival.probe.park();
    scene.runFrames(2);
    rollInAt(rival.probe, 0.0f, kLineZ);
    scene.runFrames(2);
    EXPECT_EQ(rival.driver->currentLap, 1) << "back onto the line without the checker: no lap";
    rival.probe.park();
    scene.runFrames(2);
    rival.probe.moveTo({0.0f, 0.0f, kCheckerZ});
    rival.probe.body->setVelocity({0.0f, 0.0f, -1.0f});
    scene.runFrames(2);
    rollInAt(rival.probe, 0.0f, kLineZ);
    scene.runFrames(2);
    EXPECT_EQ(rival.driver->currentLap, 1) << "backing over the checker validates nothing";
    rival.probe.park();
    scene.runFrames(2);
    rollInAt(rival.probe, 0.0f, kCheckerZ);
    scene.runFrames(2);
    rollInAt(rival.probe, 0.0f, kLineZ);
    scene.runFrames(2);
    EXPECT_EQ(rival.driver->currentLap, 2) << "forwards through the checker again: a crossing";
}

TEST_P(LapRace, AComputerCarThatBacksUpAndComesAgainCountsNoLapUntilItHasBeenRound) {
    game::WaypointsContainer& route = scene.add<game::WaypointsContainer>("Route");
    for (int i = 0; i < 6; ++i) {
        route.waypoints.emplace_back(&scene.addObject("Waypoint"));
    }
    ComputerCar rival(scene, {20.0f, 0.0f, -50.0f});
    rival.driver->waypointsContainer = route;
    scene.runFrames(1);
    lap(rival.probe);
    ASSERT_EQ(rival.driver->currentLap, 1);
    rival.driver->totalWaypointPassed = 2;  // backed up behind the checker, two points on
    lap(rival.probe);
    EXPECT_EQ(rival.driver->currentLap, 1);
    rival.driver->totalWaypointPassed = 6;  // round the route
    lap(rival.probe);
    EXPECT_EQ(rival.driver->currentLap, 2);
}

TEST_P(LapRace, TwoComputerCarsOnTheLineTogetherCountOneLapEach) {
    ComputerCar a(scene, {20.0f, 0.0f, -50.0f});
    ComputerCar b(scene, {-20.0f, 0.0f, -50.0f});
    scene.runFrames(1);
    rollInAt(a.probe, -3.0f, kCheckerZ);
    rollInAt(b.probe, 3.0f, kCheckerZ);
    scene.runFrames(2);
    rollInAt(a.probe, -3.0f, kLineZ);
    rollInAt(b.probe, 3.0f, kLineZ);
    scene.runFrames(2);
    EXPECT_EQ(a.driver->currentLap, 1);
    EXPECT_EQ(b.driver->currentLap, 1);
    EXPECT_FALSE(hud.ended());
}

INSTANTIATE_TEST_SUITE_P(ComponentOrder, LapRace,
                         ::testing::Values(Order::MECHANISM_FIRST, Order::CONTROLLER_FIRST));

// [SECTION] Who finishes first

struct Finish {
    const char* why;
    int rivalLapsFirst;  // whole laps the rival drives before the player drives all of its own
    bool won;
};

void PrintTo(const Finish& f, std::ostream* os) {
    *os << f.why;
}

const Finish kFinishes[] = {
    {"the rival a lap short when the player finishes", 2, true},
    {"the rival over the line after the last lap first", 3, false},
    {"the rival a lap ahead all the way", 4, false},
};

class RaceFinish : public ::testing::TestWithParam<std::tuple<Order, Finish>>, protected Track {
protected:
    RaceFinish() : Track(std::get<0>(GetParam())) {}
};

TEST_P(RaceFinish, TheFirstOverTheLineAfterTheLastLapDecidesTheRace) {
    const Finish& f = std::get<1>(GetParam());
    ComputerCar rival(scene, {20.0f, 0.0f, -50.0f});
    scene.runFrames(1);
    for (int i = 0; i < f.rivalLapsFirst; ++i) {
        lap(rival.probe);
    }
    EXPECT_EQ(hud.ended(), !f.won) << "a rival's finish loses the race at once";
    if (f.won) {
        for (int i = 0; i < 3; ++i) {
            lap(*car);
        }
        car->park();       // out of the rival's way
        lap(rival.probe);  // its finish, now after the player's, changes nothing
        lap(rival.probe);
    }
    scene.advance(2.5);
    EXPECT_TRUE(hud.ended());
    EXPECT_EQ(hud.completed(), f.won) << "fireworks only for a win";
    EXPECT_EQ(MConstants::isPlayerWin, f.won);
    EXPECT_EQ(hud.hud->lossCause(), f.won ? game::LossCause::NONE : game::LossCause::OUTRACED);
}

INSTANTIATE_TEST_SUITE_P(WhoIsFirst, RaceFinish,
                         ::testing::Combine(::testing::Values(Order::MECHANISM_FIRST,
                                                              Order::CONTROLLER_FIRST),
                                            ::testing::ValuesIn(kFinishes)));

}  // namespace
