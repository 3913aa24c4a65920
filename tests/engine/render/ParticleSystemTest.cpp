// tests/engine/render/ParticleSystemTest.cpp
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "tests/support/TestScene.h"

namespace {

// Lifetime and speed get ranges whose two ends are equal, which takes chance out of the counts: at
// 20 a second and a life of 1 s, a system left running holds about 20 particles. The fields are
// set in the callback given to addComponent, and each test then adjusts the returned component
// before its first advance.
engine::ParticleSystem& addSmoke(test::TestScene& scene, bool playOnAwake = true) {
    auto& object = scene.addObject("Smoke");
    return object.addComponent<engine::ParticleSystem>([&](engine::ParticleSystem& ps) {
        ps.playOnAwake = playOnAwake;
        ps.rateOverTime = 20.0f;
        ps.startLifetime = {1.0f, 1.0f};
        ps.startSpeed = {1.0f, 1.0f};
    });
}

TEST(ParticleSystem, EmitsAtItsRateWhilePlayingAndStopsOnStop) {
    test::TestScene scene;
    engine::ParticleSystem& smoke = addSmoke(scene);
    scene.advance(0.5);
    EXPECT_NEAR(smoke.particleCount(), 10, 1);  // 20/s for half a second, none dead yet
    EXPECT_TRUE(smoke.isEmitting());
    smoke.stop();
    // The count is taken after stop() and compared 0.3 s later, when the oldest particle is about
    // 0.8 s old and still short of its 1 s life. The further second then outlasts even the
    // youngest.
    const int live = smoke.particleCount();
    scene.advance(0.3);
    EXPECT_EQ(smoke.particleCount(), live);  // no new ones, the old ones still alive
    scene.advance(1.0);
    EXPECT_EQ(smoke.particleCount(), 0);  // all lived their second
    EXPECT_FALSE(smoke.isAlive());
}

TEST(ParticleSystem, EmissionOffKeepsPlayingWithoutNewParticles) {
    test::TestScene scene;
    engine::ParticleSystem& smoke = addSmoke(scene);
    smoke.emissionEnabled = false;
    scene.advance(1.0);
    EXPECT_TRUE(smoke.isPlaying());
    EXPECT_EQ(smoke.particleCount(), 0);
    smoke.emissionEnabled = true;
    scene.advance(0.5);
    EXPECT_GT(smoke.particleCount(), 5);
}

TEST(ParticleSystem, RestartRepeatsTheSameParticles) {
    test::TestScene scene;
    engine::ParticleSystem& sparks = addSmoke(scene);
    // A sphere and a speed range of 1 to 5 bring chance back in, so equal positions after
    // restart() mean the same random sequence ran again from its start.
    sparks.shape = engine::ParticleShape::SPHERE;
    sparks.startSpeed = {1.0f, 5.0f};
    scene.advance(0.5);
    // Held in a variable of its own, not by reference, because restart() and the next advance
    // change the system's list.
    const auto first = sparks.particles();
    sparks.restart();
    scene.advance(0.5);
    ASSERT_EQ(sparks.particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(sparks.particles()[i].position, first[i].position);
    }
}

TEST(ParticleSystem, BurstsOfAOneShotFireOnceAndItEnds) {
    test::TestScene scene;
    engine::ParticleSystem& confetti = addSmoke(scene, false);
    confetti.looping = false;
    confetti.duration = 1.0f;
    confetti.rateOverTime = 0.0f;
    // Each burst is a time in the cycle and a count: 30 at 0 s, 20 at 0.5 s. The total is 30 at
    // 0.2 s and 50 at 1.2 s, past the 1 s cycle, and a life of 3 s keeps all of them counted.
    confetti.bursts = {{0.0f, 30}, {0.5f, 20}};
    confetti.startLifetime = {3.0f, 3.0f};
    scene.advance(0.2);
    EXPECT_EQ(confetti.particleCount(), 0);  // not played yet
    confetti.play();
    scene.advance(0.2);
    EXPECT_EQ(confetti.particleCount(), 30);
    scene.advance(1.0);
    EXPECT_EQ(confetti.particleCount(), 50);
    EXPECT_FALSE(confetti.isPlaying());  // the cycle is over
    EXPECT_TRUE(confetti.isAlive());     // but its particles still fall
}

TEST(ParticleSystem, GravityPullsParticlesDownAndTheCapHolds) {
    test::TestScene scene;
    engine::ParticleSystem& rain = addSmoke(scene);
    rain.startSpeed = {0.0f, 0.0f};
    rain.gravityModifier = 1.0f;
    // 100 a second for 0.5 s asks for 50 particles, ten times the cap. The five places fill in the
    // first 0.05 s or so and nobody dies within the test, so each particle has had most of the
    // half second to fall.
    rain.maxParticles = 5;
    rain.rateOverTime = 100.0f;
    scene.advance(0.5);
    EXPECT_EQ(rain.particleCount(), 5);
    for (const auto& p : rain.particles()) {
        EXPECT_LT(p.velocity.y, -1.0f);
        EXPECT_LT(p.position.y, 0.0f);
    }
}

TEST(ParticleSystem, SizeAndColourBlendOverTheLifetime) {
    test::TestScene scene;
    engine::ParticleSystem& smoke = addSmoke(scene);
    smoke.sizeOverLifetime = {1.0f, 3.0f};
    smoke.colorOverLifetimeStart = glm::vec4(1.0f);
    smoke.colorOverLifetimeEnd = glm::vec4(1, 1, 1, 0);
    // A particle made by hand at age 1 of 2 is halfway through its life: the size factor is
    // halfway from 1 to 3, so 2, times its own size 2 gives 4, and alpha is halfway from 1 to 0.
    engine::ParticleSystem::Particle p;
    p.size = 2.0f;
    p.lifetime = 2.0f;
    p.age = 1.0f;
    EXPECT_FLOAT_EQ(smoke.sizeOf(p), 4.0f);
    EXPECT_FLOAT_EQ(smoke.colorOf(p).a, 0.5f);
}

}  // namespace
