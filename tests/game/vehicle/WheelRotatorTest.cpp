// tests/game/vehicle/WheelRotatorTest.cpp
// A show wheel turns at its set rate whatever the frame rate, and stands still while paused.
#include "game/vehicle/WheelRotator.h"

#include <cmath>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/TestScene.h"

namespace {

// Degrees the wheel's up has turned towards its forward, about its X axis.
float rolled(const engine::Transform& t) {
    const glm::vec3 up = t.up();
    return glm::degrees(std::atan2(up.z, up.y));
}

TEST(WheelRotator, TurnsByItsRateAFrameOfASixtiethWhateverTheFrameRate) {
    struct Case {
        const char* why;
        double frameDelta;  // s
        int frames;         // 0.2 s of real time
        float timeScale;
        float degrees;  // at 6 degrees a sixtieth of a second
    };
    const Case cases[] = {
        {"60 frames a second", 1.0 / 60.0, 12, 1.0f, 72.0f},
        {"30 frames a second: the same turn", 1.0 / 30.0, 6, 1.0f, 72.0f},
        {"paused: held still", 1.0 / 60.0, 12, 0.001f, 0.072f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene(c.frameDelta);
        scene.setTimeScale(c.timeScale);
        auto& wheel = scene.add<game::WheelRotator>("Wheel");
        wheel.speed = 6.0f;
        scene.runFrames(c.frames);
        EXPECT_NEAR(rolled(wheel.transform()), c.degrees, 0.01f);
    }
}

}  // namespace
