// tests/scenes/level/CarSoundTest.cpp
// A catalog car as a level spawns it, on flat ground: its engine note follows revs and throttle,
// the tyres stay quiet while they grip and squeal in a handbrake slide, and driving into a wall
// crunches while a gentle touch does not.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/level/PlayerCars.h"
#include "tests/platform/vehicle/VehicleTestSupport.h"

namespace {

struct SoundingCar {
    test::DrivingScene driving;
    platform::VehicleController* car = nullptr;
    scenes::CarSound* sound = nullptr;

    SoundingCar() {
        const engine::Template sedan = scenes::playerCarTemplates(test::shippedVehicles()).at(1);
        car = platform::PlayerVehicles::spawn(sedan, {0, 0, 0}, glm::quat(1, 0, 0, 0));
        car->useDriverInput = false;
        sound = car->owner().getComponent<scenes::CarSound>();
        driving.scene.advance(1.5);
    }
    ~SoundingCar() { platform::PlayerVehicles::destroyActive(); }
};

TEST(CarSound, TheEngineNoteRisesWithRevsAndSwellsWithTheThrottle) {
    SoundingCar s;
    ASSERT_NE(s.sound, nullptr);
    const float idlePitch = s.sound->engine->pitch;
    const float idleVolume = s.sound->engine->volume;
    EXPECT_TRUE(s.sound->engine->isPlaying());
    EXPECT_GT(idleVolume, 0.0f) << "a running engine is heard at idle";

    s.car->commands.throttle = 1.0f;
    s.driving.scene.advance(3.0);
    EXPECT_GT(s.sound->engine->pitch, idlePitch + 0.2f);
    EXPECT_GT(s.sound->engine->volume, idleVolume);
    EXPECT_EQ(s.sound->tyres->volume, 0.0f) << "straight ahead the tyres grip";
}

TEST(CarSound, AHandbrakeSlideSquealsTheTyres) {
    SoundingCar s;
    s.car->commands.throttle = 1.0f;
    s.driving.scene.advance(3.0);
    s.car->commands.throttle = 0.0f;
    s.car->commands.steer = 1.0f;
    s.car->commands.handbrake = 1.0f;
    float loudest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        s.driving.scene.runFrames(1);
        loudest = std::max(loudest, s.sound->tyres->volume);
    }
    EXPECT_GT(loudest, 0.2f);
}

TEST(CarSound, AHardHitCrunchesAndAGentleTouchDoesNot) {
    struct Case {
        const char* why;
        float seconds;  // of full throttle towards the wall from a standstill 1 m short of it
        bool crunch;
    };
    const Case cases[] = {{"creeping into it", 0.0f, false}, {"driving into it", 4.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SoundingCar s;
        const float wallZ = c.seconds > 0.0f ? 40.0f : 3.4f;
        engine::SceneObject& wall = s.driving.scene.addObject("Wall");
        wall.transform().setPosition({0.0f, 1.0f, wallZ});
        wall.addComponent<engine::BoxCollider>().size = {8.0f, 2.0f, 0.5f};
        s.car->commands.throttle = c.seconds > 0.0f ? 1.0f : 0.15f;
        bool played = false;
        for (int i = 0; i < 300 && !played; ++i) {
            s.driving.scene.runFrames(1);
            played = s.sound->crash->isPlaying();
        }
        EXPECT_EQ(played, c.crunch);
    }
}

}  // namespace
