// tests/game/fx/RotatorTest.cpp
// The pendulum: where its swing stands after a given time, and that it goes on from there after
// its object was hidden.
#include "game/fx/Rotator.h"

#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/TestScene.h"

namespace {

/// The swing about z, in degrees from -180 to 180 (Euler angles read back in [0, 360)).
float swing(const engine::Transform& t) {
    const float z = t.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

struct SwingCase {
    const char* why;
    float period, angle;  ///< s per radian, degrees
    double seconds;       ///< of scaled time
    float expected;       ///< degrees about z
};

const SwingCase kSwings[] = {
    {"first at its far end after pi/2 s", 1.0f, 30.0f, std::numbers::pi / 2.0, 30.0f},
    {"back through the middle after pi s", 1.0f, 30.0f, std::numbers::pi, 0.0f},
    {"at the other end after 3 pi/2 s", 1.0f, 30.0f, 3.0 * std::numbers::pi / 2.0, -30.0f},
    {"a slower period takes twice as long", 2.0f, 30.0f, std::numbers::pi, 30.0f},
    {"no period: it hangs still", 0.0f, 30.0f, 1.0, 0.0f},
};

TEST(Rotator, SwingsAlongASineAboutItsZAxis) {
    for (const SwingCase& c : kSwings) {
        SCOPED_TRACE(c.why);
        test::TestScene scene(0.001);
        auto& rotator = scene.add<game::Rotator>("Sign");
        rotator._Period = c.period;
        rotator._Angle = c.angle;
        scene.runFrames(static_cast<int>(c.seconds / 0.001 + 0.5));
        EXPECT_NEAR(swing(rotator.transform()), c.expected, 0.1f);
        EXPECT_NEAR(rotator.transform().localEulerAngles().x, 0.0f, 1e-3f);
    }
}

TEST(Rotator, HiddenItHoldsAndShownAgainItGoesOnFromWhereItWas) {
    test::TestScene scene(0.01);
    auto& rotator = scene.add<game::Rotator>("Sign");
    rotator._Angle = 30.0f;
    scene.advance(0.5);
    const float swungSoFar = rotator._Time;
    rotator.owner().setActive(false);
    scene.advance(2.0);
    rotator.owner().setActive(true);
    EXPECT_FLOAT_EQ(rotator._Time, swungSoFar);
    scene.advance(0.5);
    EXPECT_NEAR(rotator._Time, 1.0f, 0.02f) << "one second of swinging while shown";
}

}  // namespace
