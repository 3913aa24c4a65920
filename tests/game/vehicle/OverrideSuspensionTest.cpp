// tests/game/vehicle/OverrideSuspensionTest.cpp
// The parking lot's own suspension travel is given to the wheel after its delay, in that mode
// alone.
#include "game/vehicle/OverrideSuspension.h"

#include <gtest/gtest.h>

#include "engine/physics/WheelCollider.h"
#include "game/core/MConstants.h"
#include "tests/support/TestScene.h"

namespace {

using game::MConstants;
using Mode = MConstants::GAME_MODES;

// Each case builds a fresh scene with one wheel, lets it run and reads the wheel's travel, which
// starts at 0.3 m. The two parking lot cases stop on either side of the 1 s delay; the other modes
// run for 5 s, long past it, so an unchanged travel there is down to the mode.
TEST(OverrideSuspension, SetsTheTravelAfterItsDelayInTheParkingLotModeOnly) {
    struct Case {
        const char* why;
        Mode mode;
        double seconds;
        float travel;  // m, after `seconds`
    };
    const Case cases[] = {
        {"parking lot, before the delay", Mode::AMU, 0.9, 0.3f},
        {"parking lot, after the delay", Mode::AMU, 1.1, 0.12f},
        {"modern never", Mode::MODERN, 5.0, 0.3f},
        {"climbing never", Mode::CLIMBING, 5.0, 0.3f},
        {"amusement parking never", Mode::AMUSEMENTPARKING, 5.0, 0.3f},
        {"draw and play never", Mode::DRAW_N_PLAY, 5.0, 0.3f},
    };
    // The mode is static and outlives the test, so it is kept here and put back at the end for
    // whatever runs next in the process.
    const Mode before = MConstants::CurrentGameMode;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Set before the scene exists, so the component finds this case's mode whenever it reads
        // it.
        MConstants::CurrentGameMode = c.mode;
        test::TestScene scene;
        engine::SceneObject& wheel = scene.addObject("FrontLeft");
        auto& collider = wheel.addComponent<engine::WheelCollider>(
            [](engine::WheelCollider& w) { w.suspensionDistance = 0.3f; });
        wheel.addComponent<game::OverrideSuspension>([](game::OverrideSuspension& o) {
            o.suspensionDistance = 0.12f;
            o.overrideAfter = 1.0f;
        });
        scene.advance(c.seconds);
        EXPECT_FLOAT_EQ(collider.suspensionDistance, c.travel);
    }
    MConstants::CurrentGameMode = before;
}

}  // namespace
