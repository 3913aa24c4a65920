// tests/engine/core/HeadlessRunnerTest.cpp
#include "engine/core/HeadlessRunner.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

struct Dice : engine::Component {
    std::vector<int> rolls;
    void update() override { rolls.push_back(engine::Random::range(1, 7)); }
};

// The world and its component end with this function, so the rolls go back as a copy.
std::vector<int> run(std::uint64_t seed) {
    engine::World world;
    engine::HeadlessRunner runner(world, 1.0 / 30.0, seed);
    auto& dice = world.createObject("Dice").addComponent<Dice>();
    runner.runFrames(50);
    return dice.rolls;
}

TEST(HeadlessRunner, ASeededRunRepeatsExactly) {
    EXPECT_EQ(run(1234), run(1234));
    // A runner that ignored its seed would pass the check above; this one catches it.
    EXPECT_NE(run(1234), run(99));
}

TEST(HeadlessRunner, RunUntilStopsWhenTheConditionHoldsOrGivesUp) {
    engine::World world;
    engine::HeadlessRunner runner(world, 0.25);
    EXPECT_TRUE(runner.runUntil([&] { return world.clock().time() >= 2.0; }, 100));
    // 2.0 over steps of 0.25 is 8 frames, and quarters add up without rounding.
    EXPECT_EQ(world.clock().frameCount(), 8u);
    EXPECT_FALSE(runner.runUntil([] { return false; }, 3));
    // The cap counts the frames of this call alone: 8 + 3 = 11.
    EXPECT_EQ(world.clock().frameCount(), 11u);
}

}  // namespace
