// tests/app/DrawnTrackTest.cpp
// The barriers of a drawn track keep the car on it: driven at full throttle without steering
// into the first turn, the car hits the barrier and never leaves the track's cells; and the
// clock, hidden in this mode, counts the drive.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/PlayCommand.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Application.h"
#include "game/core/MConstants.h"
#include "game/level/DrawPlayController.h"
#include "game/level/Timer.h"
#include "game/level/TrackPlan.h"
#include "game/ui/ClassWideState.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/TempFolder.h"

namespace {

using game::MConstants;
using game::TrackMove;

/// Full throttle, no steering; notes every physics step whether the car stands on a cell of the
/// track (in the start piece's frame).
class FloorItStraight final : public engine::Component {
public:
    platform::VehicleController* car = nullptr;
    bool* leftTheTrack = nullptr;
    float* topSpeed = nullptr;
    float* clock = nullptr;

private:
    // Runs once per physics step and writes through the pointers into the test's locals, so the
    // results can still be read after playLevel returns. The top speed keeps its maximum, while
    // the clock keeps the latest reading and is -1 when there is no Timer, which fails the test's
    // check that it passed 1 second.
    void fixedUpdate() override {
        car->commands.throttle = 1.0f;
        car->commands.steer = 0.0f;
        *topSpeed = std::max(*topSpeed, car->speed());
        *clock = game::Timer::Instance ? game::Timer::Instance->tempTime : -1.0f;
        const game::DrawPlayController* track = game::DrawPlayController::instance;
        const engine::Transform& start = track->mainParent->transform();
        // Subtracting the start position and undoing its rotation puts the car in the grid's own
        // axes, so the cell bounds below hold whichever way the start piece faces. Only x and z
        // are compared, and only for the car's origin, not for its whole body.
        const glm::vec3 local =
            glm::inverse(start.rotation()) * (car->transform().position() - start.position());
        constexpr float kCell = game::TrackPlan::kCellSize;
        bool onACell = false;
        for (const game::TrackCell& c : track->plan()->cells()) {
            // A cell is centred on its x but begins at its z: cell (1, 2) covers x from 0.5 to 1.5
            // cells and z from 2 to 3 cells. The bounds are inclusive, so a car on the edge
            // between two cells still counts as on the track.
            onACell =
                onACell || (std::abs(local.x - static_cast<float>(c.x) * kCell) <= kCell / 2 &&
                            local.z >= static_cast<float>(c.z) * kCell &&
                            local.z <= static_cast<float>(c.z + 1) * kCell);
        }
        *leftTheTrack = *leftTheTrack || !onACell;
    }
};

struct FirstTurn {
    const char* why;
    TrackMove move;
};

TEST(DrawnTrack, BarriersKeepACarThatDoesNotSteerOnItAndTheHiddenClockRuns) {
    const test::TempFolder folder;
    engine::Application::setPersistentDataPath(folder.path());
    const FirstTurn kTurns[] = {{"a right turn first", TrackMove::RIGHT},
                                {"a left turn first", TrackMove::LEFT}};
    for (const FirstTurn& turn : kTurns) {
        SCOPED_TRACE(turn.why);
        ASSERT_EQ(app::startUpGame(), "");
        bool leftTheTrack = false;
        float topSpeed = 0.0f;
        float clock = 0.0f;
        app::LevelRunOptions options;
        options.mode = MConstants::GAME_MODES::DRAW_N_PLAY;
        options.maxSeconds = 10.0;
        options.seed = 1;
        // Builds the track by the controller's own calls: the three Select steps, then the turn
        // under test, then pieces until the end piece exists, and StartGame last.
        options.beforeSpawn = [&turn] {
            game::DrawPlayController& c = *game::DrawPlayController::instance;
            c.SelectBarriers();
            c.SelectOverhead();
            c.SelectRoad();
            turn.move == TrackMove::RIGHT ? c.SpawnRight() : c.SpawnLeft();
            // The loop has no limit of its own, so each pass must bring the track nearer to its
            // end piece.
            while (!c.endPiece) {
                c.SpawnFront();  // straight on, as far as the ground allows
                // SpawnFront may itself have set the end piece, so that is tested again before
                // turning. Left is the fallback when right is not allowed.
                if (!c.endPiece && !c.allows(TrackMove::STRAIGHT)) {
                    c.allows(TrackMove::RIGHT) ? c.SpawnRight() : c.SpawnLeft();
                }
            }
            c.StartGame();
        };
        // fixedUpdate uses all four pointers without a null check, so they are filled in here.
        // They point at locals of this loop pass, which outlive the playLevel call below.
        options.driver = [&](platform::VehicleController& car) {
            car.owner().addComponent<FloorItStraight>([&](FloorItStraight& d) {
                d.car = &car;
                d.leftTheTrack = &leftTheTrack;
                d.topSpeed = &topSpeed;
                d.clock = &clock;
            });
        };
        const app::LevelRun run = app::playLevel(options);
        ASSERT_TRUE(run.outcome) << run.error;
        // Without this a car that never moved would pass the next check. The speed is in km/h.
        EXPECT_GT(topSpeed, 30.0f) << "fast into the barrier";
        EXPECT_FALSE(leftTheTrack);
        EXPECT_NE(run.outcome->result, "win");
        EXPECT_GT(clock, 1.0f) << "the hidden clock runs from GO (the mission panel's 6 s)";
    }
    game::resetClassWideState();
}

}  // namespace
