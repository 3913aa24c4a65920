// tests/game/level/ChaseCatchTest.cpp
// A chase is lost when a chaser keeps within reach of the player's car for the catch time, and
// not by a brush in passing, a chaser further off, or anything after the goal is reached.
#include "game/level/ChaseCatch.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/core/MConstants.h"
#include "game/level/Timer.h"
#include "game/ui/ClassWideState.h"
#include "tests/game/level/PlayerCarProbe.h"

namespace {

using game::MConstants;

struct CatchCase {
    const char* why;
    float distance;  // m from the player's car to the nearest chaser
    float seconds;   // s it stays there; then it drops back out of reach
    bool goalReached;
    bool caught;
};

const CatchCase kCases[] = {
    {"close for the catch time", 3.0f, 1.1f, false, true},
    {"just within reach", 4.4f, 1.1f, false, true},
    {"a brush in passing", 3.0f, 0.9f, false, false},
    {"shadowing just out of reach", 4.7f, 5.0f, false, false},
    {"close after the flag was reached", 3.0f, 5.0f, true, false},
};

TEST(ChaseCatch, AChaserWithinReachForTheCatchTimeLosesTheLevel) {
    for (const CatchCase& c : kCases) {
        SCOPED_TRACE(c.why);
        game::resetClassWideState();
        test::PhysicsScene physics;
        test::TestScene& scene = physics.scene;
        test::ProbeHud hud{scene};
        test::PlayerCarProbe player(scene);
        player.moveTo(glm::vec3(0.0f));
        engine::SceneObject& chaser = scene.addObject("Chaser");
        chaser.transform().setPosition({0.0f, 0.0f, 40.0f});
        scene.add<game::ChaseCatch>("Chase").chasers.emplace_back(&chaser);
        if (c.goalReached) {
            scene.add<game::Timer>("Clock").stop();
        }
        scene.runFrames(1);

        chaser.transform().setPosition({0.0f, 0.0f, c.distance});
        scene.advance(c.seconds);
        chaser.transform().setPosition({0.0f, 0.0f, 40.0f});
        scene.advance(2.0);
        EXPECT_EQ(hud.ended(), c.caught);
        EXPECT_EQ(hud.hud->lossCause(), c.caught ? game::LossCause::CAUGHT : game::LossCause::NONE);
        if (c.caught) {
            EXPECT_FALSE(MConstants::isPlayerWin);
        }
    }
}

}  // namespace
